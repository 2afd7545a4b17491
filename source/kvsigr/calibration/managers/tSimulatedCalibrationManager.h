#pragma once

#include "kvsigr/calibration/managers/tBaseSIGCalibrationManager.h"
#include "kvsigr/calibration/managers/tSessionToken.h"

namespace nKVSIGR100 {

// The manager of a simulated device of any family. It keeps a session and checks each request's values as a real one
// would, but takes every password, stores nothing and leaves the hardware alone.
//
// Until initialize has succeeded, every operation gives kStatusMissingCollaborator and its neutral result.
class tSimulatedCalibrationManager final : public tBaseSIGCalibrationManager {
  KV_CLASS(nKVSIGR100::tSimulatedCalibrationManager, tBaseSIGCalibrationManager);
  void openExternalCalibration(const tWString& password, uint32_t& sessionHandle, tStatus2& status) override;
  // Works whatever the status holds. Without a session, the handle 0 is accepted.
  void closeExternalCalibration(int32_t action, uint32_t& sessionHandle, tStatus2& status) override;
  tHBTimeAbsolute getCalibrationDate(uint32_t kind, tStatus2& status) override;
  double getCalibrationTemperature(uint32_t kind, tStatus2& status) override;
  void changePassword(const tWString& oldPassword, const nKVTRM100::tCodeUnits& newPassword, tStatus2& status) override;
  tWString getUserString(tStatus2& status) override;
  void setUserString(const nKVTRM100::tCodeUnits& text, tStatus2& status) override;
  // These two answer even when the status holds an error.
  uint32_t getUserStringMaxLength(tStatus2& status) override;
  bool isSelfCalibrationSupported(tStatus2& status) override;
  void selfCalibrate(tStatus2& status) override;
  uint32_t getCalibrationInterval(tStatus2& status) override;
  void restoreExternalCalibration(tStatus2& status) override { requireBound(status); }

 private:
  void bindDevice(const tGUID& device, const tDeviceCaps* caps, const nKVRTL120::tDriverProxy& proxy,
                  tStatus2& status) override;
  void adjustTimebase(double referenceHertz, tStatus2& status) override;
  void adjustAI(double referenceVolts, tStatus2& status) override;
  void adjustAO(const tAOAdjustment& adjustment, tStatus2& status) override;

  bool requireBound(tStatus2& status) const { return require(caps_ != nullptr, kStatusMissingCollaborator, status); }

  const tDeviceCaps* caps_ = nullptr;
  tSessionToken token_;
};

}  // namespace nKVSIGR100
