#pragma once

#include "kvacqfu/calibration/iCalibrationManager.h"
#include "kvacqfu/calibration/tTokenManager.h"
#include "kvdrvfu/iDriverClient.h"

namespace nKVSIGR100 {

class tLumaboxEEPROMRuntimeManager;

// The calibration of a USB device: the framework's generic manager, behind a wrapper that gives the outputs their
// nominal coefficients for as long as a session is open. Until initialize has succeeded, every operation gives
// kStatusMissingCollaborator.
class tSIGLumaboxCalibrationManager final : public virtual nKVTRM110::iCalibrationManager {
  KV_CLASS(nKVSIGR100::tSIGLumaboxCalibrationManager, nKVTRM110::iCalibrationManager);
  ~tSIGLumaboxCalibrationManager() override;

  // The session's handle stays in this manager; the caller's is neither read nor written. When the outputs cannot be
  // reset, the session is open in spite of the error.
  void openExternalCalibration(const tWString& password, uint32_t& sessionHandle, tStatus2& status) override;
  void closeExternalCalibration(int32_t action, uint32_t& sessionHandle, tStatus2& status) override;
  tHBTimeAbsolute getCalibrationDate(uint32_t kind, tStatus2& status) override;
  double getCalibrationTemperature(uint32_t kind, tStatus2& status) override;
  void changePassword(const tWString& oldPassword, const nKVTRM100::tCodeUnits& newPassword, tStatus2& status) override;
  tWString getUserString(tStatus2& status) override;
  void setUserString(const nKVTRM100::tCodeUnits& text, tStatus2& status) override;
  uint32_t getUserStringMaxLength(tStatus2& status) override;
  bool isSelfCalibrationSupported(tStatus2& status) override;
  void selfCalibrate(tStatus2& status) override;
  uint32_t getCalibrationInterval(tStatus2& status) override;
  void restoreExternalCalibration(tStatus2& status) override;

  void initialize(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) override;
  tObject* getInterface(const tClass& requested, tStatus2& status) override;

 private:
  bool isReady(tStatus2& status) const { return require(framework_ != nullptr, kStatusMissingCollaborator, status); }
  tLumaboxEEPROMRuntimeManager* findEEPROM(tStatus2& status) const;
  void resetOutputs(tStatus2& status);
  void restoreOutputs(tStatus2& status);

  // A second client of the device, for its calibration storage. It outlives the framework's manager.
  tInstance<nKVRTL120::iDriverClient> driverClient_;
  tInstance<nKVTRM110::iCalibrationManager> framework_;
  uint32_t sessionHandle_ = nKVSMVAI100::kNoToken;
  bool hasOutputs_ = false;
  bool outputsMayBeNominal_ = false;
};

}  // namespace nKVSIGR100
