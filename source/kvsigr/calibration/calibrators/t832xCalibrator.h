#pragma once

#include "kvsigcaps/tCalibrationDescriptor.h"
#include "kvsigr/calibration/calibrators/iBoardCalibrator832x.h"
#include "kvsigr/runtime/tAIRuntimeManager.h"

namespace nKVSIGR100 {

class t832xCalibrator final : public iBoardCalibrator832x {
  KV_CLASS(nKVSIGR100::t832xCalibrator, iBoardCalibrator832x);
  void initializeCalibrator(tEEPROM832xRuntimeManager* eeprom, tFPGAUpdator832xRuntimeManager* registers,
                            tAIRuntimeManager832x* inputs, tCalibrationSampleBuffer832x* buffer, iEEPROMCalMap* map,
                            const tDeviceCaps* caps, tStatus2& status) override;
  void selfCalibrate(tStatus2& status) override;
  void adjustAI(double referenceVolts, tStatus2& status) override;
  void commitCalibration(uint64_t date, float temperature, bool external, tStatus2& status) override;

 private:
  // The registers hold only the DC word, so both are kept here until they are stored.
  struct tOffsetWords {
    uint32_t dc = 0;
    uint32_t ac = 0;
  };

  bool requireInitialized(tStatus2& status) const {
    return require(caps_ != nullptr, kStatusMissingCollaborator, status);
  }
  const tAICalibrationParameters& parameters() const;
  bool hasACOffsets() const;
  tCalibrationLimit findCalLimit() const { return parameters().firstPassLimits.find(kGainCode0dB); }

  // `expected` is what the reference should read, in ADC counts.
  void measureGainAndOffset(float expected, tInputMode inputMode, tStatus2& status);
  void calibrateChannel(uint32_t channel, float expected, tInputMode inputMode, tStatus2& status);
  uint32_t measureOffsetWord(uint32_t channel, bool dcCoupling, tStatus2& status) const;
  // The internal reference in volts, as channel 0 now reads it.
  float measureReference(tStatus2& status) const;

  void storeArea(uint32_t area, uint64_t date, float temperature, tStatus2& status) const;
  void storeDirectory(tStatus2& status) const;

  tEEPROM832xRuntimeManager* eeprom_ = nullptr;
  tFPGAUpdator832xRuntimeManager* registers_ = nullptr;
  tAIRuntimeManager832x* inputs_ = nullptr;
  tCalibrationSampleBuffer832x* buffer_ = nullptr;
  iEEPROMCalMap* map_ = nullptr;
  const tDeviceCaps* caps_ = nullptr;
  tVector<tOffsetWords> offsetWords_;  // one for each channel
  bool adjusted_ = false;
};

}  // namespace nKVSIGR100
