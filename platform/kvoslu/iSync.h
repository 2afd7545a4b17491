#pragma once

#include <cstdint>

// A lock between threads, which its holder may acquire again. Every status here may be null.
class iSync {
 public:
  static constexpr uint32_t kKindMutex = 1;
  static constexpr uint32_t kWaitForever = 0xFFFFFFFF;

  struct tParam {
    uint32_t kind = kKindMutex;
  };

  virtual ~iSync() = default;

  // Acquires nothing while the status holds an error, or with kStatusSyncTimedOut. The timeout runs in real time.
  virtual void acquire(uint32_t timeoutMs, int32_t* status) = 0;
  // Releases whatever the status holds.
  virtual void release(int32_t* status) = 0;
};

// Null while the status holds an error, with kStatusOutOfMemory, or with kStatusNotImplemented for another kind.
iSync* syncOpen(const iSync::tParam& param, int32_t* status);
void syncClose(iSync* sync, int32_t* status);
