/*
 * Plans the clock chain of one input or output task and returns it as a value. The caller settles
 * the rate first with checkSampleRateRange or chooseDiscreteRate. A plan function then fixes the
 * oversampling ratio and filter factor and takes one of two branches: the onboard one picks a
 * division and tunes the DDS, the external one fits a divider to the task's timebase and lists the
 * reachable rates if that fails. Delays come last, because they are worked out from the rate,
 * divider and timebase that the branch left in the plan. Errors travel in the status, and a fatal
 * one ahead of the delays gives an empty plan.
 */
#include "kvsigx/clock/clockPlan831x.h"

#include <algorithm>
#include <cmath>

#include "kvsigcaps/rateFactors.h"
#include "kvsigx/support/attributeErrors.h"

namespace nKVSIGX100 {

using namespace nKVSIGR100;

namespace {

// The settling time is reckoned at this clock, unless the converter is known to run on the planned timebase meanwhile.
constexpr double kSettlingClockHz = 8192000.0;
// What the reset of an input converter adds to its settling time.
constexpr double kResetTimebaseTicks = 8.5;
constexpr double kResetSeconds = 2.532e-5;
constexpr double kResetSamples = 0.5;

// Below this rate an 834x slows its timebase instead of dividing it further.
constexpr double kSlowTimebaseRate834x = 200.0;

constexpr double kReportedRateStep = 0.0001;

// Rounds down, so 1234.56789 is listed as 1234.5678.
double cutForReport(double rate) { return std::floor(rate / kReportedRateStep) * kReportedRateStep; }

// The largest power of two by which the timebase can exceed the converter's clock, and at least 1. Only on the USB
// models may the timebase reach the maximum clock itself.
uint32_t chooseDivider(double converterClock, const tDeviceCaps& caps) {
  // The strict comparison in the loop makes the two limits differ only at a whole headroom. With a
  // headroom of exactly 8, ceil gives 8 and the loop stops at 4, while floor plus 1 gives 9 and
  // lets it reach 8. With 8.5 both limits are 9 and the divider is 8.
  const double headroom = caps.timingCaps->maximumClock / converterClock;
  const double limit = caps.isUSB() ? std::floor(headroom) + 1 : std::ceil(headroom);
  uint32_t divider = 1;
  while (2.0 * divider < limit) divider *= 2;
  return divider;
}

uint32_t chooseExternalDivider(double timebaseRate, double converterClock, const tClockDividerCaps& dividers) {
  return fitDivider(timebaseRate / converterClock, dividers.minimum, dividers.maximum);
}

// Tunes the DDS, and sets the rate that its word gives through the chain.
void useOnboardTimebase(tClockPlan& plan, double timebaseFrequency, uint32_t filterFactor, const tTimingCaps& timing) {
  // The tuning has to come first: it replaces the wanted timebase with the one that the word
  // really gives, and the sample rate must follow from that one. The multiplier is applied here
  // because timebaseFrequency is kept ahead of it.
  tuneDDS(plan, timebaseFrequency, timing);
  plan.sampleRate =
      plan.timebaseFrequency / (plan.clockDivider * plan.oversamplingRatio * filterFactor) * timing.timebaseMultiplier;
}

// Fits the divider to the task's timebase. False when the rate that this gives is not the one asked for.
bool useExternalTimebase(tClockPlan& plan, const tClockDemand& demand, uint32_t filterFactor,
                         const tClockDividerCaps& dividers, double tolerance) {
  plan.timebaseFrequency = demand.timebaseRate.value_or(0.0);
  const double converterClock = plan.oversamplingRatio * demand.sampleRate * filterFactor;
  // A fitted divider need not hit the rate, so the rate is worked out again from it and compared
  // within the tolerance. For example, 12.8 MHz with a divider of 4, a ratio of 64 and a filter
  // factor of 1 gives 50000. Unlike the onboard path, no timebase multiplier enters.
  plan.clockDivider = chooseExternalDivider(plan.timebaseFrequency, converterClock, dividers);
  plan.sampleRate = plan.timebaseFrequency / (plan.clockDivider * plan.oversamplingRatio * filterFactor);
  return tTolerantDouble{plan.sampleRate, tolerance} == demand.sampleRate;
}

bool acceptExternalTimebase(const tDeviceCaps& caps, const tClockDemand& demand, tStatus2& status) {
  if (!caps.isUSB()) return requireExternalTimebase(demand, status);
  raiseForProperty(status, kStatusExternalTimebaseNotAllowed, kTagProperty, kAttributeSampleClockTimebaseRate);
  return false;
}

// Offers what each divider makes of `undividedRate`. `lowestRate` goes with the lowest band only.
void offerDividedRates(tReachableRates& rates, double undividedRate, const tClockDividerCaps& dividers,
                       const tInterval& band, std::optional<double> lowestRate) {
  // Doubling tries only the minimum times powers of two: limits of 1 and 8 give 1, 2, 4 and 8.
  for (uint32_t divider = dividers.minimum; divider <= dividers.maximum; divider *= 2) {
    const double rate = undividedRate / divider;
    rates.addIfInBand(rate, band, cutForReport(rate));
    if (lowestRate) rates.addIfEqual(rate, *lowestRate, cutForReport(rate));
  }
}

// An 834x decimates a low rate of its own accord, unless the user has forbidden it.
bool decideDecimation(const tDeviceCaps& caps, const tClockDemand& demand, tStatus2& status) {
  const tAITimingCaps& timing = *caps.timingCaps->aiTiming;
  if (demand.decimation.enabled || demand.sampleRate >= timing.minimumRateWithoutDecimation) {
    return demand.decimation.enabled;
  }
  // Reached only with decimation off and a rate below the limit. An 834x whose user made no choice
  // switches it on here; in the other cases the rate is refused.
  if (caps.family == kFamily834x && !demand.decimation.userSet) return true;
  refuseRateWithoutDecimation(demand.sampleRate, timing, status);
  return false;
}

void planOnboardInput(tClockPlan& plan, const tDeviceCaps& caps, double rate, tStatus2& status) {
  const tTimingCaps& timing = *caps.timingCaps;
  const tClockDividerCaps& dividers = timing.aiTiming->clockDivider;
  const double converterClock = plan.oversamplingRatio * rate * plan.decimationFactor;
  plan.clockDivider = std::max<uint32_t>(chooseDivider(converterClock, caps), dividers.minimum);
  // The upper limit grows with the decimation factor: with a maximum of 32 and a factor of 2, a
  // divider of 64 still passes.
  if (!require(plan.clockDivider <= dividers.maximum * plan.decimationFactor, kStatusUnsupportedSelector, status))
    return;

  // Must stay ahead of the tuning, since the timebase is the divider times the converter clock and
  // a smaller divider is what slows it. The check above has judged the divider that was chosen
  // first.
  if (caps.family == kFamily834x && rate < kSlowTimebaseRate834x) plan.clockDivider = dividers.minimum;
  useOnboardTimebase(plan, plan.clockDivider * converterClock / timing.timebaseMultiplier, plan.decimationFactor,
                     timing);
}

void planExternalInput(tClockPlan& plan, const tDeviceCaps& caps, const tClockDemand& demand, tStatus2& status) {
  if (!acceptExternalTimebase(caps, demand, status)) return;
  const tAITimingCaps& timing = *caps.timingCaps->aiTiming;
  const double tolerance = caps.timingCaps->rateTolerance;
  // All that follows serves the error only. It goes through each ratio with its own rate band, not
  // just the planned one, but keeps the planned decimation factor.
  if (useExternalTimebase(plan, demand, plan.decimationFactor, timing.clockDivider, tolerance)) return;

  const tOversamplingCaps& oversampling = *caps.aiCaps->oversampling;
  tReachableRates rates(tolerance);
  for (uint32_t ratio = oversampling.minimumFactor; ratio <= oversampling.maximumFactor; ratio *= 2) {
    offerDividedRates(rates, plan.timebaseFrequency / (ratio * plan.decimationFactor), timing.clockDivider,
                      timing.getAITimingPair(&oversampling, ratio, status),
                      ratio == oversampling.lowRateFactor ? std::optional(timing.minimumRate) : std::nullopt);
  }
  rates.raiseUnreachable(plan.timebaseFrequency, status);
}

double getInputSettlingSeconds(const tClockPlan& plan, const tDeviceCaps& caps, bool followsReferenceClock,
                               tStatus2& status) {
  const bool settlesOnTimebase = followsReferenceClock || caps.family == kFamily834x;
  // The fixed clock replaces the timebase only in the settling part; the first reset term below
  // always uses the planned timebase.
  const double clock = settlesOnTimebase ? plan.timebaseFrequency : kSettlingClockHz;
  const double rate = clock / (plan.clockDivider * plan.oversamplingRatio * plan.decimationFactor);
  const double samples = getSettlingSamples(plan.oversamplingRatio, *caps.aiCaps->oversampling, status);
  const double reset = kResetTimebaseTicks / plan.timebaseFrequency + kResetSeconds + kResetSamples / rate;
  // The rate already contains the decimation factor, so dividing by it again counts the settling
  // in periods ahead of the filter. At 8192000 Hz with a divider of 1, a ratio of 64 and a factor
  // of 2 the rate is 64000, and 64 samples take 0.5 ms, not 1 ms. The half sample of the reset is
  // a period after the filter.
  return samples / rate / plan.decimationFactor + reset;
}

// On its own timebase an output leaves all of the division to the interpolation filter.
void planOnboardOutput(tClockPlan& plan, const tDeviceCaps& caps, double rate, tStatus2& status) {
  const tTimingCaps& timing = *caps.timingCaps;
  const double converterClock = plan.oversamplingRatio * rate;
  const uint32_t factor = chooseDivider(converterClock, caps);
  if (!require(factor <= timing.aoTiming->clockDivider.maximum, kStatusUnsupportedSelector, status)) return;
  // clockDivider keeps its default of 1, so the factor is not divided out twice when the sample
  // rate is worked out.
  plan.interpolationFactor = factor;
  useOnboardTimebase(plan, factor * converterClock / timing.timebaseMultiplier, factor, timing);
}

void planExternalOutput(tClockPlan& plan, const tDeviceCaps& caps, const tClockDemand& demand, tStatus2& status) {
  if (!acceptExternalTimebase(caps, demand, status)) return;
  const tAOTimingCaps& timing = *caps.timingCaps->aoTiming;
  const double tolerance = caps.timingCaps->rateTolerance;
  // An output does not decimate, but the arbitrator is told what an input at this rate would do.
  plan.decimationFactor = chooseDecimation(demand.sampleRate, demand.decimation.enabled, *caps.timingCaps);
  plan.interpolationFactor = chooseInterpolation(demand.sampleRate, *caps.timingCaps);
  if (useExternalTimebase(plan, demand, plan.interpolationFactor, timing.clockDivider, tolerance)) return;

  tReachableRates rates(tolerance);
  // Each interpolation factor has its own rate band. The lowest rate is offered with the largest
  // factor, which serves the bottom of the range.
  for (uint32_t factor = 1; factor <= timing.maximumInterpolation; factor *= 2) {
    offerDividedRates(rates, plan.timebaseFrequency / (factor * plan.oversamplingRatio), timing.clockDivider,
                      getRateRangeForFactor(timing, factor, status),
                      factor == timing.maximumInterpolation ? std::optional(timing.minimumRate) : std::nullopt);
  }
  rates.raiseUnreachable(plan.timebaseFrequency, status);
}

}  // namespace

double checkSampleRateRange(double desired, const tInterval& limits, double tolerance, tStatus2& status) {
  const tTolerantDouble rate{desired, tolerance};
  // The tolerant comparison admits a rate slightly outside, and the clamp then moves it onto the
  // limit, so planning starts from a rate within the limits.
  if (rate >= limits.minimum && rate <= limits.maximum) return std::clamp(desired, limits.minimum, limits.maximum);
  raise(status, kStatusValueOutOfRange,
        tAttributeReport()
            .addProperty(kAttributeSampleRate, desired, kTagRejectedValue)
            .addF64Item(kTagLowerRateLimit, limits.minimum)
            .addF64Item(kTagUpperRateLimit, limits.maximum));
  return desired;
}

double chooseDiscreteRate(double desired, const tAOTimingCaps& timing, tStatus2& status) {
  for (const double listed : timing.discreteRates) {
    // The first match wins, and the listed value is returned instead of the desired one: with a
    // tolerance of 0.5, 44100.4 becomes 44100. NaN matches nothing and ends in the error, as does
    // an empty list.
    if (std::abs(listed - desired) <= timing.discreteRateTolerance) return listed;
  }
  raise(status, kStatusValueOutOfRange,
        nKVQUOKKA_1_0::tDiscreteRangeErrorDescription<double>(desired, kAttributeSampleRate, timing.discreteRates,
                                                              status));
  return desired;
}

tClockPlan planInputClocks831x(const tDeviceCaps& caps, const tClockDemand& demand, bool followsReferenceClock,
                               tStatus2& status) {
  const bool decimate = decideDecimation(caps, demand, status);
  if (status.isFatal()) return {};

  tClockPlan plan{.tuningWord = demand.lastTuningWord,
                  .decimationFactor = chooseDecimation(demand.sampleRate, decimate, *caps.timingCaps)};
  // Needed before either branch, because both multiply the rate by this ratio to get the
  // converter's clock.
  chooseOversampling(plan, demand.sampleRate, caps);
  if (demand.timebaseRate) {
    planExternalInput(plan, caps, demand, status);
  } else {
    planOnboardInput(plan, caps, demand.sampleRate, status);
  }
  if (status.isFatal()) return {};

  const tFilterConstants& constants = caps.aiCaps->oversampling->filterConstants;
  planInputDelays(plan, constants.groupDelay1, constants.groupDelay2, *caps.timingCaps->aiTiming);
  if (!caps.isUSB()) {
    plan.settling =
        planSettlingDelay(getInputSettlingSeconds(plan, caps, followsReferenceClock, status), demand, status);
  }
  return plan;
}

tClockPlan planOutputClocks831x(const tDeviceCaps& caps, const tClockDemand& demand, tStatus2& status) {
  if (status.isFatal()) return {};
  const tAOTimingCaps& timing = *caps.timingCaps->aoTiming;
  tClockPlan plan{.tuningWord = demand.lastTuningWord, .oversamplingRatio = timing.dacOversamplingRatio};
  if (demand.timebaseRate) {
    planExternalOutput(plan, caps, demand, status);
  } else {
    planOnboardOutput(plan, caps, demand.sampleRate, status);
  }
  if (status.isFatal()) return {};

  plan.decimationDelayWord = getFilterDelayWord(timing.interpolationTable, plan.interpolationFactor, plan.sampleRate);
  if (!caps.isUSB()) {
    // Outputs use the fixed clock for every family and timebase, unlike inputs. With an
    // interpolation of 4, a divider of 1 and a ratio of 128 the rate is 16000, so a delay constant
    // of 32 would give 2 ms.
    const double rate = kSettlingClockHz / (plan.interpolationFactor * plan.clockDivider * plan.oversamplingRatio);
    plan.settling = planSettlingDelay(caps.aoCaps->dacDelayConstant / rate, demand, status);
  }
  return plan;
}

}  // namespace nKVSIGX100
