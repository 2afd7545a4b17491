/*
 * Finds the divider that gives a task its sample rate from a DDS word it did not choose, or the
 * rates it could have instead. dividerForRunningWord checks the operands, lets the input or output
 * branch pick a divider, and compares the rate that this divider makes with the requested one. On
 * a mismatch it walks the possible dividers and puts the reachable rates into the error. tTimebase
 * carries the running word and the timing record through these steps; nothing is kept between
 * calls.
 */
#include "kvsigr/arbitration/sharedTimebase.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "kvacqfu/attributeIDs.h"
#include "kvacqfu/attributeValues.h"
#include "kvsigcaps/rateFactors.h"
#include "kvsigcaps/tTolerantDouble.h"
#include "kvsigr/support/statusDescriptions.h"

namespace nKVSIGR100 {
namespace {

using tPlan = tAIAOTimingArbitrator831xSettings;
using tRates = tVector<double>;

constexpr uint32_t kSmallestInputDivider = 2;
constexpr uint32_t kSmallestOutputDivider = 1;
constexpr uint32_t kOversamplingAtHalvedWord = 256;
constexpr uint32_t kOversamplingOfMinimumRate = 256;
constexpr double kOutputRateTolerance = 0.1;  // S/s

// The timebase that a DDS word makes. The two quotients round differently, and the multiplied word wraps at 32 bits.
struct tTimebase {
  const tTimingCaps& timing;
  uint32_t word;

