#include "kvsigr/runtime/chainClocks.h"

#include <cmath>

#include "kvsigcaps/tTolerantDouble.h"
#include "kvsigr/support/numericConversions.h"

namespace nKVSIGR100 {
namespace {

constexpr uint32_t kSmallestInputMultiplier = 2;
constexpr uint32_t kSmallestOutputMultiplier = 1;

// Each band of output rates ends at twice the rate of the one below, and interpolates half as much.
constexpr double kLowestOutputBandLimit = 1600.0;
constexpr uint32_t kLowestOutputBandFactor = 128;

uint32_t selectOversamplingRatio(const tOversamplingCaps& oversampling, const tTolerantDouble& rate) {
  if (rate <= oversampling.boundaryRate) return oversampling.lowRateFactor;
  return rate <= oversampling.midRateLimit ? oversampling.midRateFactor : oversampling.highRateFactor;
}

uint32_t selectRateBand(const tTolerantDouble& rate) {
  uint32_t factor = kLowestOutputBandFactor;
  for (double limit = kLowestOutputBandLimit; factor > 1 && rate > limit; limit *= 2) factor /= 2;
  return factor;
}

// The largest power of two up to `limit` that keeps the clock within the board's maximum; at least `smallest`.
uint32_t selectClockMultiplier(const tTimingCaps& timing, double converterHz, uint32_t smallest, uint32_t limit) {
  const auto fits = [&](uint32_t multiplier) {
    return multiplier <= limit &&
           tTolerantDouble{multiplier * converterHz, timing.rateTolerance} <= timing.maximumClock;
  };
  uint32_t multiplier = smallest;
  while (fits(2 * multiplier)) multiplier *= 2;
  return multiplier;
}

// Completes a plan that has its rate, ratio, factor and limit.
tChainClock831x withTimebase(tChainClock831x plan, const tTimingCaps& timing, uint32_t smallestMultiplier,
                             tStatus2& status) {
  const double converterHz = plan.oversamplingRatio * plan.sampleRate * plan.interpolationFactor;
  plan.multiplier = selectClockMultiplier(timing, converterHz, smallestMultiplier, plan.maximumMultiplier);
  const double clockHz = plan.multiplier * converterHz;
  plan.tuningWord = tuningWordFor(timing, clockHz, status);
  plan.ticksPer1250ns = convertF64ToU32(clockHz / 1.6e6 + 0.5, status) * 2;
  plan.ticksPerMicrosecond = convertF64ToU32(clockHz / 4e6 + 0.5, status) * 4;
  return plan;
}

}  // namespace

void tChainClock831x::applyTo(tAIAOTimingArbitrator831xSettings& arbitrator) const {
  arbitrator.sampleRate = sampleRate;
  arbitrator.oversamplingRatio = oversamplingRatio;
  arbitrator.interpolationFactor = interpolationFactor;
  arbitrator.clockDivider = multiplier;
  arbitrator.maximumClockDivider = maximumMultiplier;
  arbitrator.tuningWord = tuningWord;
  arbitrator.ticksPer1250ns = ticksPer1250ns;
  arbitrator.ticksPerMicrosecond = ticksPerMicrosecond;
}

tChainClock831x planInputClock831x(const tDeviceCaps& caps, double sampleRate, tStatus2& status) {
  const tTimingCaps& timing = *caps.timingCaps;
  return withTimebase(
      {.sampleRate = sampleRate,
       .oversamplingRatio = selectOversamplingRatio(*caps.aiCaps->oversampling, {sampleRate, timing.rateTolerance}),
       .maximumMultiplier = timing.aiTiming->clockDivider.maximum},
      timing, kSmallestInputMultiplier, status);
}

tChainClock831x planOutputClock831x(const tDeviceCaps& caps, double sampleRate, tStatus2& status) {
  const tTimingCaps& timing = *caps.timingCaps;
  return withTimebase({.sampleRate = sampleRate,
                       .oversamplingRatio = timing.aoTiming->dacOversamplingRatio,
                       .interpolationFactor = selectRateBand({sampleRate, timing.rateTolerance}),
                       .maximumMultiplier = timing.aoTiming->clockDivider.maximum},
                      timing, kSmallestOutputMultiplier, status);
}

uint32_t tuningWordFor(const tTimingCaps& timing, double clockHz, tStatus2& status) {
  return convertF64ToU32(std::ceil(timing.tuningFactor * clockHz), status);
}

uint32_t delayWordFor(double seconds, tStatus2& status) { return convertF64ToU32(seconds * 1e6 + 0.5, status); }

}  // namespace nKVSIGR100
