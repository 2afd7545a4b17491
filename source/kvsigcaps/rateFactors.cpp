/*
 * Derives oversampling, decimation and interpolation factors and clock dividers from sample rates
 * and a model's limits. Band comparisons go through tTolerantDouble, and filter factors and
 * dividers are reached by repeated doubling.
 */
#include "kvsigcaps/rateFactors.h"

#include "kvsigcaps/tTolerantDouble.h"

namespace nKVSIGR100 {
namespace {

// The fastest rates at which the two filters take part.
constexpr double kHighestDecimatedRate = 25600.0;
constexpr double kHighestInterpolatedRate = 102400.0;
constexpr uint32_t kLargestInterpolation = 128;

// Each doubling halves the rate limit. For decimation, 25600 gives 2 and 6400 gives 8, if the
// largest factor allows it. That factor should be a power of two, since doubling would overshoot
// any other.
uint32_t chooseFactor(const tTolerantDouble& rate, double highestFilteredRate, uint32_t largestFactor) {
  uint32_t factor = 1;
  while (factor < largestFactor && rate <= highestFilteredRate / factor) factor *= 2;
  return factor;
}

}  // namespace

bool isLowConverterRate(double rate, const tDeviceCaps& caps) {
  return tTolerantDouble{rate, caps.timingCaps->rateTolerance} <= caps.aiCaps->oversampling->boundaryRate;
}

uint32_t chooseOversamplingRatio(double rate, const tDeviceCaps& caps) {
  const tOversamplingCaps& bands = *caps.aiCaps->oversampling;
  if (isLowConverterRate(rate, caps)) return bands.lowRateFactor;
  const bool isMidRate = bands.midRateLimit == kUpToMaximumRate ||
                         tTolerantDouble{rate, caps.timingCaps->rateTolerance} <= bands.midRateLimit;
  return isMidRate ? bands.midRateFactor : bands.highRateFactor;
}

uint32_t chooseDecimation(double rate, bool enabled, const tTimingCaps& timing) {
  if (!enabled) return 1;
  return chooseFactor({rate, timing.rateTolerance}, kHighestDecimatedRate, timing.aiTiming->maximumDecimation);
}

uint32_t chooseInterpolation(double rate, const tTimingCaps& timing) {
  return chooseFactor({rate, timing.rateTolerance}, kHighestInterpolatedRate, kLargestInterpolation);
}

uint32_t fitDivider(double ideal, uint32_t smallest, uint32_t largest) {
  // It must not be 0, or doubling would never end. From 1 up to 32, an ideal of 5.7 gives 4 and
  // 7.5 gives 8.
  uint32_t divider = smallest;
  while (2.0 * divider <= largest && 2.0 * divider <= ideal + 0.5) divider *= 2;
  return divider;
}

}  // namespace nKVSIGR100
