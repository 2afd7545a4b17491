#pragma once

#include <cstdint>
#include <span>

#include "kvcore.h"
#include "kvsigcaps/clockChain.h"
#include "kvsigcaps/tInterval.h"

namespace nKVSIGR100 {

// The timing of a model's analog output. Rates are in samples per second.
struct tAOTimingCaps {
  uint32_t maximumSampleCount = 0;  // Per channel; the count that a continuous generation is given.
  uint32_t minimumSampleCount = 2;  // Not read.
  // The default rate, and the rate before any has been planned.
  double initialRate = 0.0;
  double minimumRate = 0.0;
  double maximumRate = 0.0;
  double minimumRateB = 0.0;  // Equals minimumRate; not read.
  tClockDividerCaps clockDivider{};
  // Converter clocks for each sample that leaves the interpolation filter.
  uint32_t dacOversamplingRatio = 0;
  // Selects the DAC mode (see tDACMode).
  uint32_t dacCapabilityWord = 0;
  uint32_t timingWordA = 1;  // Not read.
  uint32_t timingWordB = 1;  // Not read.
  // The largest interpolation factor.
  uint32_t maximumInterpolation = 1;
  // In falling order of factor, from maximumInterpolation to 1.
  std::span<const tFactorDelay> interpolationTable{};
  const char* aoTimingRangeInitializer = nullptr;  // Class name.
  // The output may be limited to discreteRates.
  bool discreteRateFlag = false;
  // In rising order; empty without discreteRateFlag.
  std::span<const double> discreteRates{};
  // How far a requested rate may lie from a listed one.
  double discreteRateTolerance = 0.0;
};

// The band of output rates that an interpolation factor serves; a factor that the model lacks gets the band of
// factor 1. When the status is fatal the answer is {102400, 204800} for every model. Raises nothing.
tInterval getRateRangeForFactor(const tAOTimingCaps& timing, uint32_t factor, tStatus2& status);

}  // namespace nKVSIGR100
