#pragma once

#include <functional>

#include "kvsigr/runtime/tPrivateRuntime.h"
#include "kvsigr/support/exportedCall.h"
#include "kvsigr/support/os/operatingSystem.h"

namespace nKVDCFG100 {
class tDHWConfiguration;
}

namespace nKVSIGR100 {

// The status pointer of an exported function that reports nothing.
inline constexpr int32_t* kDropErrors = nullptr;

// How the exported functions of one family reach a board, and the hardware configuration that they share. Any thread
// may call it. A configuration that is still open at the unload is not finalized.
class tFamilyAccess {
 public:
  void openConfiguration(int32_t* callerCode);
  void closeConfiguration(int32_t* callerCode);

  // Runs `operation(manager, arguments..., status)` on a local manager that is open for this one call.
  template <class Manager, class Operation, class... Arguments>
  auto call(const char* deviceName, int32_t* callerCode, Operation operation, Arguments... arguments) {
    return runExportedCall(callerCode, [&](tStatus2& status) {
      Manager manager({}, findDevice(deviceName, status), status);
      const tOpenRuntime open(manager, status);
      return std::invoke(operation, manager, arguments..., status);
    });
  }

 private:
  void ensureConfiguration(tStatus2& status);
  tGUID findDevice(const char* deviceName, tStatus2& status);

  nOS::tCriticalSection lock_;
  nKVDCFG100::tDHWConfiguration* configuration_ = nullptr;
};

}  // namespace nKVSIGR100
