#include "kvoslu/iSync.h"

#include <chrono>
#include <mutex>

#include "kvoslu/memory.h"

namespace {

class tMutexSync final : public iSync {
 public:
  void acquire(uint32_t timeoutMs, int32_t* status) override {
    if (status && *status < 0) return;
    if (timeoutMs == kWaitForever) return mutex_.lock();
    // GCC 12's thread sanitizer does not see a lock that was taken against the steady clock.
    const auto deadline = std::chrono::system_clock::now() + std::chrono::milliseconds(timeoutMs);
    if (!mutex_.try_lock_until(deadline) && status) raise(*status, kStatusSyncTimedOut);
  }

  void release(int32_t*) override { mutex_.unlock(); }

 private:
  std::recursive_timed_mutex mutex_;
};

}  // namespace

iSync* syncOpen(const iSync::tParam& param, int32_t* status) {
  int32_t dropped = kStatusSuccess;
  int32_t& code = status ? *status : dropped;
  if (param.kind != iSync::kKindMutex) raise(code, kStatusNotImplemented);
  return create<tMutexSync>(code).release();
}

void syncClose(iSync* sync, int32_t*) {
  if (sync) tDeleter()(sync);
}
