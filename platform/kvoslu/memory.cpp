#include "kvoslu/memory.h"

#include <atomic>
#include <cstdlib>

namespace {

struct alignas(std::max_align_t) tBlockHeader {
  size_t size;
};

constexpr size_t kLargestBlock = size_t{1} << 33;

std::atomic<uint64_t> requests;
std::atomic<uint64_t> liveBlocks;
std::atomic<uint64_t> liveBytes;
std::atomic<uint64_t> peakBytes;

thread_local uint64_t requestsUntilFailure = 0;

bool isToldToFail() {
  if (requestsUntilFailure == 0) return false;
  return --requestsUntilFailure == 0;
}

void countBlock(size_t size) {
  ++liveBlocks;
  const uint64_t live = liveBytes += size;
  uint64_t peak = peakBytes;
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
  }
}

}  // namespace

void* _memNewUsingCRT(size_t size, tMemAllocationFlags, int32_t* status) noexcept {
  ++requests;
  void* block = isToldToFail() || size > kLargestBlock ? nullptr : std::malloc(sizeof(tBlockHeader) + size);
  if (!block) {
    if (status) raise(*status, kStatusOutOfMemory);
    return nullptr;
  }
  countBlock(size);
  return ::new (block) tBlockHeader{size} + 1;
}

void _memDelete(void* block) noexcept {
  if (!block) return;
  tBlockHeader* header = static_cast<tBlockHeader*>(block) - 1;
  --liveBlocks;
  liveBytes -= header->size;
  std::free(header);
}

tAllocatorStatistics allocatorStatistics() { return {requests, liveBlocks, liveBytes, peakBytes}; }

void resetAllocatorPeak() { peakBytes = liveBytes.load(); }

tFailingAllocation::tFailingAllocation(uint64_t n) { requestsUntilFailure = n; }

tFailingAllocation::~tFailingAllocation() { requestsUntilFailure = 0; }

bool tFailingAllocation::happened() const { return requestsUntilFailure == 0; }
