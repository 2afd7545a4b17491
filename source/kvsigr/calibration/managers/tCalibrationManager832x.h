#pragma once

#include "kvsigr/calibration/calibrators/iBoardCalibrator832x.h"
#include "kvsigr/calibration/managers/tBoardCalibrationManager.h"
#include "kvsigr/calibration/signal/tCalibrationSampleBuffer832x.h"
#include "kvsigr/eeprom/tEEPROM832xRuntimeManager.h"
#include "kvsigr/runtime/tFPGAUpdator832xRuntimeManager.h"

namespace nKVSIGR100 {

// Calibrates an 832x board on the local host. The family has only inputs to adjust, and keeps no temperature.
class tCalibrationManager832x final : public tBoardCalibrationManager {
  KV_CLASS(nKVSIGR100::tCalibrationManager832x, tBaseSIGCalibrationManager);
  ~tCalibrationManager832x() override;

  // A date before 2004 is answered all the same, with kStatusSelfCalDateInvalid or kStatusExternalCalDateInvalid.
  tHBTimeAbsolute getCalibrationDate(uint32_t kind, tStatus2& status) override;
  double getCalibrationTemperature(uint32_t kind, tStatus2& status) override;
  // 0 while the status holds an error.
  uint32_t getUserStringMaxLength(tStatus2& status) override;
  // The offset words for AC coupling stay those of the last calibration of either kind.
  void restoreExternalCalibration(tStatus2& status) override;

 private:
  void adjustTimebase(double referenceHertz, tStatus2& status) override;
  void adjustAI(double referenceVolts, tStatus2& status) override;
  void adjustAO(const tAOAdjustment& adjustment, tStatus2& status) override;

  tOwned<iEEPROMCalMap> createMap(const tDeviceCaps& caps, tStatus2& status) const override;
  tEEPROMRuntimeManager* provideEEPROM(tStatus2& status) override { return provide(eeprom_, status); }
  void createRuntimes(tStartMode startMode, tStatus2& status) override;
  void destroyRuntimes() override;
  void runSelfCalibration(tStatus2& status) override;
  void finishSession(bool commit, tStatus2& status) override;

  void loadExternalWords(tStatus2& status) const;

  tOwned<tEEPROM832xRuntimeManager> eeprom_;
  tOwned<tAIRuntimeManager832x> inputs_;
  tOwned<tFPGAUpdator832xRuntimeManager> registers_;
  tOwned<tCalibrationSampleBuffer832x> buffer_;
  tInstance<iBoardCalibrator832x> calibrator_;
};

}  // namespace nKVSIGR100
