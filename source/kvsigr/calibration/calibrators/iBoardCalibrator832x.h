#pragma once

#include "kvcore.h"

namespace nKVSIGR100 {

class iEEPROMCalMap;
class tAIRuntimeManager832x;
class tCalibrationSampleBuffer832x;
class tEEPROM832xRuntimeManager;
class tFPGAUpdator832xRuntimeManager;
struct tDeviceCaps;

// Finds the gain and offset word of each input of an 832x board. New words go into the board's registers at once, and
// stay there even when a later channel fails; only commitCalibration writes to the EEPROM. One thread at a time.
class iBoardCalibrator832x : public virtual tObject {
  KV_INTERFACE(nKVSIGR100::iBoardCalibrator832x, tObject);
  // All six are borrowed for the calibrator's life. A null one gives kStatusMissingCollaborator, as does every other
  // operation until this one has succeeded.
  virtual void initializeCalibrator(tEEPROM832xRuntimeManager* eeprom, tFPGAUpdator832xRuntimeManager* registers,
                                    tAIRuntimeManager832x* inputs, tCalibrationSampleBuffer832x* buffer,
                                    iEEPROMCalMap* map, const tDeviceCaps* caps, tStatus2& status) = 0;

  // Against the internal reference, or a voltage at every terminal. The three runtimes must be open. A channel out of
  // limits gives kStatusGainOutOfTolerance or kStatusOffsetOutOfLimits, and is named in the report.
  virtual void selfCalibrate(tStatus2& status) = 0;
  virtual void adjustAI(double referenceVolts, tStatus2& status) = 0;

  // Stores the words in the self-calibration area. An external calibration stores them in both areas, with the value of
  // the internal reference, or only its date when nothing was adjusted. The EEPROM and input runtimes must be open;
  // the registers' runtime is opened for the purpose and left closed.
  virtual void commitCalibration(uint64_t date, float temperature, bool external, tStatus2& status) = 0;
};

}  // namespace nKVSIGR100
