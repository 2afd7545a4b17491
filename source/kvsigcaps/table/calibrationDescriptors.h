/*
 * Describes as constant data how each device family is calibrated. A descriptor points to
 * parameter sets for inputs, outputs and timebase, and it names the classes involved as strings,
 * so a misspelt name still compiles. The parameter sets take their limits from the tables at the
 * top, whose gain codes have to agree with the front end codes. A device that differs from another
 * in one member is derived from it through with(), so a change to the base reaches it too.
 */
#pragma once

#include "kvacqfu/calibration/procedureClassNames.h"
#include "kvsigcaps/tCalibrationDescriptor.h"
#include "kvsigcaps/table/variant.h"

namespace nKVSIGR100::nCapsTable {

// Each entry is {gain code, offset limit in volts, gain tolerance in percent}.
inline constexpr tCalibrationLimitTable kLimits831x{{{
    {0, 0.1003F, 17.4F},
    {1, 0.1003F, 17.4F},
    {2, 0.1003F, 17.4F},
    {3, 0.077F, 17.4F},
    {4, 0.04945F, 17.4F},
    {5, 0.043F, 17.4F},
    {6, 0.03895F, 17.4F},
    {7, 0.033F, 17.4F},
    {8, 0.029F, 17.4F},
    {9, 0.033F, 17.4F},
    {11, 0.029F, 17.4F},
}}};
// Codes 3, 5, 7 and 8, which kCodes834x4Gain marks valid, have non-zero limits. The remaining
// codes keep a row, but with zero limits.
inline constexpr tCalibrationLimitTable kLimits834x{{{
    {0, 0.0F, 0.0F},
    {1, 0.0F, 0.0F},
    {2, 0.0F, 0.0F},
    {3, 0.011F, 22.0F},
    {5, 0.014F, 22.0F},
    {7, 0.024F, 22.0F},
    {8, 0.055F, 22.0F},
    {9, 0.0F, 0.0F},
    {11, 0.0F, 0.0F},
}}};
// One row is enough where the front end has a single valid gain: code 8, as in kCodes832x.
inline constexpr tCalibrationLimitTable kLimits832x{{{{8, 0.1F, 10.0F}}}};
inline constexpr tCalibrationLimitTable kLimits8301{{{{8, 0.055F, 22.0F}}}};
// The row has to follow the front end: kCodes8302 accepts code 11, where kCodes8301 accepts code
// 8.
inline constexpr tCalibrationLimitTable kLimits8302{{{{11, 0.055F, 22.0F}}}};
// The rows match the three codes that kOutputCodes8311 accepts.
inline constexpr tCalibrationLimitTable kOutputLimits8311{{{{8, 0.6F, 10.0F}, {11, 0.07F, 10.2F}, {14, 0.01F, 10.2F}}}};
inline constexpr tCalibrationLimitTable kOutputLimits830x{{{{8, 0.6F, 10.0F}}}};

inline constexpr tAICalibrationParameters kAIParameters831x{
    .sampleRate = 204800,
    .sampleCount = 131072,
    .internalReference = {4.95, 5.05},
    .externalReference = {4.9, 9.1},
    .firstPassLimits = kLimits831x,
    .secondPassLimits = kLimits831x,
    .spareWord = 500,
};

inline constexpr tAICalibrationParameters kAIParameters832x{
    .sampleRate = 102400,
    .sampleCount = 8192,
    .internalReference = {4.95, 5.05},
    .externalReference = {4.9, 9.1},
    .firstPassLimits = kLimits832x,
    .secondPassLimits = kLimits832x,
};

inline constexpr tAICalibrationParameters kAIParametersTessera{
    .sampleRate = 204800,
    .sampleCount = 131072,
    .internalReference = {2.3, 2.7},
    .externalReference = {0.175, 0.22},
    .firstPassLimits = kLimits834x,
    .secondPassLimits = kLimits834x,
    .spareWord = 5500,
};

// The new DC window is 5 plus or minus 2 percent. The window of 2.3 to 2.7 in internalReference is
// kept from the Tessera set.
inline constexpr tAICalibrationParameters kAIParameters8347 =
    with(kAIParametersTessera, &tAICalibrationParameters::dcInternalReference, {4.9, 5.1});

// The 8301 and the 8302 differ in their limits alone, so those are the parameter. The same table
// serves both passes, and the internal reference keeps its default.
constexpr tAICalibrationParameters aiParameters830x(const tCalibrationLimitTable& limits) {
  return {
      .sampleRate = 102400,
      .sampleCount = 131072,
      .externalReference = {5.5, 7.07},
      .firstPassLimits = limits,
      .secondPassLimits = limits,
      .spareWord = 5500,
  };
}

inline constexpr tAICalibrationParameters kAIParameters8301 = aiParameters830x(kLimits8301);
inline constexpr tAICalibrationParameters kAIParameters8302 = aiParameters830x(kLimits8302);

inline constexpr tAOCalibrationParameters kAOParameters8311{
    .sampleRate = 204800,
    .sampleCount = 131072,
    .spareValue = 8.913,
    .firstPassLimits = kOutputLimits8311,
    .secondPassLimits = kOutputLimits8311,
};

inline constexpr tAOCalibrationParameters kAOParameters830x{
    .sampleRate = 93750,
    .sampleCount = 131072,
    .firstPassLimits = kOutputLimits830x,
    .secondPassLimits = kOutputLimits830x,
};

// The tuning span is a literal quotient whose divisor is highestDACCode, so a change to 1023 also
// needs a new span. The reference window is 1000 plus or minus 0.5 percent.
inline constexpr tTimebaseCalibrationParameters kTimebaseParameters{
    .sampleRate = 204800,
    .referenceFrequency = {995, 1005},
    .minimumTuningSpan = 2.932551319648094,  // 3000 / 1023
    .convergenceLimit = 1e-6,
    .spareValue = 5e-6,
    .sampleCount = 131072,
    .spectraPerEstimate = 11,
    .highestDACCode = 1023,
    .endCodeMargin = 20,
    .iterationLimit = 11,
    .referenceChannel = 0,
};

inline constexpr const char* kCalibrationMap831x = "nKVSIGR100::tEEPROMCalMap831x";
inline constexpr const char* kBoardCalibrator832x = "nKVSIGR100::t832xCalibrator";

inline constexpr tCalibrationClassNames kClassNamesTessera{
    .calibrationManager = nKVTRMP100::kCalibrationManagerWithReferenceVoltageClass,
    .infoProvider = "nKVSIGR100::tTesseraCalInfoProvider",
    .storageStrategy = "nKVSIGR100::tTesseraDefaultStorageStrategy",
};
inline constexpr tCalibrationClassNames kClassNames8347{
    .calibrationManager = nKVTRMP100::kCalibrationManagerWithReferenceVoltageClass,
    .infoProvider = "nKVSIGR100::t8347CalInfoProvider",
    .storageStrategy = "nKVSIGR100::t8347StorageStrategy",
};
inline constexpr tCalibrationClassNames kClassNames830x{
    .calibrationManager = "nKVSIGR100::tSIGLumaboxCalibrationManager",
    .infoProvider = "nKVSIGR100::tLumaboxCalInfoProvider",
    .storageStrategy = "",
};

inline constexpr tCalibrationDescriptor kCalibration8312{
    .aiParameters = &kAIParameters831x,
    .timebaseParameters = &kTimebaseParameters,
    .boardCalibratorClassName = "nKVSIGR100::t831xCalibrator",
    .spareWordB = 512,
    .calibrationMapClassName = kCalibrationMap831x,
};

// The 8312 sets no output parameters, so the 8311 is the same descriptor with them added.
inline constexpr tCalibrationDescriptor kCalibration8311 =
    with(kCalibration8312, &tCalibrationDescriptor::aoParameters, &kAOParameters8311);

inline constexpr tCalibrationDescriptor kCalibration832x{
    .aiParameters = &kAIParameters832x,
    .boardCalibratorClassName = kBoardCalibrator832x,
    .spareWordA = 5,
    .spareWordB = 256,
};

// Shares the input parameters and board calibrator with kCalibration832x. The format flag, the map
// class and spareWordB set it apart.
inline constexpr tCalibrationDescriptor kCalibration832xExtended{
    .aiParameters = &kAIParameters832x,
    .boardCalibratorClassName = kBoardCalibrator832x,
    .spareWordA = 5,
    .spareWordB = 512,
    .extendedFormat = true,
    .calibrationMapClassName = "nKVSIGR100::tEEPROMCalMap832x",
};

inline constexpr tCalibrationDescriptor kCalibrationTessera{
    .aiParameters = &kAIParametersTessera,
    .timebaseParameters = &kTimebaseParameters,
    .classNames = &kClassNamesTessera,
    .spareWordB = 1024,
    .calibrationMapClassName = kCalibrationMap831x,
};

inline constexpr tCalibrationDescriptor kCalibration8347{
    .aiParameters = &kAIParameters8347,
    .timebaseParameters = &kTimebaseParameters,
    .classNames = &kClassNames8347,
    .spareWordB = 1024,
    .calibrationMapClassName = kEEPROMCalMap8347ClassName,
};

// No timebase parameters or board calibrator are given, so those members stay at their defaults,
// and self-calibration is switched off explicitly.
inline constexpr tCalibrationDescriptor kCalibration8301{
    .aiParameters = &kAIParameters8301,
    .aoParameters = &kAOParameters830x,
    .classNames = &kClassNames830x,
    .spareWordB = 512,
    .selfCalibrationSupported = false,
    .calibrationMapClassName = "nKVSIGR100::tSIGLumaboxEEPROMCalMap",
};

// Class names, output parameters, map class and the switched-off self-calibration all carry over
// from the 8301. An edit there changes this device as well.
inline constexpr tCalibrationDescriptor kCalibration8302 =
    with(kCalibration8301, &tCalibrationDescriptor::aiParameters, &kAIParameters8302);

}  // namespace nKVSIGR100::nCapsTable
