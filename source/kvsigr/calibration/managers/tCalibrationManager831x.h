#pragma once

#include "kvsigr/calibration/calibrators/iBoardCalibrator831x.h"
#include "kvsigr/calibration/managers/tBoardCalibrationManager.h"

namespace nKVSIGR100 {

// The calibration of an 831x board on the local host. A session that adjusts any output must adjust every output at
// every attenuation; otherwise its close gives kStatusCalibrationIncomplete and stores nothing.
class tCalibrationManager831x final : public tBoardCalibrationManager {
  KV_CLASS(nKVSIGR100::tCalibrationManager831x, tBaseSIGCalibrationManager);
  tCalibrationManager831x();
  // Tells the board that its calibration is over, whether or not there was one.
  ~tCalibrationManager831x() override;

  double getCalibrationTemperature(uint32_t kind, tStatus2& status) override;
  // Inside a session it leaves the outputs nominal, and every output step has to be made anew.
  void restoreExternalCalibration(tStatus2& status) override;

 private:
  static constexpr uint32_t kMaximumOutputCount = 2;

  void adjustTimebase(double referenceHertz, tStatus2& status) override;
  void adjustAI(double referenceVolts, tStatus2& status) override;
  void adjustAO(const tAOAdjustment& adjustment, tStatus2& status) override;

  tOwned<iEEPROMCalMap> createMap(const tDeviceCaps& caps, tStatus2& status) const override;
  tEEPROMRuntimeManager* provideEEPROM(tStatus2& status) override;
  void createRuntimes(tStartMode startMode, tStatus2& status) override;
  void destroyRuntimes() override;
  void runSelfCalibration(tStatus2& status) override;
  void prepareSession(tStatus2& status) override;
  void finishSession(bool commit, tStatus2& status) override;
  void dropStagedWords(tStatus2& status) override;

  template <class Work>
  void withSessionRuntimes(tStatus2& status, Work&& work);
  template <class Work>
  void runAdjustment(bool opensOutputs, tStatus2& status, Work&& work);
  void resetOutputs(tStatus2& status);
  bool areAllOutputsAdjusted() const;
  void commitCalibration(bool external, tStatus2& status);
  uint32_t captureTemperatureWord(tStatus2& status);
  void endBoardSession(tStatus2& status);

  tOwned<tEEPROM831xRuntimeManager> eeprom_;
  tOwned<tAIRuntimeManager831x> aiRuntime_;
  tOwned<tAORuntimeManager831x> aoRuntime_;
  tOwned<tFPGAUpdator831xRuntimeManager> fpgaUpdator_;
  tOwned<tCalibrationLib831x> library_;
  tInstance<iBoardCalibrator831x> calibrator_;

  // Of the session. By gain code and channel: the last adjustment that reached the calibrator succeeded.
  bool aoAdjustStarted_ = false;
  std::array<std::array<bool, kMaximumOutputCount>, kFrontEndRangeCount> aoAdjustedFlags_{};
};

}  // namespace nKVSIGR100
