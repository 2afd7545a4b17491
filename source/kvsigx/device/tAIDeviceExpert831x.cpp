/*
 * Sets up and verifies an analog input task, supplying what tAIDeviceExpert leaves to a family.
 * Initialisation creates the trigger and clock sub-experts, hands them to the base class and binds
 * two settings records. Verification runs the base class steps in this family's order, copies
 * their outcome into the channel record, submits both records and then attaches the fault
 * attributes. The analog trigger delay worked out midway goes into both the data transfer and the
 * channel record, so it has to be known before either is built.
 */
#include "kvsigx/device/tAIDeviceExpert831x.h"

#include "kvsigx/clock/tAnalogHWTriggerSubExpert831x.h"
#include "kvsigx/clock/tClockManagerSubExpert831x.h"
#include "kvsigx/device/aiChannelConfig831x.h"
#include "kvsigx/support/expertSupport.h"

namespace nKVSIGX100 {

void tAIDeviceExpert831x::initializeDevice(tStatus2& status) {
  // Needs just the storage handle and the broker, which initialize has already stored, so it can
  // run before openInputDevice. It also sets the environment capability from which the records
  // below are bound.
  requireKernelMode(status);
  if (!openInputDevice(status)) return;
  require(caps().aiCaps->channels->pseudoDifferentialDefault <= 1, kStatusUnexpectedInternalValue, status);
  auto hwTriggerSubExpert = create<tAnalogHWTriggerSubExpert831x>(status, context_, status);
  // Passes the address of the live channel count, which is why taskChannelCount returns a
  // reference: the value at this moment would not follow channels added later.
  auto clockManager = create<tClockManagerSubExpert831x>(status, context_, nKVSIGR100::kDirectionAnalogInput,
                                                         &taskChannelCount(), status);
  initializeExperts(std::move(hwTriggerSubExpert), std::move(clockManager), status);

  const auto environment = environmentIDFromCapability(context_.environmentCapability, status);
  const nKVSIGR100::tAISupervisorNames& names = *caps().aiCaps->supervisorNames;
  readPropertyRetrieverSettings_.bind(context_, environment, names.readPropertyRetriever, status);
  channelConfigSettings_.bind(context_, environment, names.channelConfig, status);

  openCurrentLoopChannelsExist.setDefaultValue(0, status);
  openCurrentLoopChannels.setDefaultValue({}, status);
  overcurrentChannelsExist.setDefaultValue(0, status);
  overcurrentChannels.setDefaultValue({}, status);
}

// Without capabilities, as before openInputDevice has run, the answer is an empty feature set.
nKVSIGR100::tFrontEndFeatures tAIDeviceExpert831x::getDetectedFaults() const {
  if (!context_.caps || !caps().aiCaps) return {};
  return caps().aiCaps->channels->frontEnd->features;
}

// Withholding an attribute returns null and leaves the status untouched. On a model that detects
// overcurrent but not open loops, the two open loop IDs give null while the overcurrent IDs go on
// to the base class.
tAttributeBase* tAIDeviceExpert831x::getAttribute(tAttributeID id, tStatus2& status) {
  const bool isOpenLoop = id == openCurrentLoopChannelsExist.id || id == openCurrentLoopChannels.id;
  const bool isOvercurrent = id == overcurrentChannelsExist.id || id == overcurrentChannels.id;
  if (isOpenLoop && !getDetectedFaults().openCurrentLoop) return nullptr;
  if (isOvercurrent && !getDetectedFaults().overcurrent) return nullptr;
  return tAIDeviceExpert::getAttribute(id, status);
}

void tAIDeviceExpert831x::verifyTiming(tStatus2& status) {
  tAIDeviceExpert::verifyTiming(status);
  updateFilterDelays(status);
}

void tAIDeviceExpert831x::verifyDevice(tStatus2& status) {
  const tChannelOutcome outcome = verifyChannels(status);
  checkChannelPairs831x(channels(), caps(), status);
  verifyTimingAndTriggers(outcome, status);
  publishDecimation(status);
  transfer().publishOnboardBufferSize(taskChannelCount(), status);
  transfer().checkSizes831x(outcome.format, status);

  const bool decimation = isLowRateDecimationEnabled();
  const uint32_t delayOption = commonTriggerDelayOption(channels(), caps(), status);
  const uint32_t analogTriggerDelay = timingExpert().getAnalogTriggerDelaySamples(decimation, delayOption, status);
  transfer().configureDataTransfer831x(outcome.format, analogTriggerDelay, status);
  buildChannelSettings(outcome, analogTriggerDelay, status);
  timingExpert().computeTriggerSampleCounts(decimation, delayOption, status);
  finishVerification(status);
  attachFaultRetrievals(status);
}

void tAIDeviceExpert831x::buildChannelSettings(const tChannelOutcome& outcome, uint32_t analogTriggerDelay,
                                               tStatus2& status) {
  auto& record = channelConfigSettings_.settings;
  fillFrontEnd831x(channels(), caps(), record, status);
  // Leaves before the submits, so a record that was only partly filled is not submitted.
  if (status.isFatal()) return;
  record.transferThreshold = static_cast<uint16_t>(outcome.transferRequest.threshold);
  // The band follows the actual rate reported by the clock manager, not the rate that was
  // requested.
  record.calibrationRateBand = getCalibrationRateBand(caps(), getPlannedSampleRate());
  record.analogTriggerDelay = analogTriggerDelay;
  record.packedSampleFormat = outcome.packedSampleFormat;
  channelConfigSettings_.submit(status);
  readPropertyRetrieverSettings_.submit(status);
}

void tAIDeviceExpert831x::attachFaultRetrievals(tStatus2& status) {
  tFaultSource source = attachOverloadRetrievals(status);
  // Read back from the record that buildChannelSettings has filled, so the attachment has to
  // follow it in verifyDevice.
  source.iepeEnable = channelConfigSettings_.settings.iepeEnable;
  if (getDetectedFaults().openCurrentLoop) {
    openCurrentLoopRetrievals_.attach(source, openCurrentLoopChannelsExist, openCurrentLoopChannels, status);
  }
  if (getDetectedFaults().overcurrent) {
    overcurrentRetrievals_.attach(source, overcurrentChannelsExist, overcurrentChannels, status);
  }
}

}  // namespace nKVSIGX100
