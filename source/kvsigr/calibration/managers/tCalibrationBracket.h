#pragma once

#include "kvsigr/support/driverControls.h"

namespace nKVSIGR100 {

// Tells the driver that the board is being calibrated, from begin to the end of the scope. The end is sent on every
// path, but only after a begin that succeeded, and is merged into the status. Proxy and status must outlive the guard.
class [[nodiscard]] tCalibrationBracket {
 public:
  tCalibrationBracket(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) : proxy_(proxy), status_(status) {}
  tCalibrationBracket(const tCalibrationBracket&) = delete;
  tCalibrationBracket& operator=(const tCalibrationBracket&) = delete;
  ~tCalibrationBracket() {
    if (!hasBegun_) return;
    onFreshStatus(status_,
                  [&](tStatus2& local) { proxy_.control(kDriverControlCalibrationEnd, &token_, nullptr, local); });
  }

  // Apart from the constructor, because a self-calibration begins after its runtimes open and ends after they close.
  void begin() {
    proxy_.control(kDriverControlCalibrationBegin, nullptr, &token_, status_);
    hasBegun_ = status_.isNotFatal();
  }

 private:
  const nKVRTL120::tDriverProxy& proxy_;
  tStatus2& status_;
  nKVRTL100::tFieldBlock<uint32_t> token_;
  bool hasBegun_ = false;
};

}  // namespace nKVSIGR100
