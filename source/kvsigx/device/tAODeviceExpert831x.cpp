/*
 * Sets up, verifies and runs an analog output task, tying together a timing expert, an output
 * transfer and one channel record. A verification settles the timing first, because the transfer's
 * rate and sample count are read from it, then configures the transfer, gives each channel its
 * place in the stream and submits the record. The extra flag chosen by the channels decides
 * whether samples are streamed or one waveform is sent to the device's memory. The four operation
 * methods then add the work of all three parts in an order that differs for each phase.
 */
#include "kvsigx/device/tAODeviceExpert831x.h"

#include "kvsigr/support/controllerCommands.h"
#include "kvsigx/clock/tClockManagerSubExpert831x.h"
#include "kvsigx/support/expertSupport.h"

namespace nKVSIGX100 {

void tAODeviceExpert831x::initializeDevice(tStatus2& status) {
  // The order matters: openDevice loads the capabilities that the second test looks into.
  if (!openDevice(status) || !require(caps().aoCaps != nullptr, kStatusNullArgument, status)) return;
  requireKernelMode(status);
  // The clock manager gets the address of the count, since no channel has been added yet.
  clockManager_ = create<tClockManagerSubExpert831x>(status, context_, nKVSIGR100::kDirectionAnalogOutput,
                                                     &channels_.count(), status);
  timingExpert_ = create<tAOTimingExpert>(status);
  // Both experts are dereferenced on the next line, so a failed creation has to end here.
  if (status.isFatal()) return;
  timingExpert_->initialize(context_, *clockManager_, status);
  channelConfigSettings_.bind(context_, environmentIDFromCapability(context_.environmentCapability, status),
                              caps().aoCaps->supervisorNames->channelConfig, status);
  outputTransferExpert_.reset(nKVSTRMDX100::tDMAExpertFactory::createOutputExpert(status));
  if (status.isFatal()) return;
  outputTransferExpert_->initialize(context_.broker, status);
  initializeAttributes(caps().aoCaps->dataTransferRangeInitializer, status);
}

nKVEXL200::iChannelExpert* tAODeviceExpert831x::addPhysicalChannel(
    std::u16string_view channelName, const nKVEXL200::tPhysicalChannelConfigurationItr& configuration,
    tStatus2& status) {
  requireInitialized(status);
  auto channel = create<tAOChannelExpert831x>(status);
  if (!channel) return nullptr;
  channel->initialize(context_, nullptr, channelName, configuration.getPhysicalChannelConfigurationRef(), status);
  // Ownership moves into the task's list, and the caller gets a plain pointer that is not its to
  // delete.
  return channels_.add(std::move(channel), kStatusAOChannelOrderInvalid, status);
}

void tAODeviceExpert831x::removeChannel(std::u16string_view channelName, tStatus2& status) {
  if (status.isNotFatal()) channels_.remove(channelName);
}

void tAODeviceExpert831x::verifyDevice(tStatus2& status) {
  // The two experts refer to each other. The timing needs the transfer's ID before it verifies,
  // while the transfer gets the ID of the controller settings later, in sendSampleCount.
  timingExpert_->setTransferPrimitiveID(outputTransferExpert_->getPrimitiveID(status), status);
  timingExpert_->verify(status);
  if (status.isFatal()) return;

  const tScanFormat format{.channelCount = channels_.count(), .plainSampleBytes = caps().aoCaps->sampleBytes};
  const uint32_t extraFlag = getExtraFlag(status);
  configureDataTransfer(format, extraFlag, status);
  configureOutputs(format, status);
  buildChannelConfiguration(extraFlag, status);
  markApplied(status, aoBufferSize, aoOnboardBufferSize, aoRegenerationMode);
}

// The last channel on which the user has set the flag decides.
uint32_t tAODeviceExpert831x::getExtraFlag(tStatus2& status) const {
  uint32_t flag = 0;
  if (!caps().aoCaps->channels->extraAttributeFlag) return flag;
  for (const auto& channel : channels_.experts()) {
    // An explicit 0 counts as a choice too. Channels with 1, unset and 0 give 0, while 1 followed
    // by an unset channel gives 1.
    if (channel->aoExtraFlag.isUserSet()) flag = channel->aoExtraFlag.getValue(status);
  }
  return flag;
}

bool tAODeviceExpert831x::isRegenerationAllowed(tStatus2& status) {
  // Any mode other than the one that forbids regeneration counts as permission.
  return aoRegenerationMode.getValue(status) != kRegenerationNotAllowed;
}

// The channels share the memory evenly, and a user can only confirm that.
void tAODeviceExpert831x::verifyOnboardBufferSize(tStatus2& status) {
  // The count is not zero, since verify comes here only with channels. The division rounds down: a
  // fifoSize of 8191 for 2 channels gives 4095 each, and one is left over.
  const uint32_t share = caps().aoCaps->fifoSize / channels_.count();
  if (!aoOnboardBufferSize.isUserSet()) {
    aoOnboardBufferSize.setActualValue(share, status);
  } else if (aoOnboardBufferSize.desiredValue != share) {
    // The share is the sole valid value, not an upper limit, so with a share of 4095 a request for
    // 4000 is refused as well.
    tAttributeReport report;
    report.addDeviceItem(context_.deviceGUID).addLineBreak();
    report.addProperty(aoOnboardBufferSize.id, aoOnboardBufferSize.desiredValue, kTagRejectedValue).addLineBreak();
    raise(status, kStatusValueOutOfRange, report.addU32Item(kTagValidValues, share));
  }
}

// Compares sizes per channel, and a waveform that fills the share exactly still fits. The report
// shows totals for the task: 5000 against 4095 on 2 channels is reported as 10000 and 8190.
void tAODeviceExpert831x::checkWaveformFitsOnboard(tStatus2& status) {
  const uint64_t size = aoBufferSize.getValue(status);
  const uint64_t onboardSize = aoOnboardBufferSize.getValue(status);
  if (size <= onboardSize) return;
  raise(status, kStatusAOBufferRelationInvalid,
        tAttributeReport()
            .addU64Item(kTagOnboardSize, onboardSize * channels_.count())
            .addU64Item(kTagSecondValue, size * channels_.count()));
}

void tAODeviceExpert831x::configureDataTransfer(const tScanFormat& format, uint32_t extraFlag, tStatus2& status) {
  auto& transfer = *outputTransferExpert_;
  const uint64_t bufferSize = aoBufferSize.getValue(status);
  checkBufferSizeMultiple(timingExpert_->aoBufferSizeMultiple, bufferSize, status);
  sendBufferSizeMultiple(transfer, timingExpert_->aoBufferSizeMultiple.getValue(status), status);
  // Has to come before sendSampleCount, which may compare the waveform with the onboard size that
  // is settled here.
  verifyOnboardBufferSize(status);
  sendSampleCount(extraFlag, status);

  transfer.setRegenerationAllowed(isRegenerationAllowed(status), status);
  transfer.setTransferSwitch4(false, status);
  if (caps().isUSB()) transfer.setUSBTransfer(true, status);
  transfer.setDevice(context_.deviceGUID, status);
  sendDMAConfiguration(transfer, caps().aoCaps->dmaChannelIndex, format, status);
  transfer.setScanSize(format.scanBytes(), status);
  transfer.setSampleRate(timingExpert_->sampleRate.getValue(status), status);
  transfer.setTransferSwitch1(true, status);
  transfer.setTransferSwitch2(true, status);
  transfer.setTransferSwitch3(true, status);
  sendWaitMode(transfer, aoWaitMode.desiredValue, aoWaitInterval.desiredValue, status);

  // The zero check covers streaming and onboard playback alike. The attribute holds 64 bits but
  // the transfer takes 32, hence the narrowing.
  require(bufferSize != 0, kStatusAOBufferSizeZero, status);
  transfer.setBufferSize(narrowToU32(bufferSize, status), status);
  if (caps().isUSB()) sendUSBSettings(transfer, caps().firmwareFiles->outputTransferWord, format, status);
  // Comes after the setters, including the ones for USB, so that the configuration is applied as a
  // whole.
  transfer.applyConfiguration(status);
}

// Without the flag, the length and the continuous mode come from the timing. With it, the transfer
// is finite and as long as the buffer: a buffer of 1000 sends 1000 samples per channel once, even
// if the task itself is continuous.
void tAODeviceExpert831x::sendSampleCount(uint32_t extraFlag, tStatus2& status) {
  auto& transfer = *outputTransferExpert_;
  transfer.setExtraFlag(extraFlag, status);
  if (extraFlag == 0) {
    const bool continuous = timingExpert_->acquisitionType.getValue(status) == kAcquisitionTypeContinuous;
    transfer.setContinuousTransfer(continuous, status);
    transfer.setSampleCount(timingExpert_->samplesPerChannel.getValue(status), status);
  } else {
    // The buffer is sent only once, so output beyond its end has to repeat it. A task that forbids
    // regeneration is therefore refused.
    require(isRegenerationAllowed(status), kStatusAOValueRequired, status);
    transfer.setContinuousTransfer(false, status);
    checkWaveformFitsOnboard(status);
    transfer.setSampleCount(aoBufferSize.getValue(status), status);
  }
  // Needed in both modes: names the timing controller as the primitive, and the command, from
  // which the sample count is obtained.
  transfer.setSampleCountPrimitiveID(timingExpert_->getControllerSettings().getSettingsID(), status);
  transfer.setSampleCountCommand(nKVSIGR100::kAOControllerCommandGetSampleCount, status);
}

void tAODeviceExpert831x::configureOutputs(const tScanFormat& format, tStatus2& status) {
  const uint32_t stream = outputTransferExpert_->getStreamValue(status);
  uint32_t byteOffset = 0;
  for (const auto& channel : channels_.experts()) {
    if (status.isFatal()) return;
    channel->configureOutput(stream, byteOffset, status);
    // Channels lie next to each other within a scan, in list order. With 2 bytes per sample, three
    // channels get the offsets 0, 2 and 4.
    byteOffset += format.sampleBytes();
  }
}

void tAODeviceExpert831x::buildChannelConfiguration(uint32_t extraFlag, tStatus2& status) {
  auto& record = channelConfigSettings_.settings;
  fillOutputStage831x(channels_.experts(), caps(), timingExpert_->hasExternalTimebase(), record, status);
  record.extraFlagValue = extraFlag;
  channelConfigSettings_.submit(status);
}

void tAODeviceExpert831x::addCommitOperations(iControlOperationAdder& adder, tStatus2& status) {
  if (!hasOperations(status)) return;
  timingExpert_->addCommitOperations(adder, status);
  outputTransferExpert_->addCommitOperations(adder, status);
  channelConfigSettings_.addOperation(adder, kPrimitiveControlCommit, status);
}

// The timing comes last, so that the outputs and the transfer have their start operations queued
// ahead of the clocks. On USB the controller gets an extra preparation step before the transfer
// starts.
void tAODeviceExpert831x::addStartOperations(iControlOperationAdder& adder, tStatus2& status) {
  if (!hasOperations(status)) return;
  channelConfigSettings_.addOperation(adder, kPrimitiveControlStart, status);
  if (caps().isUSB()) timingExpert_->getControllerSettings().addOperation(adder, kPrimitiveControlPrepareStart, status);
  outputTransferExpert_->addStartOperations(adder, status);
  timingExpert_->addStartOperations(adder, status);
}

// Mirrors the start: timing first, then the transfer, and the channel record last.
void tAODeviceExpert831x::addStopOperations(iControlOperationAdder& adder, tStatus2& status) {
  if (!hasOperations(status)) return;
  timingExpert_->addStopOperations(adder, status);
  outputTransferExpert_->addStopOperations(adder, status);
  channelConfigSettings_.addOperation(adder, kPrimitiveControlStop, status);
}

// Not a mirror of the commit. The transfer goes before the timing, but the channel record is last
// in both.
void tAODeviceExpert831x::addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) {
  if (!hasOperations(status)) return;
  outputTransferExpert_->addUncommitOperations(adder, status);
  timingExpert_->addUncommitOperations(adder, status);
  channelConfigSettings_.addOperation(adder, kPrimitiveControlUncommit, status);
}

}  // namespace nKVSIGX100
