#pragma once

#include <cstdint>
#include <span>

namespace nKVSIGR100 {

// The input filter's delay at every sample rate up to a limit.
struct tRateDelay {
  double rateLimit;  // Samples per second.
  double delay;      // Sample periods.
};

// The converter's delays, in sample periods.
struct tFilterConstants {
  double filterDelayAtFactor64;  // Also the settling length that the 831x calibrator waits for.
  double filterDelayAtFactor128;
  double filterDelayAtFactor256;
  double groupDelay1;
  double groupDelay2;
};

// As midRateLimit: the middle band reaches up to the maximum rate of the model's tAITimingCaps.
inline constexpr double kUpToMaximumRate = -1.0;

// How the input converter's oversampling factor (or ratio) follows the sample rate. Rates are in samples per second.
struct tOversamplingCaps {
  uint32_t resolutionBits = 24;
  tFilterConstants filterConstants{};
  // Upper end of the band of midRateFactor, or kUpToMaximumRate.
  double midRateLimit = 0.0;
  // Upper end of the band of lowRateFactor.
  double boundaryRate = 0.0;
  uint32_t lowRateFactor = 0;   // Up to boundaryRate.
  uint32_t midRateFactor = 0;   // From there up to midRateLimit.
  uint32_t highRateFactor = 0;  // Above midRateLimit; 0 where there is no such band.
  uint32_t factorWord = 0;      // Equals minimumFactor; not read.
  uint32_t maximumFactor = 0;   // The largest ratio.
  uint32_t minimumFactor = 0;   // The smallest ratio.
  double delayConstant = 0.0;   // Not read.
  uint32_t delayCount = 0;      // Not read.
  // In rising order of rate.
  std::span<const tRateDelay> delaysWithLowRateDecimation{};
  // In rising order of rate.
  std::span<const tRateDelay> delaysWithoutLowRateDecimation{};
};

}  // namespace nKVSIGR100
