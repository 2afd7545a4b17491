#include "kvsigr/runtime/chainClocks.h"

#include <cmath>

#include "kvsigcaps/rateFactors.h"
#include "kvsigcaps/tTolerantDouble.h"
#include "kvsigr/support/numericConversions.h"

namespace nKVSIGR100 {
namespace {

constexpr uint32_t kSmallestInputMultiplier = 2;
constexpr uint32_t kSmallestOutputMultiplier = 1;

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
  if (status.isNotFatal()) plan.timebaseHz = clockHz;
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
  arbitrator.setTickCounts(timebaseHz);
}

tChainClock831x planInputClock831x(const tDeviceCaps& caps, double sampleRate, tStatus2& status) {
  const tTimingCaps& timing = *caps.timingCaps;
  return withTimebase({.sampleRate = sampleRate,
                       .oversamplingRatio = chooseOversamplingRatio(sampleRate, caps),
                       .maximumMultiplier = timing.aiTiming->clockDivider.maximum},
                      timing, kSmallestInputMultiplier, status);
}

tChainClock831x planOutputClock831x(const tDeviceCaps& caps, double sampleRate, tStatus2& status) {
  const tTimingCaps& timing = *caps.timingCaps;
  return withTimebase({.sampleRate = sampleRate,
                       .oversamplingRatio = timing.aoTiming->dacOversamplingRatio,
                       .interpolationFactor = chooseInterpolation(sampleRate, timing),
                       .maximumMultiplier = timing.aoTiming->clockDivider.maximum},
                      timing, kSmallestOutputMultiplier, status);
}

uint32_t tuningWordFor(const tTimingCaps& timing, double clockHz, tStatus2& status) {
  return convertF64ToU32(std::ceil(timing.tuningFactor * clockHz), status);
}

uint32_t delayWordFor(double seconds, tStatus2& status) {
  const auto word = toMicrosecondWord(seconds);
  require(word.has_value(), kStatusNotAvailable, status);
  return word.value_or(0);
}

}  // namespace nKVSIGR100
