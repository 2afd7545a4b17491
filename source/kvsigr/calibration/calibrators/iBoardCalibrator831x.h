#pragma once

#include "kvcore.h"

namespace nKVSIGR100 {

class iEEPROMCalMap;
class tAIRuntimeManager831x;
class tAORuntimeManager831x;
class tCalibrationLib831x;
class tEEPROM831xRuntimeManager;
class tFPGAUpdator831xRuntimeManager;
struct tDeviceCaps;

// What a calibrator works with. It borrows them all.
struct tCalibratorParts831x {
  tEEPROM831xRuntimeManager* eeprom = nullptr;
  tFPGAUpdator831xRuntimeManager* fpgaUpdator = nullptr;
  tAIRuntimeManager831x* aiRuntime = nullptr;
  tAORuntimeManager831x* aoRuntime = nullptr;  // Null for a model without analog output.
  tCalibrationLib831x* library = nullptr;
  iEEPROMCalMap* map = nullptr;
  const tDeviceCaps* caps = nullptr;
};

// Measures an 831x board and computes its calibration words. The words are staged: the board works with them at once,
// but only commitCalibration stores them, and after a failure some may be left staged. The caller opens the runtimes.
class iBoardCalibrator831x : public virtual tObject {
  KV_INTERFACE(nKVSIGR100::iBoardCalibrator831x, tObject);
  // A part that is missing gives kStatusMissingCollaborator, here and in every later operation.
  virtual void initializeCalibrator(const tCalibratorParts831x& parts, tStatus2& status) = 0;
  // The inputs against the onboard reference, then the outputs against the first input.
  virtual void selfCalibrate(tStatus2& status) = 0;
  // The reference must be at the terminals of every input.
  virtual void adjustAI(double referenceVolts, tStatus2& status) = 0;
  // The tone must be at the terminal of the first input.
  virtual void adjustTimebase(double referenceHertz, tStatus2& status) = 0;
  // Two levels in volts that were generated with nominal words, and what an instrument read for them.
  virtual void adjustAO(uint32_t channel, double level1, double measured1, double level2, double measured2,
                        uint32_t gainCode, tStatus2& status) = 0;
  // Makes the words of every output nominal.
  virtual void writeDefaultCoefficients(tStatus2& status) = 0;
  // Forgets which adjustments were made.
  virtual void clearCalibrationFlags() = 0;
  // A self-calibration stores its whole area; an external one stores the parts that were adjusted, in both areas.
  virtual void commitCalibration(uint64_t date, uint32_t temperatureWord, bool external, tStatus2& status) = 0;
};

}  // namespace nKVSIGR100
