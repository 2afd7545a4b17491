#include "kvsigr/runtime/tAIRuntimeManager.h"

#include <cmath>

#include "kvserl/arrayStreams.h"
#include "kvsigr/support/controllerCommands.h"
#include "kvsigr/support/numericConversions.h"
#include "kvsigr/support/tTimeoutTimer.h"

namespace nKVSIGR100 {
namespace {

using namespace nKVRTL100;

constexpr uint32_t kSampleBytes = sizeof(int32_t);
constexpr uint32_t kInitialBufferSize = 100;
constexpr uint64_t kSettlingPeriodMicroseconds = 125000;

bool hasInputRecords(const tDeviceCaps* caps) {
  return caps && caps->aiCaps && caps->timingCaps && caps->timingCaps->aiTiming;
}

}  // namespace

tAIRuntimeManager::tAIRuntimeManager(const tTraits& traits, std::string_view hostName, const tGUID& device,
                                     const tDeviceCaps* caps, tStartMode startMode, tStatus2& status)
    : caps_(hasInputRecords(caps) ? caps : nullptr),
      runtime_(hostName, device, status),
      traits_(traits),
      startMode_(startMode),
      channelCount_(caps_ ? caps_->aiCaps->channels->channelCount : 0) {
  require(caps_ != nullptr, kStatusMissingCollaborator, status);
}

void tAIRuntimeManager::openRuntime(tStatus2& status) {
  if (!require(caps_ != nullptr, kStatusMissingCollaborator, status)) return;
  if (!require(caps_->aiCaps->buffer->sampleBytes == kSampleBytes, kStatusInvalidInternalArgument, status)) return;
  runtime_.open(status, [&] { addPrimitiveSupervisors(status); });
}

void tAIRuntimeManager::addPrimitiveSupervisors(tStatus2& status) {
  controller_.eventGeneratorPrimitiveID = runtime_.identify(eventGenerator_, kPrimitiveAIEventGenerator, status);
  controllerID_ = runtime_.identify(controller_, kPrimitiveAIController, status);
  converterIDs_ = prepareConverters(status);
  stream_.prepare(traits_.dispatcherPrefix, kSampleBytes, kInitialBufferSize, status);
  stream_.userStream.totalAggregatesToAcquire = kInitialBufferSize;
  eventGenerator_.eventPeriod = traits_.initialEventPeriod;
  controller_.posttriggerSamples = traits_.initialPosttriggerSamples;
  controller_.transferPrimitiveID = stream_.ids.coordinator;

  runtime_.addPrimitive(eventGenerator_, kPrimitiveAIEventGenerator.supervisor, kInKernelMode, status);
  runtime_.addPrimitive(controller_, kPrimitiveAIController.supervisor, kInKernelMode, status);
  addConverters(status);
  stream_.addPrimitives(status);
}

void tAIRuntimeManager::closeRuntime(tStatus2& status) {
  sampleRate_ = 0.0;
  sampleCount_ = 0;
  runtime_.close(status);
}

bool tAIRuntimeManager::acceptMeasurement(uint32_t channel, double sampleRate, tStatus2& status) const {
  const bool isValid = channel < channelCount_ && std::isfinite(sampleRate) && sampleRate > 0.0;
  return runtime_.requireHeld(status) && require(isValid, kStatusInvalidInternalArgument, status);
}

void tAIRuntimeManager::selectChannel(uint32_t channel, tInputMode mode, tChannelVector& enable,
                                      tChannelVector& internal) {
  enable[previousChannel_] = 0;
  internal[previousChannel_] = kInputModeTerminal;
  enable[channel] = 1;
  internal[channel] = mode;
  previousChannel_ = channel;
}

// A value that was queued only in part is not remembered, so that the next configuration sends all its records again.
void tAIRuntimeManager::changeRateAndCount(double sampleRate, uint32_t sampleCount, tStatus2& status) {
  if (status.isNotFatal() && sampleRate != sampleRate_) {
    retuneTiming(sampleRate, status);
    sampleRate_ = status.isFatal() ? 0.0 : sampleRate;
  }
  if (status.isNotFatal() && sampleCount != sampleCount_) {
    changeSampleCount(sampleCount, status);
    sampleCount_ = status.isFatal() ? 0 : sampleCount;
  }
}

void tAIRuntimeManager::changeEventPeriod(double sampleRate, tStatus2& status) {
  eventGenerator_.eventPeriod = convertF64ToU32(2.0 / sampleRate * 1e6, status);
  runtime_.changePrimitive(eventGenerator_, kInKernelMode, kDataPathChange, status);
}

void tAIRuntimeManager::changeSampleCount(uint32_t sampleCount, tStatus2& status) {
  controller_.posttriggerSamples = sampleCount;
  runtime_.changePrimitive(controller_, kInKernelMode, kDataPathChange, status);

  stream_.userStream.mainBufferSize = stream_.userStream.totalAggregatesToAcquire = sampleCount;
  runtime_.changePrimitive(stream_.userStream, kInUserMode, kDataPathChange, status);

  stream_.configureTap(kSampleBytes, status);
  runtime_.changePrimitive(stream_.tap, kInKernelMode, kDataPathChange, status);

  stream_.coordinator.bufferSize.set(sampleCount);
  stream_.coordinator.transferSize.set(sampleCount / kSampleBytes);
  stream_.coordinator.totalAggregates.set(sampleCount);
  runtime_.changePrimitive(stream_.coordinator, kInKernelMode, kDataPathChange, status);
}

void tAIRuntimeManager::readSamples(std::span<int32_t> samples, tStatus2& status) {
  if (!runtime_.requireHeld(status)) return;
  if (!require(sampleRate_ > 0.0 && samples.size() >= sampleCount_, kStatusInvalidInternalArgument, status)) return;

  applyChainChanges(runtime_, status);
  auto* supervisor = stream_.findSupervisor(status);
  auto* reader = supervisor ? supervisor->getReader(status) : nullptr;
  require(reader != nullptr, kStatusMissingCollaborator, status);

  const tSteps steps = startSteps();
  const size_t progress = start(steps, status);
  if (status.isNotFatal()) transfer(*reader, samples.first(sampleCount_), status);
  stop(std::span(steps).first(traits_.stopsEveryStep ? steps.size() : progress), status);
}

tAIRuntimeManager::tSteps tAIRuntimeManager::startSteps() const {
  const bool isExternal = startMode_ == tStartMode::kExternalCalibration;
  return {{
      {converterIDs_.adc, kPrimitiveControlCommit},
      {converterIDs_.channels, kPrimitiveControlCommit},
      {converterIDs_.clock, kPrimitiveControlCommit},
      {converterIDs_.decimation, kPrimitiveControlCommit},
      {converterIDs_.trigger, kPrimitiveControlCommit},
      {controllerID_, isExternal ? kAIControllerCommitForExternalCalibration : kPrimitiveControlCommit},
      {controller_.eventGeneratorPrimitiveID, kPrimitiveControlCommit},
      {stream_.ids.tap, kPrimitiveControlCommit},
      {stream_.ids.coordinator, kPrimitiveControlCommit},
      {stream_.ids.userStream, kPrimitiveControlCommit},
      {stream_.ids.kernelStream, kPrimitiveControlCommit},
      {stream_.ids.userStream, kPrimitiveControlStart},
      {stream_.ids.coordinator, kPrimitiveControlStart},
      {stream_.ids.tap, kPrimitiveControlStart},
      {controllerID_, kPrimitiveControlStart},
  }};
}

size_t tAIRuntimeManager::start(const tSteps& steps, tStatus2& status) {
  for (size_t progress = 0; progress < steps.size(); ++progress) {
    if (progress == kCommitStepCount) {
      waitNinePeriods(kSettlingPeriodMicroseconds, tTimerTimeUnit::kMicrosecond);
      runtime_.control({controllerID_, kPrimitiveControlPrepareStart}, status);
    }
    runtime_.control(steps[progress], status);
    if (progress == 0) runtime_.start(status);
    if (status.isFatal()) return progress;
  }
  return steps.size();
}

void tAIRuntimeManager::stop(std::span<const tStep> steps, tStatus2& status) {
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    const uint32_t code = step->code == kPrimitiveControlStart ? kPrimitiveControlStop : kPrimitiveControlUncommit;
    onFreshStatus(status, [&](tStatus2& local) { runtime_.control({step->primitiveID, code}, local); });
  }
}

void tAIRuntimeManager::transfer(nKVSMVRL100::iBufferInputStreamReader& reader, std::span<int32_t> samples,
                                 tStatus2& status) const {
  nKVSERL100::tArrayWriter2<uint8_t> bytes(reinterpret_cast<uint8_t*>(samples.data()), samples.size_bytes());
  nKVSERL100::tVirtualWriter2 sink(bytes);
  const uint32_t twiceTheDuration = convertF64ToU32(sampleCount_ / sampleRate_ * 1000.0 * 2.0, status);
  const uint64_t countRead = reader.read({.aggregateCount = sampleCount_, .timeout = twiceTheDuration}, sink, status);
  require(countRead <= std::numeric_limits<uint32_t>::max(), kStatusIntegerOverflow, status);
  require(countRead == sampleCount_, kStatusInvalidInternalArgument, status);
}

}  // namespace nKVSIGR100
