/*
 * Takes an analog input device from opening through verification to the operations that commit,
 * start, stop and uncommit it. verifyChannels gathers what the channels need into one outcome,
 * which verifyTimingAndTriggers hands to the timing expert; the decimation and the filter delays
 * are then written back to the channels. decimation_ carries the decision between these steps. The
 * accessory sequence and the scanning master exist only once somebody has asked for their
 * interfaces, so each use of them is guarded.
 */
#include "kvsigx/device/tAIDeviceExpert.h"

namespace nKVSIGX100 {

using namespace nKVSYNP100;

bool tAIDeviceExpert::openInputDevice(tStatus2& status) {
  // The capabilities are looked at only after the device has opened. The other methods dereference
  // both pointers without a test, so this has to succeed before they are called.
  return openDevice(status) && require(caps().aiCaps && caps().timingCaps, kStatusNullArgument, status);
}

void tAIDeviceExpert::initializeExperts(tOwned<iAnalogHWTriggerSubExpert> hwTriggerSubExpert,
                                        tOwned<iClockManagerSubExpert> clockManager, tStatus2& status) {
  timingExpert_ = create<tAITimingExpert>(status);
  if (status.isFatal()) return;
  hwTriggerSubExpert_ = std::move(hwTriggerSubExpert);
  clockManager_ = std::move(clockManager);
  // Both members have to be filled by now, since the timing expert is initialized with the objects
  // that they own. The transfer comes after it because it takes the timing expert in turn.
  timingExpert_->initialize(context_, *clockManager_, *hwTriggerSubExpert_, status);
  transfer_.initialize(context_, *timingExpert_, status);
  initializeAttributes(caps().aiCaps->dataTransfer->dataTransferRangeInitializer, status);
  overloadedChannelsExist.setDefaultValue(0, status);
  overloadedChannels.setDefaultValue({}, status);
}

nKVEXL200::iChannelExpert* tAIDeviceExpert::addPhysicalChannel(
    std::u16string_view channelName, const nKVEXL200::tPhysicalChannelConfigurationItr& configuration,
    tStatus2& status) {
  requireInitialized(status);
  const uint32_t simulated =
      readStorageU32Property(context_.storageHandle, nKVDCFG100::kStoragePropertySimulated, status.code());
  // An owned copy, which is moved into the name index once the channel has its place.
  tCaseInsensitiveBasicString name(channelName);
  checkAllocation(name, status);
  auto expert = create<tAIChannelExpert>(status);
  if (!expert) return nullptr;
  expert->initialize(context_, nullptr, channelName, configuration.getPhysicalChannelConfigurationRef(), simulated,
                     status);

  tAIChannelExpert* channel = channels_.add(std::move(expert), kStatusChannelOrderInvalid, status);
  if (!channel) return nullptr;
  if (require(channelIndexByName_.set(std::move(name), channel->getChannelIndex(status)), kStatusOutOfMemory, status)) {
    return channel;
  }
  // Without its index entry the channel is taken out again, so that the list and the index keep
  // the same names.
  channels_.remove(channelName);
  return nullptr;
}

void tAIDeviceExpert::removeChannel(std::u16string_view channelName, tStatus2& status) {
  if (!checkAllocation(channelIndexByName_, status)) return;
  // The name may be the channel's own, so the channel goes last.
  channelIndexByName_.erase(channelName);
  channels_.remove(channelName);
}

// Does nothing until a scanning master has been requested. The list follows the order of the
// channels, and a failed push_back is caught by the check before the list is handed over.
void tAIDeviceExpert::updateScanningProtocols(tStatus2& status) {
  if (status.isFatal() || !scanningMaster_) return;
  tScanningProtocolList protocols;
  for (const auto& channel : channels()) protocols.push_back(channel->getScanningProtocol());
  checkAllocation(protocols, status);
  scanningMaster_->setScanningProtocolPtrVtr(protocols, status);
}

// The objects behind these interfaces stay owned by this expert. The sequence and the master are
// created on the first request, and later requests get the same ones.
tObject* tAIDeviceExpert::getInterface(const tClass& requested, tStatus2& status) {
  if (status.isFatal()) return nullptr;
  if (requested.is<nKVEXL200::iSupportedSyncStrategies>()) return timingExpert_.get();
  // Without memory for one of these two the answer is null, which is no error.
  tStatus2 dropped;
  if (requested.is<iAccessoryControlOperationSequence>()) {
    if (!accessorySequence_) accessorySequence_ = create<tAccessoryControlOperationSequence>(dropped);
    return accessorySequence_.get();
  }
  if (requested.is<iSynchronousScanningMaster>()) {
    if (!scanningMaster_) {
      scanningMaster_ = create<tSynchronousScanningMaster>(dropped);
      // Runs only for a newly created master. Unlike a failed creation, an error in setting the
      // device reaches the caller.
      if (scanningMaster_) scanningMaster_->setDevice(context_.deviceGUID, status);
    }
    return scanningMaster_.get();
  }
  return tDeviceExpert::getInterface(requested, status);
}

void tAIDeviceExpert::verifyTiming(tStatus2& status) {
  if (status.isFatal() || !hasChannels()) return;
  decimation_ = decideLowRateDecimation(channels(), caps(), status);
  timingExpert_->verifyTiming(decimation_, status);
}

// Needs at least one channel on a model that can pack samples, because the first channel decides
// the format there. The loop then holds the other channels to that choice.
tAIDeviceExpert::tChannelOutcome tAIDeviceExpert::verifyChannels(tStatus2& status) {
  const nKVSIGR100::tAICaps& ai = *caps().aiCaps;
  const bool canPack = ai.dataTransfer->transferFeatures.packedSamples;
  tChannelOutcome outcome{.packedSampleFormat = canPack ? channels().front()->aiRaw24BitMode.getValue(status) : 0};
  outcome.format = {.channelCount = channels_.count(),
                    .plainSampleBytes = ai.buffer->sampleBytes,
                    .packed = outcome.packedSampleFormat != 0,
                    .packedSampleBytes = ai.buffer->packedSampleBytes};

  const uint32_t stream = transfer_.expert()->getStreamValue(status);
  const std::u16string_view triggerSource = timingExpert_->getAnalogTriggerSource(status);
  std::optional<tTransferRequest> request;
  uint32_t byteOffset = 0;
  for (const auto& channel : channels()) {
    if (status.isFatal()) break;
    // Names are compared without regard to case. Only the channel that serves as the analog
    // trigger's source gets a place to put its range; without such a channel the outcome keeps its
    // initial range.
    const bool isTriggerSource = !triggerSource.empty() && compareNoCase(channel->getChannelName(), triggerSource) == 0;
    channel->verifyExcitation(stream, byteOffset, isTriggerSource ? &outcome.triggerRange : nullptr, status);
    // The result goes back in for the next channel, which has to match it.
    request = verifyTransferRequest(*channel, request, caps(), status);
    if (canPack && channel->aiRaw24BitMode.getValue(status) != outcome.packedSampleFormat) {
      raise(status, kStatusChannelGroupSettingMismatch);
    }
    // Each channel's place within a scan: 0, 3 and 6 for packed samples of 3 bytes, 0, 4 and 8 for
    // plain ones of 4.
    byteOffset += outcome.format.sampleBytes();
  }
  if (request) outcome.transferRequest = *request;
  return outcome;
}

void tAIDeviceExpert::verifyTimingAndTriggers(const tChannelOutcome& outcome, tStatus2& status) {
  if (status.isFatal()) return;
  timingExpert_->setTransferPrimitiveID(transfer_.expert()->getPrimitiveID(status), status);
  // Decided anew from the channels' present attributes, not taken over from an earlier
  // verifyTiming.
  decimation_ = decideLowRateDecimation(channels(), caps(), status);
  timingExpert_->verify(&channelIndexByName_, outcome.triggerRange, decimation_, outcome.transferRequest.condition,
                        status);
}

// Belongs after the timing verification. The filter delays come second because the choice of their
// table depends on the same decision.
void tAIDeviceExpert::publishDecimation(tStatus2& status) {
  publishLowRateDecimation(channels(), decimation_.enabled, status);
  updateFilterDelays(status);
}

// Uses the timing expert's current rate, so the delays have to be updated again whenever the rate
// or the decimation changes.
void tAIDeviceExpert::updateFilterDelays(tStatus2& status) {
  if (status.isFatal() || !hasChannels()) return;
  const double rate = timingExpert_->sampleRate.getValue(status);
  updateChannelFilterDelays(channels(), caps(), decimation_.enabled, rate, status);
}

void tAIDeviceExpert::finishVerification(tStatus2& status) {
  markApplied(status, transfer_.aiBufferSize, transfer_.aiOnboardBufferSize, transfer_.aiOverwriteMode);
  if (accessorySequence_) accessorySequence_->clear(status);
}

// The source refers to the channel list by pointer, not by copy. It is returned for every model,
// but the overload attributes are attached only where the front end detects overloads.
tFaultSource tAIDeviceExpert::attachOverloadRetrievals(tStatus2& status) {
  const tFaultSource source{context_.broker, getFaultSettings().getSettingsID(), &channels_.experts()};
  if (caps().aiCaps->channels->frontEnd->features.detectsOverload()) {
    overloadRetrievals_.attach(source, overloadedChannelsExist, overloadedChannels, status);
  }
  return source;
}

// The order of the calls is the order in which the operations are added: trigger routing goes
// before timing, and scanning after it.
void tAIDeviceExpert::addCommitOperations(iControlOperationAdder& adder, tStatus2& status) {
  if (!hasOperations(status)) return;
  getFaultSettings().addOperation(adder, kPrimitiveControlCommit, status);
  getChannelConfigSettings().addOperation(adder, kPrimitiveControlCommit, status);
  if (accessorySequence_) accessorySequence_->addTriggerRoutingCommitOperations(adder, status);
  timingExpert_->addCommitOperations(adder, status);
  if (accessorySequence_) accessorySequence_->addScanningCommitOperations(adder, status);
  transfer_.expert()->addCommitOperations(adder, status);
}

// The transfer goes first and timing last, so that everything else is queued ahead of the timing
// operations.
void tAIDeviceExpert::addStartOperations(iControlOperationAdder& adder, tStatus2& status) {
  if (!hasOperations(status)) return;
  transfer_.expert()->addStartOperations(adder, status);
  getFaultSettings().addOperation(adder, kPrimitiveControlStart, status);
  if (accessorySequence_) {
    accessorySequence_->addPreScanningStartOperations(adder, status);
    accessorySequence_->addScanningStartOperations(adder, status);
  }
  timingExpert_->addStartOperations(adder, status);
}

// The exact mirror of the start order: timing goes first and the transfer last.
void tAIDeviceExpert::addStopOperations(iControlOperationAdder& adder, tStatus2& status) {
  if (!hasOperations(status)) return;
  timingExpert_->addStopOperations(adder, status);
  if (accessorySequence_) {
    accessorySequence_->addScanningStopOperations(adder, status);
    accessorySequence_->addPostScanningStopOperations(adder, status);
  }
  getFaultSettings().addOperation(adder, kPrimitiveControlStop, status);
  transfer_.expert()->addStopOperations(adder, status);
}

// Runs the commit order backwards with one exception: the trigger routing comes at the very end,
// after the channel configuration and fault settings, not directly after timing.
void tAIDeviceExpert::addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) {
  if (!hasOperations(status)) return;
  transfer_.expert()->addUncommitOperations(adder, status);
  if (accessorySequence_) accessorySequence_->addScanningUncommitOperations(adder, status);
  timingExpert_->addUncommitOperations(adder, status);
  getChannelConfigSettings().addOperation(adder, kPrimitiveControlUncommit, status);
  getFaultSettings().addOperation(adder, kPrimitiveControlUncommit, status);
  if (accessorySequence_) accessorySequence_->addTriggerRoutingUncommitOperations(adder, status);
}

}  // namespace nKVSIGX100
