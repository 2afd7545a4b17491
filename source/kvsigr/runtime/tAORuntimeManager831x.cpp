#include "kvsigr/runtime/tAORuntimeManager831x.h"

#include "kvserl/arrayStreams.h"
#include "kvsigr/runtime/chainClocks.h"
#include "kvsigr/settings/settingsValues.h"
#include "kvsigr/support/controllerCommands.h"
#include "kvsigr/support/tTimeoutTimer.h"

namespace nKVSIGR100 {
namespace {

using namespace nKVRTL100;

constexpr uint32_t kSamplesPerWrite = 1024;
constexpr uint32_t kChunkSamples = 512;
constexpr uint32_t kTransferRequestBytes = 1024;
constexpr uint32_t kWriteTimeoutMilliseconds = 5000;
constexpr uint32_t kDividerDelayMicroseconds = 1000;
// The DAC takes the upper 24 bits of a sample.
constexpr int kCodeShift = 8;

bool hasOutputRecords(const tDeviceCaps* caps) {
  return caps && caps->aoCaps && caps->timingCaps && caps->timingCaps->aoTiming;
}

}  // namespace

tAORuntimeManager831x::tAORuntimeManager831x(std::string_view hostName, const tGUID& device, const tDeviceCaps* caps,
                                             tStatus2& status)
    : caps_(hasOutputRecords(caps) ? caps : nullptr), runtime_(hostName, device, status) {
  require(caps_ != nullptr, kStatusMissingCollaborator, status);
}

void tAORuntimeManager831x::openRuntime(tStatus2& status) {
  if (!require(caps_ != nullptr, kStatusMissingCollaborator, status)) return;
  runtime_.open(status, [&] {
    assignPrimitiveIdentifiers(status);
    configureConverters(status);
    configureStreams(status);
    addPrimitiveSupervisors(status);
  });
}

void tAORuntimeManager831x::assignPrimitiveIdentifiers(tStatus2& status) {
  ids_.eventGenerator = runtime_.identify(eventGenerator_, kPrimitiveAOEventGenerator, status);
  ids_.controller = runtime_.identify(controller_, kPrimitiveAOController, status);
  ids_.dac = runtime_.identify(dac_, kPrimitiveDACConfig8311, status);
  ids_.channels = runtime_.identify(channels_, kPrimitiveAOChannelConfig831x, status);
  arbitrator_.ddsPrimitiveID = runtime_.identify(dds_, kPrimitiveDDS831x, status);
  ids_.arbitrator = runtime_.identify(arbitrator_, kPrimitiveAIAOTimingArbitrator831x, status);
  arbitrator_.syncPulsePrimitiveID = runtime_.identify(syncPulse_, kPrimitiveSyncPulse, status);
  arbitrator_.dividerPrimitiveID = runtime_.identify(divider_, kPrimitiveAODivider831x, status);
}

void tAORuntimeManager831x::configureConverters(tStatus2& status) {
  const tTimingCaps& timing = *caps_->timingCaps;
  selectChannel(kGainCode0dB);
  const auto dacMode = dacModeOf(timing.aoTiming->dacCapabilityWord);
  if (!dacMode) return raise(status, kStatusInvalidInternalArgument);
  dac_.dacMode = *dacMode;
  dac_.oversamplingRatio = timing.aoTiming->dacOversamplingRatio;
  divider_.filterDelay = kDividerDelayMicroseconds;
  arbitrator_.direction = kDirectionAnalogOutput;
  arbitrator_.tuningFactor = timing.tuningFactor;
  planOutputClock831x(*caps_, sampleRate_, status).applyTo(arbitrator_);
}

void tAORuntimeManager831x::configureStreams(tStatus2& status) {
  stream_.prepare("tAO831xRuntimeManager", caps_->aoCaps->sampleBytes, kSamplesPerWrite, status);
  stream_.userStream.regenerationAllowed = true;
  stream_.userStream.aggregatesProducedPrimitiveID = ids_.controller;
  stream_.userStream.aggregatesProducedControlCode = kAOControllerCommandGetSampleCount;
  stream_.userStream.fifoTransferRequestCondition = kTransferRequestBytes;
  stream_.coordinator.outputRequestSize.set(kTransferRequestBytes);

  controller_.eventGeneratorPrimitiveID = ids_.eventGenerator;
  controller_.transferPrimitiveID = stream_.ids.coordinator;
  controller_.partialChunkSamples = controller_.chunkSize = kChunkSamples;
  controller_.chunkCount = 1;
}

void tAORuntimeManager831x::addPrimitiveSupervisors(tStatus2& status) {
  runtime_.addPrimitive(eventGenerator_, kPrimitiveAOEventGenerator.supervisor, kInKernelMode, status);
  runtime_.addPrimitive(controller_, kPrimitiveAOController.supervisor, kInKernelMode, status);
  runtime_.addPrimitive(dac_, kPrimitiveDACConfig8311.supervisor, kInKernelMode, status);
  runtime_.addPrimitive(dds_, kPrimitiveDDS831x.supervisor, kInKernelMode, status);
  runtime_.addPrimitive(arbitrator_, kPrimitiveAIAOTimingArbitrator831x.supervisor, kInUserMode, status);
  runtime_.addPrimitive(divider_, kPrimitiveAODivider831x.supervisor, kInKernelMode, status);
  runtime_.addPrimitive(channels_, kPrimitiveAOChannelConfig831x.supervisor, kInKernelMode, status);
  runtime_.addPrimitive(syncPulse_, kPrimitiveSyncPulse.supervisor, kInKernelMode, status);
  stream_.addPrimitives(status);
}

// The terminals stay undriven: the level is measured through the board's loopback.
void tAORuntimeManager831x::selectChannel(uint32_t idleGainCode) {
  const auto perChannel = [&](uint32_t others, uint32_t selected) {
    tChannelVector values(caps_->aoCaps->channels->channelCount, static_cast<int32_t>(others));
    if (channel_ < values.size()) values[channel_] = static_cast<int32_t>(selected);
    return values;
  };
  channels_.channelEnable = perChannel(0, 1);
  channels_.outputEnable = perChannel(0, 0);
  channels_.gainCode = perChannel(kGainCode0dB, gainCode_);
  channels_.pseudoDifferential = perChannel(1, 1);
  channels_.idleOutputEnable = perChannel(0, 0);
  channels_.idleGainCode = perChannel(kGainCode0dB, idleGainCode);
}

void tAORuntimeManager831x::setDCOutput(uint32_t channel, int32_t code, double sampleRate, uint32_t gainCode,
                                        tStatus2& status) {
  if (!runtime_.requireHeld(status)) return;
  const tAOTimingCaps& timing = *caps_->timingCaps->aoTiming;
  const bool isValid = channel < caps_->aoCaps->channels->channelCount && sampleRate >= timing.minimumRate &&
                       sampleRate <= timing.maximumRate;
  if (!require(isValid, kStatusInvalidInternalArgument, status)) return;
  channel_ = channel;
  sampleRate_ = sampleRate;
  gainCode_ = gainCode;

  reconfigureOutput(status);
  writeAndStartOutput(code, status);
  stopOutput(status);
}

void tAORuntimeManager831x::reconfigureOutput(tStatus2& status) {
  selectChannel(gainCode_);
  planOutputClock831x(*caps_, sampleRate_, status).applyTo(arbitrator_);
  runtime_.changePrimitive(channels_, kInKernelMode, kConverterChange, status);
  runtime_.changePrimitive(arbitrator_, kInUserMode, kConverterChange, status);
  applyChainChanges(runtime_, status);
}

void tAORuntimeManager831x::writeLevel(int32_t code, tStatus2& status) {
  auto* supervisor = stream_.findSupervisor(status);
  auto* writer = supervisor ? supervisor->getWriter(status) : nullptr;
  if (!require(writer != nullptr, kStatusMissingCollaborator, status)) return;
  runtime_.start(status);

  const tVector<uint32_t> block(kSamplesPerWrite, static_cast<uint32_t>(code) << kCodeShift);
  if (!checkAllocation(block, status)) return;
  nKVSERL100::tArrayReader2<uint8_t> bytes(reinterpret_cast<const uint8_t*>(block.data()),
                                           block.size() * sizeof(uint32_t));
  nKVSERL100::tVirtualReader2 source(bytes);
  writer->write({.aggregateCount = kSamplesPerWrite, .timeout = kWriteTimeoutMilliseconds, .options = {1, 0}}, source,
                status);
}

void tAORuntimeManager831x::writeAndStartOutput(int32_t code, tStatus2& status) {
  writeLevel(code, status);
  const auto& stream = stream_.ids;
  for (const uint32_t id : {ids_.dac, ids_.channels, ids_.arbitrator, ids_.eventGenerator, ids_.controller, stream.tap,
                            stream.coordinator, stream.userStream, stream.kernelStream}) {
    runtime_.control({id, kPrimitiveControlCommit}, status);
  }
  for (const uint32_t id :
       {stream.userStream, stream.coordinator, stream.tap, ids_.channels, ids_.arbitrator, ids_.controller}) {
    runtime_.control({id, kPrimitiveControlStart}, status);
  }
  if (status.isFatal()) return;
  const auto eighthOfBlock = static_cast<uint64_t>(kSamplesPerWrite * 1000 / sampleRate_ * 0.125);
  waitNinePeriods(eighthOfBlock, tTimerTimeUnit::kMillisecond);
}

// A chain whose start failed stays as it is until the runtime is closed.
void tAORuntimeManager831x::stopOutput(tStatus2& status) {
  if (status.isFatal()) return;
  const auto sendToAll = [&](uint32_t code, std::initializer_list<uint32_t> ids) {
    for (const uint32_t id : ids) onFreshStatus(status, [&](tStatus2& local) { runtime_.control({id, code}, local); });
  };
  const auto& stream = stream_.ids;
  sendToAll(kPrimitiveControlStop, {ids_.controller, ids_.arbitrator, ids_.channels, stream.tap, stream.coordinator,
                                    stream.kernelStream, stream.userStream});
  sendToAll(kPrimitiveControlUncommit,
            {stream.kernelStream, stream.userStream, stream.coordinator, stream.tap, ids_.eventGenerator,
             ids_.controller, ids_.arbitrator, ids_.channels, ids_.dac});
}

}  // namespace nKVSIGR100
