/*
 * Sets up and verifies an analog input task whose only fault attributes are those for overloads.
 * It follows the same pattern as the 831x expert, with its own sub-experts, records and order of
 * steps. A verification first undoes what the previous one did to the excitation values, then
 * checks channels and timing, configures the transfer and submits both records.
 */
#include "kvsigx/device/tAIDeviceExpert8322.h"

#include "kvsigx/clock/tAnalogHWTriggerSubExpert8322.h"
#include "kvsigx/clock/tClockManagerSubExpert8322.h"
#include "kvsigx/device/aiChannelConfig8322.h"
#include "kvsigx/support/expertSupport.h"

namespace nKVSIGX100 {

void tAIDeviceExpert8322::initializeDevice(tStatus2& status) {
  if (!openInputDevice(status)) return;
  // Set outright instead of being queried from the board. It has to precede the sub-experts and
  // the environment lookup, which are given this context.
  context_.environmentCapability = nKVSMV100::kEnvironmentCapabilityKernelMode;
  auto hwTriggerSubExpert = create<tAnalogHWTriggerSubExpert8322>(status, context_, status);
  auto clockManager = create<tClockManagerSubExpert8322>(status, context_, status);
  initializeExperts(std::move(hwTriggerSubExpert), std::move(clockManager), status);

  const auto environment = environmentIDFromCapability(context_.environmentCapability, status);
  const nKVSIGR100::tAISupervisorNames& names = *caps().aiCaps->supervisorNames;
  overloadSettings_.bind(context_, environment, names.readPropertyRetriever, status);
  channelConfigSettings_.bind(context_, environment, names.channelConfig, status);
}

void tAIDeviceExpert8322::verifyDevice(tStatus2& status) {
  // The returned fault source is dropped, as this family has no further fault attributes to
  // attach.
  attachOverloadRetrievals(status);
  restoreRequestedExcitation(status);
  const tChannelOutcome outcome = verifyChannels(status);
  verifyTimingAndTriggers(outcome, status);
  // The delay option is a fixed 0 here, where the 831x expert derives it from the channels.
  timingExpert().computeTriggerSampleCounts(isLowRateDecimationEnabled(), 0, status);
  publishDecimation(status);
  transfer().configureDataTransfer8322(outcome.format, status);
  transfer().publishOnboardBufferSize(taskChannelCount(), status);
  buildChannelSettings(outcome.transferRequest.threshold, status);
  finishVerification(status);
}

// The last build turned the current to 0 where the source was not the board's own, which may have changed since.
void tAIDeviceExpert8322::restoreRequestedExcitation(tStatus2& status) {
  for (const auto& channel : channels()) {
    // With a requested current of 0.004 and an external source, the last build left an actual
    // value of 0. Copying the desired value back lets verifyChannels start from 0.004 again.
    channel->aiExcitationValue.setActualValue(channel->aiExcitationValue.desiredValue, status);
  }
}

void tAIDeviceExpert8322::buildChannelSettings(uint32_t transferThreshold, tStatus2& status) {
  auto& record = channelConfigSettings_.settings;
  fillFrontEnd8322(channels(), caps(), record, status);
  record.transferThreshold = static_cast<uint16_t>(transferThreshold);
  channelConfigSettings_.submit(status);
  overloadSettings_.submit(status);
}

}  // namespace nKVSIGX100
