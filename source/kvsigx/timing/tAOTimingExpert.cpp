/*
 * Turns an output task's timing and start trigger attributes into routes, a clock plan and the
 * records of the controller and the event generator. initialize also decides whether the device
 * may use only a fixed list of rates, which may require a read of its EEPROM; verify passes that
 * decision on to the clock manager. Unlike the input side, verify fills and submits both records
 * in one pass. The methods that add operations then queue commit, start, stop and uncommit work in
 * matching orders.
 */
#include "kvsigx/timing/tAOTimingExpert.h"

#include "kvacqfu/experts/iPrimitiveSettingsManager.h"
#include "kvdrvfu/tDriverProxy.h"
#include "kvsigr/calibration/storage/tLumaboxEEPROMRuntimeManager.h"
#include "kvsigr/eeprom/maps/eepromLayouts.h"
#include "kvsigx/support/expertSupport.h"

namespace nKVSIGX100 {

using namespace nKVPATHR000;

namespace {

// The controller counts a finite generation in chunks, of which one may be short.
struct tChunks {
  uint32_t partialSamples;
  uint32_t size;
  uint32_t count;
};

constexpr tChunks splitIntoChunks(uint64_t samples) {
  constexpr uint32_t kMaximumSize = 1U << 24;
  // Up to 16777216 samples fit in a single chunk, whose size is then the sample count itself.
  if (samples <= kMaximumSize) return {static_cast<uint32_t>(samples), static_cast<uint32_t>(samples), 1};
  // Subtracting one keeps the short chunk from being empty at exact multiples: 33554432 samples
  // give 1 chunk before the last and a partial chunk of 16777216, so the count is 2. For 40000000
  // samples there are 2 full chunks and a partial one of 6445568, so the count is 3.
  const uint64_t chunksBeforeLast = (samples - 1) / kMaximumSize;
  return {static_cast<uint32_t>(samples - chunksBeforeLast * kMaximumSize), kMaximumSize,
          static_cast<uint32_t>(chunksBeforeLast + 1)};
}

// Empty for the local host.
tString getHostName(iPrimitiveSettingsBroker* broker, tStatus2& status) {
  tString hostName;
  auto* manager = castTo<nKVEXL200::iPrimitiveSettingsManager>(broker, status);
  // A broker that does not offer the settings manager interface is treated like a local session,
  // and the name stays empty.
  if (manager && manager->isRemoteSession(status)) {
    const tWString url = manager->getURL(status);
    checkAllocation(url, status);
    convertWideToNarrow(url, hostName, status);
  }
  return hostName;
}

// A byte of a USB device's EEPROM frees its output from the list of rates. A simulated device is always free.
bool isLimitedToDiscreteRates(const tDeviceContext& context, tStatus2& status) {
  // This must come first, so that a simulated device is answered before a driver proxy is built or
  // an EEPROM opened.
  if (readStorageU32Property(context.storageHandle, nKVDCFG100::kStoragePropertySimulated, status.code()) != 0) {
    return false;
  }
  const tString hostName = getHostName(context.broker, status);
  // Without a host name the EEPROM is not read, and the stricter answer is given along with the
  // failed status.
  if (status.isFatal()) return true;
  const nKVRTL120::tDriverProxy proxy(context.deviceGUID, hostName, status);
  nKVSIGR100::tLumaboxEEPROMRuntimeManager eeprom(proxy, status);
  eeprom.openRuntime(status);
  // A zero byte means that the output is limited to the list; any other value frees it.
  return eeprom.readImageByte(getLumaboxEEPROMLayoutProperty(nKVSIGR100::kLayoutFlagByteAddress), status) == 0;
}

}  // namespace

tAOTimingExpert::tAOTimingExpert()
    : tEngineTimingExpert({.startTrigger = kTerminalAOStartTrigger, .sampleClock = kTerminalAOSampleClock}) {}

void tAOTimingExpert::initialize(const tDeviceContext& context, iClockManagerSubExpert& clockManager,
                                 tStatus2& status) {
  tEngineTimingExpert::initialize(context, clockManager, status);
  // Both tables are dereferenced below, so a model without analog output stops here.
  if (status.isFatal() || !require(context.caps->aoCaps && timingCaps().aoTiming, kStatusNullArgument, status)) return;
  digitalEdgeExpert_.initialize(context, status);
  ownAttributes_.setOwner(context.broker, status);
  applyRangeInitializers(timingCaps().aoTiming->aoTimingRangeInitializer, status);
  if (timingCaps().aoTiming->discreteRateFlag) {
    // Only this family has its EEPROM consulted; for the others the member keeps the value it
    // already had.
    if (context.caps->family == nKVSIGR100::kFamily830x) discreteRatesOnly_ = isLimitedToDiscreteRates(context, status);
    if (discreteRatesOnly_) restrictToDiscreteRates(status);
  }
  hideAttributes(status);

  const nKVRTL100::tEnvironmentID environment(nKVRTL100::tEnvironmentID::kKernelMode, 0, status);
  eventGeneratorSettings_.bind(context, environment, context.caps->aoCaps->supervisorNames->eventGenerator, status);
  controllerSettings_.bind(context, environment, context.caps->aoCaps->supervisorNames->controller, status);
}

void tAOTimingExpert::restrictToDiscreteRates(tStatus2& status) {
  const nKVSIGR100::tAOTimingCaps& timing = *timingCaps().aoTiming;
  discreteRateList_ = {timing.discreteRates.data(), timing.discreteRates.size()};
  sampleRate.setDefaultValue(timing.initialRate, status);
  sampleRate.setRange(discreteRateList_, status);
  // The last entry is taken as the maximum, so the list of rates must be in ascending order and
  // must not be empty.
  sampleClockMaximumRate.setActualValue(timing.discreteRates.back(), status);
}

tAttributeBase* tAOTimingExpert::getTriggerAttribute(tAttributeID id, tStatus2& status) {
  return digitalEdgeExpert_.getAttribute(id, status);
}

tAttributeBase* tAOTimingExpert::getOwnAttribute(tAttributeID id, tStatus2& status) {
  return ownAttributes_.find(id, status);
}

void tAOTimingExpert::exportAttributes(iObjectWriter& writer, tStatus2& status) {
  // The own attributes are written last here, whereas the input expert writes its own first. The
  // two layouts are not interchangeable.
  digitalEdgeExpert_.exportAttributes(writer, status);
  tTimingExpert::exportAttributes(writer, status);
  ownAttributes_.exportTo(writer, status);
}

void tAOTimingExpert::verify(tStatus2& status) {
  if (status.isFatal()) return;
  digitalEdgeExpert_.verify(status);
  verifyClockSources(kStatusTimingTypeNotSupportedAO, status);
  if (!isUSB()) configureSignalExports(status);
  // An output does not decimate; this lets no low rate be refused for want of it.
  tDecimationDecision decimation{.enabled = true};
  // The decision is local and is dropped after the call, so whatever the clock manager makes of it
  // has no further effect.
  configureClockManager(decimation, discreteRatesOnly_, status);
  fillControllerSettings(status);
  if (!isUSB()) sampleClockRoute_.connect(digitalEdgeExpert_.getClockSource(), kTerminalAOSampleClock, status);
  // Both records are complete only after fillControllerSettings. submit returns at once on a fatal
  // status, so a failure in an earlier step leaves the broker with what it had before.
  controllerSettings_.submit(status);
  eventGeneratorSettings_.submit(status);
}

void tAOTimingExpert::fillControllerSettings(tStatus2& status) {
  const bool onDemand = sampleTimingType.getValue(status) == kSampleTimingTypeOnDemand;
  const bool continuous = acquisitionType.getValue(status) != kAcquisitionTypeFinite;
  const uint32_t limit = timingCaps().aoTiming->maximumSampleCount;
  // A continuous generation has no length to split, so the model's limit is used for all three
  // numbers. Only a finite one reads the number of samples.
  const tChunks chunks =
      continuous ? tChunks{limit, limit, limit} : splitIntoChunks(samplesPerChannel.getValue(status));
  // Both records are left untouched if an attribute could not be read.
  if (status.isFatal()) return;

  nKVSIGR100::tAOControllerSettings& controller = controllerSettings_.settings;
  controller.eventGeneratorPrimitiveID = eventGeneratorSettings_.getSettingsID();
  controller.transferPrimitiveID = transferPrimitiveID_;
  controller.onDemand = onDemand;
  controller.continuous = continuous;
  controller.partialChunkSamples = chunks.partialSamples;
  controller.chunkSize = chunks.size;
  controller.chunkCount = chunks.count;
  // The controller's own words, the same for every task.
  controller.controlWordA = controller.controlWordB = controller.controlWordC = controller.controlWordD = 1;
  controller.controlWordE = 1;
  controller.controlWordF = 0;
  controller.modeWord = 2;
  // The generator must agree with the controller on whether the generation ends, so both take the
  // same flag.
  eventGeneratorSettings_.settings.continuous = continuous;
}

void tAOTimingExpert::addCommitOperations(iControlOperationAdder& adder, tStatus2& status) {
  // The trigger and the routes are committed before the clocks, and the records that rely on them
  // come last.
  digitalEdgeExpert_.addCommitOperations(adder, status);
  addOperations(adder, kPrimitiveControlCommit, status, sampleClockRoute_, sampleClockExportRoute_,
                startTriggerExportRoute_);
  tTimingExpert::addCommitOperations(adder, status);
  clockManager_->addCommitOperations(adder, status);
  addOperations(adder, kPrimitiveControlCommit, status, controllerSettings_, eventGeneratorSettings_);
}

void tAOTimingExpert::addStartOperations(iControlOperationAdder& adder, tStatus2& status) {
  // The clocks start before the two engines that run from them, and the controller is listed last.
  clockManager_->addStartOperations(adder, status);
  addOperations(adder, kPrimitiveControlStart, status, eventGeneratorSettings_, controllerSettings_);
}

void tAOTimingExpert::addStopOperations(iControlOperationAdder& adder, tStatus2& status) {
  // Stopping reverses the start order: controller, event generator, then clocks.
  addOperations(adder, kPrimitiveControlStop, status, controllerSettings_, eventGeneratorSettings_);
  clockManager_->addStopOperations(adder, status);
}

void tAOTimingExpert::addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) {
  // The groups are undone in the opposite order to the commit: records, clocks, the base class's
  // operations, routes and finally the trigger.
  addOperations(adder, kPrimitiveControlUncommit, status, eventGeneratorSettings_, controllerSettings_);
  clockManager_->addUncommitOperations(adder, status);
  tTimingExpert::addUncommitOperations(adder, status);
  addOperations(adder, kPrimitiveControlUncommit, status, startTriggerExportRoute_, sampleClockExportRoute_,
                sampleClockRoute_);
  digitalEdgeExpert_.addUncommitOperations(adder, status);
}

}  // namespace nKVSIGX100
