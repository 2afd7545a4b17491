/*
 * Provides the steps that turn a clock request into settings for the board and back into actual
 * attribute values. readClockDemand takes a snapshot of the request, the steps in between fill a
 * plan with oversampling, tuning word and delays, and writeBackClockPlan publishes the result. The
 * delay steps divide by the plan's sample rate and decimation factor, so both must be set before
 * them. tReachableRates gathers candidate rates for the error that is raised when no divisor fits.
 */
#include "kvsigx/clock/clockPlan.h"

#include <cmath>
#include <limits>

#include "kvsigcaps/rateFactors.h"
#include "kvsigr/support/numericConversions.h"
#include "kvsigx/support/attributeErrors.h"

namespace nKVSIGX100 {

using namespace nKVSIGR100;

namespace {

// The largest 32-bit count of microseconds, about 4295 seconds.
constexpr double kLongestDelaySeconds = std::numeric_limits<uint32_t>::max() / 1e6;

// The delays of the converters and filters stay below two seconds at every rate, so they always fit.
uint32_t toDelayWord(double seconds) { return toMicrosecondWord(seconds).value_or(0); }

}  // namespace

tClockDemand readClockDemand(const tClockRequest& request, uint32_t lastTuningWord, tStatus2& status) {
  tClockDemand demand{.sampleRate = request.sampleRate.getValue(status),
                      .decimation = request.decimation,
                      .timebaseSource = request.timebaseSource,
                      .routing = request.routing,
                      .lastTuningWord = lastTuningWord};
  // Left empty unless the user set it, so that a plan can tell a requested timebase from a default
  // one.
  if (request.sampleClockTimebaseRate.isUserSet()) {
    demand.timebaseRate = request.sampleClockTimebaseRate.getValue(status);
  }
  if (!request.syncPulseDelay.isDefault()) demand.syncPulseDelay = request.syncPulseDelay.desiredValue;
  return demand;
}

void writeBackClockPlan(const tClockPlan& plan, const tTimingCaps& timing, const tClockRequest& request,
                        tStatus2& status) {
  if (status.isFatal()) return;
  // Reports what the plan really does: a factor of 1 means no decimation, whatever was requested.
  request.decimation.enabled = plan.decimationFactor > 1;
  request.sampleRate.setActualValue(plan.sampleRate, status);
  request.sampleClockTimebaseRate.setActualValue(timing.timebaseMultiplier * plan.timebaseFrequency, status);
  // A plan without settling data leaves both sync pulse attributes untouched.
  if (!plan.settling) return;
  request.syncPulseMinimumDelay.setActualValue(plan.settling->minimum, status);
  request.syncPulseDelay.setActualValue(plan.settling->effective, status);
}

void refuseRateWithoutDecimation(double rate, const tAITimingCaps& timing, tStatus2& status) {
  // If the model can decimate, the rate is reachable that way and the error says so. Otherwise the
  // rate is simply below the minimum.
  if (timing.maximumDecimation > 1) return raiseRateNeedsDecimation(status, rate);
  raise(status, kStatusValueOutOfRange,
        tAttributeReport()
            .addProperty(kAttributeSampleRate, rate, kTagRejectedValue)
            .addF64Item(kTagMinimumValue, timing.minimumRateWithoutDecimation));
}

void chooseOversampling(tClockPlan& plan, double rate, const tDeviceCaps& caps) {
  plan.lowRateADCMode = isLowConverterRate(rate, caps);
  plan.oversamplingRatio = chooseOversamplingRatio(rate, caps);
}

void tuneDDS(tClockPlan& plan, double timebaseFrequency, const tTimingCaps& timing) {
  // Rounded up, so the board never runs below the requested rate.
  plan.tuningWord = static_cast<uint32_t>(static_cast<int64_t>(std::ceil(timing.tuningFactor * timebaseFrequency)));
  // The frequency becomes the one the board really produces. With a tuning factor of 10, a request
  // of 100.25 gives 1002.5, hence the word 1003 and a frequency of 100.3.
  plan.timebaseFrequency = plan.tuningWord / timing.tuningFactor;
}

bool requireExternalTimebase(const tClockDemand& demand, tStatus2& status) {
  // The conflict names source and rate together; a rate that was not requested appears as 0. An
  // earlier error also makes the result false.
  if (!demand.routing.externalTimebase) {
    raise(status, kStatusUnsupportedTimebaseSource,
          nKVQUOKKA_1_0::tConflictingAttributesStatusDescription()
              .addConflictingAttributeWString(kAttributeSampleClockTimebaseSource, demand.timebaseSource)
              .addConflictingAttributeF64(kAttributeSampleClockTimebaseRate, demand.timebaseRate.value_or(0.0)));
  }
  return status.isNotFatal();
}

void tReachableRates::addIfInBand(double candidate, const tInterval& band, double shown) {
  const tTolerantDouble rate{candidate, tolerance_};
  // The lower end is excluded and the upper one included, so bands that adjoin do not both claim
  // their common border. The list receives `shown`, the number meant for the user, not the
  // candidate that was tested.
  if (rate > band.minimum && rate <= band.maximum) rates_.push_back(shown);
}

void tReachableRates::addIfEqual(double candidate, double rate, double shown) {
  if (tTolerantDouble{candidate, tolerance_} == rate) rates_.push_back(shown);
}

void tReachableRates::raiseUnreachable(double timebaseRate, tStatus2& status) const {
  // If the list could not grow, the memory error is raised instead of an incomplete list of rates.
  if (!checkAllocation(rates_, status)) return;
  raise(status, kStatusNoValidClockDivisor,
        tGenericStatusDescription()
            .addF64ListItem(kTagAcceptedValues, rates_)
            .addPropertyF64ValueItems(kAttributeSampleClockTimebaseRate, timebaseRate));
}

double getSettlingSamples(uint32_t oversamplingRatio, const tOversamplingCaps& caps, tStatus2& status) {
  if (oversamplingRatio == 64) return caps.filterConstants.filterDelayAtFactor64;
  if (oversamplingRatio == 128) return caps.filterConstants.filterDelayAtFactor128;
  if (oversamplingRatio == 256) return caps.filterConstants.filterDelayAtFactor256;
  // Only the three ratios above have a filter delay; any other raises an error and gives 0.
  raise(status, kStatusUnsupportedOversampleFactor);
  return 0.0;
}

tSettlingDelay planSettlingDelay(double minimumSeconds, const tClockDemand& demand, tStatus2& status) {
  if (status.isFatal()) return {};
  const double wanted = demand.syncPulseDelay.value_or(minimumSeconds);
  // The user can lengthen the delay but not shorten it: with a minimum of 0.002 s, a wish for
  // 0.001 gives 0.002, and a wish for 0.005 stays 0.005.
  const double effective = minimumSeconds >= wanted ? minimumSeconds : wanted;
  // No word means that the delay does not fit the register format, and the error then gives the
  // longest possible delay as the upper end.
  if (const std::optional<uint32_t> word = toMicrosecondWord(effective)) return {minimumSeconds, effective, *word};
  raise(status, kStatusValueOutOfRange,
        nKVQUOKKA_1_0::tContinuousRangeErrorDescription<double>(effective, kAttributeSyncPulseDelay, minimumSeconds,
                                                                kLongestDelaySeconds, status));
  return {};
}

uint32_t getFilterDelayWord(std::span<const tFactorDelay> table, uint32_t factor, double sampleRate) {
  for (const tFactorDelay& entry : table) {
    // The table counts in samples at the given rate, so a delay of 34 at 1000 samples per second
    // is 0.034 s.
    if (entry.factor == factor) return toDelayWord(static_cast<double>(entry.delay) / sampleRate);
  }
  return 0;  // A model's table lists every factor that a plan can choose for it.
}

void planInputDelays(tClockPlan& plan, double groupDelay1, double groupDelay2, const tAITimingCaps& timing) {
  // Group delays count samples before decimation, which come faster by the factor. A delay of 32
  // at 1000 samples per second with factor 4 is 32 / 1000 / 4 = 0.008 s. The decimation delay
  // below uses the final rate, without the factor.
  plan.groupDelayWord1 = toDelayWord(groupDelay1 / plan.sampleRate / plan.decimationFactor);
  plan.groupDelayWord2 = toDelayWord(groupDelay2 / plan.sampleRate / plan.decimationFactor);
  plan.decimationDelayWord = getFilterDelayWord(timing.decimationTable, plan.decimationFactor, plan.sampleRate);
}

bool requireClockCaps(const tDeviceCaps* caps, tStatus2& status) {
  // Tested from the outside in, so no null pointer is followed. Output capabilities are not part
  // of the check.
  const bool complete =
      caps && caps->aiCaps && caps->aiCaps->oversampling && caps->timingCaps && caps->timingCaps->aiTiming;
  return require(complete, kStatusNullArgument, status);
}

}  // namespace nKVSIGX100
