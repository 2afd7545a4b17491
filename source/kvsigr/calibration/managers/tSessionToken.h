#pragma once

#include "kvacqfu/calibration/iCalibrationManager.h"
#include "kvacqfu/calibration/tTokenManager.h"

namespace nKVSIGR100 {

// The token of a manager's one external-calibration session. It goes back to the framework on destruction.
class tSessionToken {
 public:
  tSessionToken() = default;
  tSessionToken(const tSessionToken&) = delete;
  tSessionToken& operator=(const tSessionToken&) = delete;
  ~tSessionToken() {
    tStatus2 dropped;
    release(dropped);
  }

  bool isHeld() const { return token_ != nKVSMVAI100::kNoToken; }
  // kNoToken while none is held.
  uint32_t get() const { return token_; }

  // Answers like require; kStatusCalibrationSessionAlreadyOpen while one is held.
  bool acquire(nKVTRM100::iCalibrationManager& manager, tStatus2& status) {
    if (!require(!isHeld(), kStatusCalibrationSessionAlreadyOpen, status)) return false;
    token_ = nKVSMVAI100::tTokenManager::addPointer(&manager, status);
    return isHeld();
  }

  // Works whatever the status holds.
  void release(tStatus2& status) {
    nKVSMVAI100::tTokenManager::deleteToken(std::exchange(token_, nKVSMVAI100::kNoToken), status);
  }

 private:
  uint32_t token_ = nKVSMVAI100::kNoToken;
};

}  // namespace nKVSIGR100
