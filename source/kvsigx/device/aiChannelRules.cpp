/*
 * Checks the settings that the input channels of one device share, and writes back the values that
 * the device decides. verifyTransferRequest handles one channel and relies on its caller to pass
 * in the result for the channel before, as chooseInternalSource does with the chosen name; the
 * decimation, filter delay and trigger delay functions walk the whole list themselves. Decimation
 * takes two steps: the channels' choices are gathered first, and the outcome is published to them
 * later.
 */
#include "kvsigx/device/aiChannelRules.h"

#include <algorithm>

#include "kvsigx/support/attributeErrors.h"

namespace nKVSIGX100 {
namespace {

void raiseMustMatch(tAttributeID id, tStatus2& status, const tRaiseSite& site = {}) {
  raiseForProperty(status, kStatusChannelValuesMustMatch, kTagSecondProperty, id, site);
}

bool offersCustomThreshold(const tDeviceCaps& caps) {
  return caps.aiCaps->dataTransfer->transferFeatures.customThreshold;
}

// The 831x and 832x boards count their FIFO in blocks. The result is wider than a word, so that it cannot wrap.
uint64_t roundUpThreshold(uint32_t samples, const tDeviceCaps& caps) {
  // In blocks of 64, 100 samples become (100 + 63) / 64 = 2 blocks, or 128; 128 stays 128 and 0
  // stays 0. With a block size of 1 the number comes back unchanged.
  const bool inBlocks = caps.family == nKVSIGR100::kFamily831x || caps.family == nKVSIGR100::kFamily832x;
  const uint64_t blockSize = inBlocks ? 64 : 1;
  return (samples + blockSize - 1) / blockSize * blockSize;
}

// Half full and not empty pass on every model. A custom threshold passes only where the model
// offers it, and any other value is refused.
void checkConditionIsOffered(int32_t condition, const tDeviceCaps& caps, tStatus2& status) {
  constexpr tAttributeID kCondition = kAttributeAIDataTransferRequestCondition;
  if (condition == kInputTransferConditionHalfFull || condition == kInputTransferConditionNotEmpty) return;
  if (condition != kInputTransferConditionCustomThreshold) {
    return raiseForProperty(status, kStatusValueNotSupportedByDevice, kTagUnsupportedProperty, kCondition);
  }
  if (offersCustomThreshold(caps)) return;
  // The same refusal is reported differently: an 832x names the condition with its rejected value,
  // the other families name the threshold attribute.
  if (caps.family == nKVSIGR100::kFamily832x) {
    raise(status, kStatusValueNotSupportedByDevice,
          tAttributeReport().addProperty(kCondition, condition, kTagRejectedValue));
  } else {
    raiseForProperty(status, kStatusValueNotSupportedByDevice, kTagSecondProperty,
                     kAttributeAIDataTransferCustomThreshold);
  }
}

// Gives the rounded threshold. The user's own numbers are compared with each other, not the
// rounded ones: 100 and 120 both round to 128 on a board that counts in blocks, but still do not
// match.
uint32_t verifyCustomThreshold(const tAttribute<uint32_t>& custom, const std::optional<tTransferRequest>& earlier,
                               const tDeviceCaps& caps, tStatus2& status) {
  const uint64_t threshold = roundUpThreshold(custom.desiredValue, caps);
  if (custom.isDefault()) {
    raiseForProperty(status, kStatusTransferConditionNeedsSize, kTagDependentProperty, custom.id);
  } else if (earlier && earlier->customThreshold != custom.desiredValue) {
    // Only the first problem found is raised, so a mismatch hides a threshold that is too large.
    raiseMustMatch(custom.id, status);
  } else if (threshold > caps.aiCaps->buffer->fifoSize) {
    // The limit applies after rounding. With a FIFO of 1000 samples counted in blocks, 980 becomes
    // 1024 and is refused.
    raiseForProperty(status, kStatusValueOutOfRange, kTagUnsupportedProperty, custom.id);
  }
  return static_cast<uint32_t>(threshold);
}

}  // namespace

// Feeding each result back as `earlier` compares every channel with its predecessor, which makes
// them all equal in the end. The first channel has no `earlier` and sets the pattern.
tTransferRequest verifyTransferRequest(tAIChannelExpert& channel, const std::optional<tTransferRequest>& earlier,
                                       const tDeviceCaps& caps, tStatus2& status) {
  const auto& condition = channel.aiDataTransferRequestCondition;
  auto& custom = channel.aiDataTransferCustomThreshold;
  if (offersCustomThreshold(caps) && !custom.isDefault() && condition.isDefault()) {
    raiseForProperty(status, kStatusTransferSizeWithoutCondition, kTagDependentProperty, condition.id);
  }
  // The condition and customThreshold are kept as the user gave them, because the next channel is
  // compared with these. `threshold` is the number for the device and stays 0 for the not-empty
  // condition.
  tTransferRequest request{.condition = condition.desiredValue, .customThreshold = custom.desiredValue};
  checkConditionIsOffered(request.condition, caps, status);
  if (earlier && earlier->condition != request.condition) raiseMustMatch(condition.id, status);

  if (request.condition == kInputTransferConditionHalfFull) {
    // One sample more than half, then rounded: a FIFO of 4096 gives 2049, or 2112 on a board that
    // counts in blocks.
    request.threshold = static_cast<uint32_t>(roundUpThreshold(caps.aiCaps->buffer->fifoSize / 2 + 1, caps));
  } else if (request.condition == kInputTransferConditionCustomThreshold) {
    request.threshold = verifyCustomThreshold(custom, earlier, caps, status);
  }
  if (offersCustomThreshold(caps)) custom.setActualValue(request.threshold, status);
  return request;
}

tDecimationDecision decideLowRateDecimation(tAIChannels channels, const tDeviceCaps& caps, tStatus2& status) {
  tDecimationDecision decision;
  // The decision keeps its initial values here, and the channels' attributes are not touched.
  if (caps.timingCaps->aiTiming->maximumDecimation <= 1) return decision;
  const uint32_t modelDefault = caps.aiCaps->channels->inputFeatures.lowRateDecimationDefault;
  size_t enabledCount = 0;
  for (const auto& channel : channels) {
    auto& enable = channel->aiLowRateDecimationEnable;
    // A channel left at its default takes part with the model's default. If that is 1 and another
    // channel is set to 0, one of two is enabled and the mismatch is raised.
    const uint32_t choice = enable.isDefault() ? modelDefault : enable.desiredValue;
    enable.setActualValue(choice, status);
    // Also true when a user has turned decimation off; it records that somebody chose, not what.
    decision.userSet = decision.userSet || !enable.isDefault();
    if (choice != 0) ++enabledCount;
  }
  decision.enabled = enabledCount != 0;
  if (decision.enabled && enabledCount != channels.size()) raiseMustMatch(kAttributeAILowRateDecimationEnable, status);
  return decision;
}

void publishLowRateDecimation(tAIChannels channels, bool enabled, tStatus2& status) {
  for (const auto& channel : channels) {
    auto& enable = channel->aiLowRateDecimationEnable;
    // Only a channel that a user turned on raises the conflict. One that was on through the
    // model's default is switched off without an error.
    if (!enabled && enable.isUserSet() && enable.getValue(status) == 1) raise(status, kStatusChannelSettingConflict);
    enable.setActualValue(enabled, status);
  }
}

void updateChannelFilterDelays(tAIChannels channels, const tDeviceCaps& caps, bool decimation, double rate,
                               tStatus2& status) {
  const nKVSIGR100::tOversamplingCaps& oversampling = *caps.aiCaps->oversampling;
  const auto table =
      decimation ? oversampling.delaysWithLowRateDecimation : oversampling.delaysWithoutLowRateDecimation;
  const tTolerantDouble tolerantRate{rate, caps.timingCaps->rateTolerance};
  // Takes the first entry whose limit is not below the rate, so the table has to be in ascending
  // order of rateLimit. With limits of 50000 and 100000, a rate of 60000 takes the second. The
  // tolerance lets a rate slightly above a limit still count as within it.
  const auto band = std::ranges::find_if(table, [&](const auto& entry) { return tolerantRate <= entry.rateLimit; });
  // Without an entry `band` is the end of the table and must not be dereferenced below.
  if (!require(band != table.end(), kStatusNotAvailable, status)) return;
  for (const auto& channel : channels) {
    const bool inSamples = channel->aiFilterDelayUnits.getValue(status) == kFilterDelayUnitsSamples;
    // The table holds samples, and dividing by the rate gives seconds: 20 samples at 1000 per
    // second are 0.02.
    channel->aiFilterDelay.setActualValue(inSamples ? band->delay : band->delay / rate, status);
  }
}

uint32_t commonTriggerDelayOption(tAIChannels channels, const tDeviceCaps& caps, tStatus2& status) {
  // The test for an empty list also guards front() and subspan(1) below.
  if (!caps.timingCaps->aiTiming->analogReferenceTriggerDelay || channels.empty()) return 0;
  const uint32_t option = channels.front()->aiAnalogTriggerDelayOption.getValue(status);
  for (const auto& channel : channels.subspan(1)) {
    auto& other = channel->aiAnalogTriggerDelayOption;
    if (other.getValue(status) != option) raiseMustMatch(other.id, status);
  }
  return status.isFatal() ? 0 : option;
}

void chooseInternalSource(std::u16string_view& chosen, std::u16string_view source, tStatus2& status) {
  // After a conflict `chosen` keeps the first source.
  if (require(chosen.empty() || chosen == source, kStatusInternalChannelConflict, status)) chosen = source;
}

bool isACCoupled(tAIChannelExpert& channel, tStatus2& status) {
  const int32_t coupling = channel.aiCoupling.getValue(status);
  require(coupling == kCouplingAC || coupling == kCouplingDC, kStatusUnexpectedInternalValue, status);
  return coupling == kCouplingAC;
}

bool asksForIEPE(tAIChannelExpert& channel, const tDeviceCaps& caps, tStatus2& status) {
  // The order matters: on a model without excitation none of the three attributes is read.
  return caps.aiCaps->channels->excitationSupported &&
         channel.aiExcitationSource.getValue(status) == kExcitationSourceInternal &&
         channel.aiExcitationDCorAC.getValue(status) == kExcitationDC &&
         channel.aiExcitationVoltageOrCurrent.getValue(status) == kExcitationCurrent;
}

void markFrontEndApplied(tAIChannelExpert& channel, const tStatus2& status) {
  markApplied(status, channel.aiCoupling, channel.aiExcitationValue, channel.aiExcitationSource,
              channel.aiExcitationDCorAC, channel.aiExcitationVoltageOrCurrent, channel.aiInternalChannel);
}

}  // namespace nKVSIGX100