  // Gives a divider when the divisor is rate times clocks per sample, and a rate when it is clocks
  // per sample alone.
  double multipliedOver(double divisor) const {
    return (timing.timebaseMultiplier * word) / (timing.tuningFactor * divisor);
  }
  double rateAt(double ticksPerSample) const {
    return word / (timing.tuningFactor * ticksPerSample) * timing.timebaseMultiplier;
  }
};

// The ideal divider shrinks with the word: a plan of word 2000 and divider 8 needs divider 4 on a
// running word of 1000. The rate is worked out again from the fitted divider, so that the caller
// can see how good the fit is.
tDividerChoice chooseInputDivider(const tDeviceCaps& caps, const tPlan& plan, const tTimebase& timebase,
                                  tStatus2& status) {
  // Integer division, so 2001 over 1000 counts as halved too. With a planned ratio of 512, the
  // halved word and the ratio of 256 cancel out and the ideal divider stays as planned.
  const bool halved = caps.family == kFamily830x && plan.tuningWord / timebase.word == 2;
  const double oversampling = halved ? kOversamplingAtHalvedWord : plan.oversamplingRatio;
  const double clocksPerSample = oversampling * plan.decimationFactor;
  if (!require(clocksPerSample > 0, kStatusInvalidInternalArgument, status)) return {};

  const uint32_t divider = fitDivider(timebase.multipliedOver(plan.sampleRate * clocksPerSample), kSmallestInputDivider,
                                      timebase.timing.aiTiming->clockDivider.maximum);
  return {.divider = divider, .sampleRate = timebase.rateAt(divider * clocksPerSample), .halvedWord = halved};
}

tDividerChoice chooseOutputDivider(const tDeviceCaps& caps, const tPlan& plan, const tTimebase& timebase,
                                   tStatus2& status) {
  // Without a divider the result stands for the interpolation factor itself, which must then not
  // be counted in the clocks as well.
  const double interpolation = hasOutputDivider(caps) ? plan.interpolationFactor : 1;
  const double clocksPerSample = plan.oversamplingRatio * interpolation;
  if (!require(clocksPerSample > 0, kStatusInvalidInternalArgument, status)) return {};

  // Doubling widens the search range to twice the maximum. A fit of 8 is returned as 4 with the
  // flag set, while the rate is still worked out from 8.
  const bool doubled = plan.discreteRatesOnly && timebase.word != plan.tuningWord;
  const uint32_t doubling = doubled ? 2 : 1;
  const uint32_t divider =
      fitDivider(timebase.multipliedOver(plan.sampleRate * clocksPerSample), kSmallestOutputDivider,
                 doubling * timebase.timing.aoTiming->clockDivider.maximum);
  return {.divider = divider / doubling,
          .sampleRate = timebase.rateAt(divider * clocksPerSample),
          .doubledDivider = doubled};
}

// In order of discovery, which is from the fastest down.
tRates reachableInputRates(const tDeviceCaps& caps, const tPlan& plan, const tTimebase& timebase, tStatus2& status) {
  const tOversamplingCaps& oversampling = *caps.aiCaps->oversampling;
  const tAITimingCaps& input = *timebase.timing.aiTiming;
  tRates rates;
  for (uint32_t ratio = oversampling.minimumFactor; ratio <= oversampling.maximumFactor; ratio *= 2) {
    const tInterval band = input.getAITimingPair(&oversampling, ratio, status);
    for (uint32_t divider = kSmallestInputDivider; divider <= input.clockDivider.maximum; divider *= 2) {
      const tTolerantDouble rate{timebase.rateAt(static_cast<double>(divider * ratio) * plan.decimationFactor),
                                 timebase.timing.rateTolerance};
      // The lower edge is open and the upper one closed. The minimum rate is let in separately at
      // a ratio of 256, since an open edge at that rate would shut it out.
      const bool inBand = rate > band.minimum && rate <= band.maximum;
      const bool isMinimum = ratio == kOversamplingOfMinimumRate && rate == input.minimumRate;
      if (inBand || isMinimum) rates.push_back(truncateForReport(rate.value));
    }
  }
  return rates;
}

bool runsAtListedRatesOnly(const tAOTimingCaps& output, const tPlan& plan) {
  return output.discreteRateFlag && plan.discreteRatesOnly;
}

// A rate as the user would have to ask for it; nothing when the output cannot run at it.
std::optional<double> asOutputRate(const tAOTimingCaps& output, const tPlan& plan, double exactRate) {
  // The tolerance applies to the limits and to the listed rates alike. A match gives the listed
  // value, not the computed one.
  const tTolerantDouble rate{exactRate, kOutputRateTolerance};
  if (rate < output.minimumRate || rate > output.maximumRate) return std::nullopt;
  if (!runsAtListedRatesOnly(output, plan)) return truncateForReport(exactRate);
  const auto listed = std::ranges::find_if(output.discreteRates, [&](double each) { return rate == each; });
  return listed == output.discreteRates.end() ? std::nullopt : std::optional(*listed);
}

// In rising order, each once.
tRates collectValidAORates(const tPlan& plan, const tTimebase& timebase) {
  const tAOTimingCaps& output = *timebase.timing.aoTiming;
  tRates rates;
  for (uint32_t divider = kSmallestOutputDivider; divider <= output.clockDivider.maximum; divider *= 2) {
    if (const auto rate = asOutputRate(output, plan, timebase.multipliedOver(divider * output.dacOversamplingRatio))) {
      // Pulls back a rate that passed only by the tolerance or that truncation pushed below the
      // minimum, so that no rate outside the limits is offered.
      rates.push_back(std::clamp(*rate, output.minimumRate, output.maximumRate));
    }
  }
  std::ranges::sort(rates);
  rates.resize(std::unique(rates.begin(), rates.end()) - rates.begin());
  return rates;
}

// Runs the divider formula backwards to get the word that the output plan needs. The product is
// cut to its low 32 bits, so 2^32 + 5 becomes 5, to match the wrapped product in multipliedOver. A
// product that is not finite becomes 0, because converting it to an integer is undefined.
tTimebase timebaseOfOutputPlan(const tTimingCaps& timing, const tPlan& plan) {
  const double multipliedWord =
      plan.clockDivider * timing.tuningFactor * plan.oversamplingRatio * plan.interpolationFactor * plan.sampleRate;
  const auto low32Bits = static_cast<uint32_t>(std::isfinite(multipliedWord) ? std::fmod(multipliedWord, 0x1p32) : 0);
  return {timing, low32Bits / timing.timebaseMultiplier};
}

void refuseRate(const tRates& reachable, tGenericStatusDescription& description, tStatus2& status) {
  if (!checkAllocation(reachable, status)) return;
  raise(status, kStatusRateNotSupportedForMode, description.addF64ListItem(kTagAcceptedValues, reachable));
}

void refuseInputRate(const tDeviceCaps& caps, const tPlan& plan, const tTimebase& timebase, tStatus2& status) {
  tGenericStatusDescription description;
  refuseRate(reachableInputRates(caps, plan, timebase, status), description, status);
}

void refuseOutputRate(const tPlan& plan, const tTimebase& timebase, tStatus2& status) {
  tGenericStatusDescription description;
  tRates rates = collectValidAORates(plan, timebase);
  // Tested before empty(), so that a list that could not be allocated is not taken for one without
  // rates.
  if (!checkAllocation(rates, status)) return;
  if (rates.empty() && runsAtListedRatesOnly(*timebase.timing.aoTiming, plan)) {
    // No output rate goes with the running word, so it is the input task's rate that has to change.
    rates = collectValidAORates(plan, timebaseOfOutputPlan(timebase.timing, plan));
    description.addPropertyIDItem(kTagProperty, kAttributeChannelType)
        .addEnumItem(kTagValue, kAttributeChannelType, kChannelTypeAI)
        .addPropertyIDItem(kTagConflictingProperty, kAttributeSampleRate);
  }
  refuseRate(rates, description, status);
}

}  // namespace

bool hasOutputDivider(const tDeviceCaps& caps) {
  return caps.aoCaps && caps.aoCaps->supervisorNames->divider.supervisor;
}

tDividerChoice dividerForOwnWord(const tDeviceCaps& caps, const tPlan& plan) {
  const bool filterDivides = plan.direction == kDirectionAnalogOutput && !hasOutputDivider(caps);
  return {.divider = filterDivides ? plan.interpolationFactor : plan.clockDivider, .sampleRate = plan.sampleRate};
}

tDividerChoice dividerForRunningWord(const tDeviceCaps& caps, const tPlan& plan, uint32_t runningWord,
                                     tStatus2& status) {
  // The branches divide by the word and by the rate, so both are checked before either runs.
  const bool divisible = runningWord != 0 && std::isfinite(plan.sampleRate) && plan.sampleRate > 0;
  if (!require(divisible, kStatusInvalidInternalArgument, status)) return {};

  const tTimebase timebase{*caps.timingCaps, runningWord};
  const tTolerantDouble requested{plan.sampleRate, timebase.timing.rateTolerance};
  tDividerChoice choice{.divider = plan.clockDivider, .sampleRate = plan.sampleRate};
  if (plan.direction == kDirectionAnalogInput) {
    choice = chooseInputDivider(caps, plan, timebase, status);
    // A failed choice comes back with a rate of 0, which would otherwise be refused as a mismatch
    // on top of the first error.
    if (status.isNotFatal() && requested != choice.sampleRate) refuseInputRate(caps, plan, timebase, status);
  } else if (plan.direction == kDirectionAnalogOutput) {
    choice = chooseOutputDivider(caps, plan, timebase, status);
    if (status.isNotFatal() && requested != choice.sampleRate) refuseOutputRate(plan, timebase, status);
  }
  return choice;
}

double truncateForReport(double rate) {
  // For 25000000.7 the logarithm is cut to 7, 7 / 3 - 2 is 0 and the step is 1, which gives
  // 25000000. The rate must be above 0, or there is no finite logarithm to convert.
  const int exponent = 3 * (static_cast<int>(std::log10(rate)) / 3 - 2);
  double power = 1;
  for (int i = 0; i < std::abs(exponent); ++i) power *= 10;
  const double step = exponent < 0 ? 1 / power : power;
  return std::floor(rate / step) * step;
}

}  // namespace nKVSIGR100
