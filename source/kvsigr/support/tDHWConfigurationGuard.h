#pragma once

#include "kvdcfgu/tDHWConfiguration.h"

namespace nKVSIGR100 {

// Ends an opened hardware configuration with the scope. Failures of that are merged into `status`, which must outlive
// the guard. A null configuration, as a failed opening gives, is left alone.
class tDHWConfigurationGuard {
 public:
  tDHWConfigurationGuard(nKVDCFG100::tDHWConfiguration* configuration, tStatus2& status, bool revert = true)
      : configuration_(configuration), status_(status), revert_(revert) {}
  ~tDHWConfigurationGuard();
  tDHWConfigurationGuard(const tDHWConfigurationGuard&) = delete;
  tDHWConfigurationGuard& operator=(const tDHWConfigurationGuard&) = delete;

  explicit operator bool() const { return configuration_ != nullptr; }
  nKVDCFG100::tDHWConfiguration* operator->() const { return configuration_; }

 private:
  nKVDCFG100::tDHWConfiguration* configuration_;
  tStatus2& status_;
  bool revert_;
};

}  // namespace nKVSIGR100
