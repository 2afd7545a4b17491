#pragma once

#include <cstdint>
#include <optional>

// The enumerated values of the settings records. The fields themselves are plain integers, because a stream may hold
// any value. Gain codes are the front end's (kvsigcaps/tFrontEndCaps.h).
namespace nKVSIGR100 {

enum tArbitrationDirection : int32_t {
  kDirectionAnalogInput = 1,
  kDirectionAnalogOutput = 2,
};

enum tReferenceClockKind : int32_t {
  kReferenceClockOther = 0,
  kReferenceClockPXIClk10 = 1,
  kReferenceClockNone = 2,
};

// The converter mode of the 832x family.
enum tADCMode : int32_t {
  kADCModeHighRate = 0,  // oversampling ratio 128
  kADCModeLowRate = 1,   // 256, up to the model's boundary rate
};

// Named after the DAC word of the model's output timing capabilities.
enum tDACMode : int32_t {
  kDACModeWord64 = 0,
  kDACModeWord32 = 3,
};

// None for a word that has no mode of its own.
constexpr std::optional<tDACMode> dacModeOf(uint32_t capabilityWord) {
  if (capabilityWord == 32) return kDACModeWord32;
  if (capabilityWord == 64) return kDACModeWord64;
  return std::nullopt;
}

// The signal that internal channels measure.
enum tInternalSource : int32_t {
  kInternalSourceGround = 0,       // "_aignd_vs_aignd"
  kInternalSource5VReference = 1,  // "_5Vref_vs_aignd"
  kInternalSourceAO0 = 2,          // "_ao0_vs_ao0neg"
  kInternalSourceAO1 = 3,          // "_ao1_vs_ao1neg"
};

enum tIEPECurrentCode : int32_t {
  kIEPECurrent4mA = 0,
  kIEPECurrent10mA = 1,
  kIEPECurrent2100uA = 2,
  kIEPECurrentNone = 2,  // with the channel's excitation off
};

// Which set of calibration coefficients applies, on the boards that keep two.
enum tCalibrationRateBand : int32_t {
  kCalibrationRateBandNone = 0,
  kCalibrationRateBandLow = 1,  // up to 102400 S/s
  kCalibrationRateBandHigh = 2,
};

// The idle gain code of an output that does not hold its last value.
inline constexpr int32_t kIdleGainCodeMuted = 17;

// When the input controller asks for a data transfer.
enum tTransferMode : int32_t {
  kTransferModeDefault = 0,
  kTransferModeThreshold = 3,  // by the fill level of the onboard memory
};

enum tComparatorCode831x : int32_t {
  kComparator831xBelow = 0,
  kComparator831xAbove = 1,
  kComparator831xInsideWindow = 2,
  kComparator831xOutsideWindow = 3,
  kComparator831xBelowWithHysteresis = 4,
  kComparator831xAboveWithHysteresis = 5,
};

enum tComparatorCode8322 : int32_t {
  kComparator8322Below = 0,
  kComparator8322Above = 1,
  kComparator8322Window = 2,
  kComparator8322AboveWithHysteresis = 3,
  kComparator8322BelowWithHysteresis = 4,
};

}  // namespace nKVSIGR100
