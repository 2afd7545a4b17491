/*
 * Plans the clocks of an input chain without a divider, where the sample rate is simply the
 * timebase over the oversampling ratio times the decimation factor. planClocks8322 settles
 * decimation and checks the rate, then chooses the ratio, and planTimebase either tunes the DDS or
 * takes the task's timebase. planDelays comes last because it reads the factors in the plan, and
 * it does nothing once the status is fatal.
 */
#include "kvsigx/clock/clockPlan8322.h"

#include <cmath>

#include "kvsigcaps/rateFactors.h"
#include "kvsigx/support/attributeErrors.h"

namespace nKVSIGX100 {

using namespace nKVSIGR100;

namespace {

// The settling time is reckoned at this clock, whatever the timebase is.
constexpr double kSettlingClockHz = 4.096e6;
constexpr double kSnapDistance = 5e-5;

// Keeps a rate that rounding pushed just past a limit from reading as out of range.
double snapToLimits(double rate, const tAITimingCaps& limits) {
  // With a minimum of 1000, a rate of 999.99996 becomes 1000, while 999.9999 is too far off and
  // stays as it is.
  if (rate < limits.minimumRate && limits.minimumRate - rate < kSnapDistance) return limits.minimumRate;
  if (rate > limits.maximumRate && rate - limits.maximumRate < kSnapDistance) return limits.maximumRate;
  return rate;
}

bool mayDecimate(const tClockDemand& demand, const tAITimingCaps& timing) {
  // The source device's word counts only while the timebase is routed in; a value of 1 then
  // overrules a decimation that the task enabled.
  const bool sourceCannotDecimate = demand.routing.externalTimebase && demand.routing.sourceDeviceAITimingWord == 1;
  return demand.decimation.enabled && timing.maximumDecimation > 1 && !sourceCannotDecimate;
}

void checkRate(double rate, bool decimate, const tAITimingCaps& timing, tStatus2& status) {
  // NaN needs its own test, since it compares false with everything and would pass the one below.
  if (std::isnan(rate)) {
    raise(status, kStatusValueOutOfRange,
          tAttributeReport().addProperty(kAttributeSampleRate, rate, kTagRejectedValue));
  } else if (rate < timing.minimumRateWithoutDecimation && !decimate) {
    refuseRateWithoutDecimation(rate, timing, status);
  }
}

void reportUnreachableRate(double timebaseRate, const tDeviceCaps& caps, tStatus2& status) {
  const tOversamplingCaps& oversampling = *caps.aiCaps->oversampling;
  const tAITimingCaps& timing = *caps.timingCaps->aiTiming;
  tReachableRates rates(caps.timingCaps->rateTolerance);
  for (uint32_t ratio = oversampling.minimumFactor; ratio <= oversampling.maximumFactor; ratio *= 2) {
    const double rate = timebaseRate / ratio;
    rates.addIfInBand(rate, timing.getAITimingPair(&oversampling, ratio, status), rate);
    if (ratio == oversampling.lowRateFactor) rates.addIfEqual(rate, timing.minimumRateWithoutDecimation, rate);
  }
  rates.raiseUnreachable(timebaseRate, status);
}

void planTimebase(tClockPlan& plan, const tDeviceCaps& caps, const tClockDemand& demand, tStatus2& status) {
  const tTimingCaps& timing = *caps.timingCaps;
  // A factor of 2 and a ratio of 128 make 256 ticks, so 48000 samples per second need a timebase
  // of 12.288 MHz.
  const uint32_t ticksPerSample = plan.decimationFactor * plan.oversamplingRatio;
  if (demand.timebaseRate) {
    if (!requireExternalTimebase(demand, status)) return;
    plan.timebaseFrequency = *demand.timebaseRate;
  } else {
    tuneDDS(plan, demand.sampleRate * ticksPerSample, timing);
  }
  plan.sampleRate = snapToLimits(plan.timebaseFrequency / ticksPerSample, *timing.aiTiming);

  // Only a given timebase can fail here. With the DDS, the rate that its word gives is accepted as
  // the actual one.
  if (demand.timebaseRate && tTolerantDouble{plan.sampleRate, timing.rateTolerance} != demand.sampleRate) {
    reportUnreachableRate(plan.timebaseFrequency, caps, status);
  }
}

void planDelays(tClockPlan& plan, const tDeviceCaps& caps, const tClockDemand& demand, tStatus2& status) {
  if (status.isFatal()) return;
  const tOversamplingCaps& oversampling = *caps.aiCaps->oversampling;
  planInputDelays(plan, std::ceil(oversampling.filterConstants.groupDelay1), oversampling.filterConstants.groupDelay2,
                  *caps.timingCaps->aiTiming);

  // The decimation factor cancels out below: a ratio of 64 and a factor of 2 give 32000, and 64
  // samples then take 1 ms.
  const double settlingRate = kSettlingClockHz / (plan.oversamplingRatio * plan.decimationFactor);
  const double samples = getSettlingSamples(plan.oversamplingRatio, oversampling, status);
  plan.settling = planSettlingDelay(samples / settlingRate / plan.decimationFactor, demand, status);
}

}  // namespace

tClockPlan planClocks8322(const tDeviceCaps& caps, const tClockDemand& demand, tStatus2& status) {
  const tTimingCaps& timing = *caps.timingCaps;
  const bool decimate = mayDecimate(demand, *timing.aiTiming);
  checkRate(demand.sampleRate, decimate, *timing.aiTiming, status);
  if (status.isFatal()) return {};

  tClockPlan plan{.tuningWord = demand.lastTuningWord,
                  .decimationFactor = chooseDecimation(demand.sampleRate, decimate, timing)};
  chooseOversampling(plan, demand.sampleRate, caps);
  planTimebase(plan, caps, demand, status);
  planDelays(plan, caps, demand, status);
  return plan;
}

}  // namespace nKVSIGX100
