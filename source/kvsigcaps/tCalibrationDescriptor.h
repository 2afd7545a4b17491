#pragma once

#include <array>
#include <cstdint>

#include "kvsigcaps/tFrontEndCaps.h"
#include "kvsigcaps/tInterval.h"

namespace nKVSIGR100 {

// The calibration map of the 8342, 8347 and 8349. Other code tells that group from the Tessera boards by this name.
inline constexpr const char* kEEPROMCalMap8347ClassName = "nKVSIGR100::tEEPROMCalMap8347";

// The gain word that multiplies by one, 2^23.
inline constexpr uint32_t kNominalGainWord = 8388608;

// How far calibration may find one range from nominal.
struct tCalibrationLimit {
  uint32_t gainCode = 0;
  float offsetLimit = 0.0F;    // Volts, either way.
  float gainTolerance = 0.0F;  // Percent, either way.
};

struct tCalibrationLimitTable {
  // Unused entries are all zero and come last.
  std::array<tCalibrationLimit, kFrontEndRangeCount> entries{};

  // The first entry of this code. A code that the table lacks has limits of zero, which fail every check.
  constexpr tCalibrationLimit find(uint32_t gainCode) const {
    for (const tCalibrationLimit& entry : entries) {
      if (entry.gainCode == gainCode) return entry;
    }
    return {.gainCode = gainCode};
  }
};

struct tAICalibrationParameters {
  double sampleRate = 0.0;   // Of a calibration measurement, in samples per second.
  uint32_t sampleCount = 0;  // Of one calibration measurement.
  // Where the onboard reference must lie, in volts; on the 8347 group, the AC-coupled one.
  tInterval internalReference{};
  // Where the reference of an external adjustment must lie, in volts.
  tInterval externalReference{};
  uint32_t nominalGainWord = kNominalGainWord;
  int32_t nominalOffsetWord = 0;
  tCalibrationLimitTable firstPassLimits{};
  tCalibrationLimitTable secondPassLimits{};
  // The centre of the 832x calibrator's gain tolerance window.
  uint32_t gainCheckWord = 9043968;
  uint32_t spareWord = 0;  // Not read.
  // Where the DC-coupled onboard reference of the 8347 group must lie, in volts.
  tInterval dcInternalReference{};
};

struct tAOCalibrationParameters {
  double sampleRate = 0.0;  // Samples per second.
  uint32_t sampleCount = 0;
  double spareValue = 0.0;  // Not read.
  uint32_t nominalGainWord = kNominalGainWord;
  int32_t nominalOffsetWord = 0;
  tCalibrationLimitTable firstPassLimits{};
  tCalibrationLimitTable secondPassLimits{};
};

struct tTimebaseCalibrationParameters {
  double sampleRate = 0.0;  // Of a frequency measurement, in samples per second.
  // Where the reference tone must lie, in hertz.
  tInterval referenceFrequency{};
  // Parts per million for each calibration-DAC code.
  double minimumTuningSpan = 0.0;
  // The relative frequency error at which the search for the code ends.
  double convergenceLimit = 0.0;
  double spareValue = 0.0;   // Not read.
  uint32_t sampleCount = 0;  // Also the FFT length.
  uint32_t spectraPerEstimate = 0;
  uint16_t highestDACCode = 0;
  // How far inside the DAC's span the two end codes of the search lie.
  int32_t endCodeMargin = 0;
  uint16_t iterationLimit = 0;
  // The input that measures the reference tone.
  uint32_t referenceChannel = 0;
};

// The classes that calibrate a model of the families whose procedure the framework runs.
struct tCalibrationClassNames {
  const char* calibrationManager = nullptr;
  const char* infoProvider = nullptr;
  // The info provider hands it on as one of its properties.
  uint32_t infoProviderWord = 4;
  // Empty on the USB models.
  const char* storageStrategy = nullptr;
};

// How one model is calibrated.
struct tCalibrationDescriptor {
  const tAICalibrationParameters* aiParameters = nullptr;
  // Null when calibration has no output part. Also set on the USB-8302, which has no output.
  const tAOCalibrationParameters* aoParameters = nullptr;
  // Null on the 832x and 830x families.
  const tTimebaseCalibrationParameters* timebaseParameters = nullptr;
  // Null on the 831x and 832x families.
  const tCalibrationClassNames* classNames = nullptr;
  // Null on the 834x and 830x families.
  const char* boardCalibratorClassName = nullptr;
  uint32_t spareWordA = 0;  // Not read.
  uint32_t spareWordB = 0;  // Not read.
  // The 832x EEPROM also holds offset words for AC coupling.
  bool extendedFormat = false;
  bool selfCalibrationSupported = true;
  // Handed on as a number; the library gives it no unit.
  uint32_t calibrationInterval = 12;
  // Null on the 832x models without the extended format.
  const char* calibrationMapClassName = nullptr;
};

}  // namespace nKVSIGR100
