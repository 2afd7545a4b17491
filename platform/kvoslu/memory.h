#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "kvoslu/statusCodes.h"

using tMemAllocationFlags = uint32_t;

// The platform allocator. A failure gives null and raises kStatusOutOfMemory into `status`, when there is one.
void* _memNewUsingCRT(size_t size, tMemAllocationFlags flags, int32_t* status) noexcept;
void _memDelete(void* block) noexcept;

struct tAllocatorStatistics {
  uint64_t requests;
  uint64_t liveBlocks;
  uint64_t liveBytes;
  uint64_t peakBytes;  // since resetAllocatorPeak
};

tAllocatorStatistics allocatorStatistics();
void resetAllocatorPeak();

// While it lives, the n-th request of the constructing thread fails (1 is the next one). Not to be nested.
class tFailingAllocation {
 public:
  explicit tFailingAllocation(uint64_t n);
  ~tFailingAllocation();
  tFailingAllocation(const tFailingAllocation&) = delete;
  tFailingAllocation& operator=(const tFailingAllocation&) = delete;

  bool happened() const;
};

// Destroys an object of the platform allocator, through any base with a virtual destructor.
struct tDeleter {
  template <class T>
  void operator()(T* object) const noexcept {
    const void* block = object;
    if constexpr (std::is_polymorphic_v<T>) block = dynamic_cast<const void*>(object);
    std::destroy_at(object);
    _memDelete(const_cast<void*>(block));
  }
};

template <class T>
using tOwned = std::unique_ptr<T, tDeleter>;

// The library's `new`, for any kind of status. Null when the status already holds an error, or with kStatusOutOfMemory.
template <class T, class Status, class... Arguments>
tOwned<T> create(Status& status, Arguments&&... arguments) {
  static_assert(alignof(T) <= alignof(std::max_align_t));
  int32_t& code = bareCode(status);
  void* block = code < 0 ? nullptr : _memNewUsingCRT(sizeof(T), 0, &code);
  return tOwned<T>(block ? ::new (block) T(std::forward<Arguments>(arguments)...) : nullptr);
}

// Serves the standard containers inside the platform's own, which catch the exception and set their mark.
template <class T>
struct tAllocator {
  using value_type = T;

  tAllocator() = default;
  template <class U>
  constexpr tAllocator(const tAllocator<U>&) noexcept {}

  T* allocate(size_t count) {
    void* block = _memNewUsingCRT(count * sizeof(T), 0, nullptr);  // NOLINT(bugprone-sizeof-expression)
    if (!block) throw std::bad_alloc();
    return static_cast<T*>(block);
  }
  void deallocate(T* block, size_t) noexcept { _memDelete(static_cast<void*>(block)); }
  bool operator==(const tAllocator&) const = default;
};
