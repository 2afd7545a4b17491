#pragma once

#include "kvacqfu/calibration/iCalibrationDataCollector.h"
#include "kvacqfu/calibration/iCalibrationManager.h"
#include "kvtrmpu/tCalibrationRun.h"

namespace nKVTRMP100 {

// The framework's generic calibration of a device that describes itself through an info provider and a storage. It is
// its own data collector. Until initialize has succeeded, whatever needs the device gives kStatusMissingCollaborator.
class tCalibrationManager : public nKVTRM110::iCalibrationManager, public nKVTRM110::iCalibrationDataCollector {
  KV_CLASS(nKVTRMP100::tCalibrationManager, nKVTRM110::iCalibrationManager, iCalibrationDataCollector);
  // Discards a session that is still open.
  ~tCalibrationManager() override;

  void initialize(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) final;
  tObject* getInterface(const tClass& requested, tStatus2& status) final;

  // The handle may hold anything on entry.
  void openExternalCalibration(const tWString& password, uint32_t& sessionHandle, tStatus2& status) final;
  // Given the session's handle, it ends the session whatever fails. A session in which any adjustment failed cannot be
  // kept: it stores nothing and gives kStatusCalibrationIncomplete.
  void closeExternalCalibration(int32_t action, uint32_t& sessionHandle, tStatus2& status) final;
  tHBTimeAbsolute getCalibrationDate(uint32_t kind, tStatus2& status) final;
  double getCalibrationTemperature(uint32_t kind, tStatus2& status) final;
  void changePassword(const tWString& oldPassword, const nKVTRM100::tCodeUnits& newPassword, tStatus2& status) final;
  tWString getUserString(tStatus2& status) final;
  void setUserString(const nKVTRM100::tCodeUnits& text, tStatus2& status) final;
  uint32_t getUserStringMaxLength(tStatus2& status) final;
  bool isSelfCalibrationSupported(tStatus2& status) final;
  void selfCalibrate(tStatus2& status) final;
  uint32_t getCalibrationInterval(tStatus2& status) final;
  void restoreExternalCalibration(tStatus2& status) final;

  // kStatusInvalidInternalArgument outside a session.
  void collectCalibrationData(const tCalibrationContext& step, tStatus2& status) final;
  void reservedOperation0(const void*, tStatus2& status) final { raise(status, kStatusNotImplemented); }
  void reservedOperation2(const void*, tStatus2& status) final { raise(status, kStatusNotImplemented); }
  void reservedOperation3(const void*, tStatus2& status) final { raise(status, kStatusNotImplemented); }
  void reservedOperation5(tStatus2& status) final { raise(status, kStatusNotImplemented); }
  void reservedOperation6(const void*, tStatus2& status) final { raise(status, kStatusNotImplemented); }
  void reservedOperation7(const void*, tStatus2& status) final { raise(status, kStatusNotImplemented); }

 private:
  struct tSession {
    uint32_t token;
    tCalibrationRun run;
    bool hasFailed = false;
  };

  // Without an internal reference there is nothing to calibrate against: kStatusCalibrationNotSupported.
  virtual void runSelfCalibration(tCalibrationRun& run, tStatus2& status);
  // Follows an external calibration, once its constants are in force.
  virtual void calibrateReferences(tCalibrationRun& /*run*/, tStatus2& /*status*/) {}

  tCalibrationRun startRun(tStatus2& status) const { return {device_.get(), status}; }
  void storeSession(tSession& session, tStatus2& status);

  tOwned<nKVRTL120::tDriverProxy> device_;
  std::optional<tSession> session_;
};

// For a device with internal references, whose values each external calibration measures and stores.
class tCalibrationManagerWithReferenceVoltage final : public tCalibrationManager {
  KV_CLASS(nKVTRMP100::tCalibrationManagerWithReferenceVoltage, tCalibrationManager);

 private:
  void runSelfCalibration(tCalibrationRun& run, tStatus2& status) override;
  void calibrateReferences(tCalibrationRun& run, tStatus2& status) override;
};

}  // namespace nKVTRMP100
