#include "kvacqfu/calibration/tTokenManager.h"

#include <map>
#include <mutex>

namespace nKVSMVAI100 {
namespace {

// The entries come from the platform allocator, so a token that is never deleted shows as a leak.
struct tTokens {
  std::mutex mutex;
  std::map<uint32_t, tObject*, std::less<>, tAllocator<std::pair<const uint32_t, tObject*>>> objects;
  uint32_t last = kNoToken;
};

tTokens& tokens() {
  static tTokens instance;
  return instance;
}

}  // namespace

uint32_t tTokenManager::addPointer(tObject* object, tStatus2& status) {
  if (!require(object != nullptr, kStatusNullPointer, status)) return kNoToken;
  auto& [mutex, objects, last] = tokens();
  const std::lock_guard lock(mutex);
  do {
    ++last;
  } while (last == kNoToken || objects.contains(last));
  try {
    objects.emplace(last, object);
  } catch (const std::bad_alloc&) {
    raise(status, kStatusOutOfMemory);
    return kNoToken;
  }
  return last;
}

void tTokenManager::deleteToken(uint32_t token, tStatus2& status) {
  const std::lock_guard lock(tokens().mutex);
  if (token != kNoToken && tokens().objects.erase(token) == 0) raise(status, kStatusInvalidSessionHandle);
}

tObject* tTokenManager::findPointer(uint32_t token) {
  const std::lock_guard lock(tokens().mutex);
  const auto entry = tokens().objects.find(token);
  return entry == tokens().objects.end() ? nullptr : entry->second;
}

}  // namespace nKVSMVAI100
