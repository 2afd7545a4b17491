/*
 * Turns an input task's timing and trigger attributes into routes, a clock plan and two broker
 * records, one for the controller and one for the event generator. verify checks the triggers and
 * clock sources, plans the clocks and fills most of both records; computeTriggerSampleCounts adds
 * the split around the reference trigger and submits them. pretriggerSamples_ and the records
 * carry the results from the first step to the second. The methods that add operations then queue
 * the work of each task transition in a fixed order.
 */
#include "kvsigx/timing/tAITimingExpert.h"

#include "kvsigx/support/attributeErrors.h"
#include "kvsigx/support/expertSupport.h"

namespace nKVSIGX100 {

using namespace nKVPATHR000;

namespace {

// How many samples late the comparator fires, by the decimation that the rate calls for.
struct tTriggerDelayBand {
  double maximumRate;
  uint32_t samples;
};
// The bands must stay in ascending order of rate, because the first one that reaches the rate
// wins.
constexpr tTriggerDelayBand kDecimatedTriggerDelays[] = {{1600, 33}, {3200, 34}, {6400, 36}, {12800, 40}, {25600, 48}};
constexpr uint32_t kUndecimatedTriggerDelay = 64;
constexpr double kMinimumDecimatedRate = 100;
constexpr double kMinimumUndecimatedRate = 1000;

// With decimation, a rate of 2000 passes the 1600 band and stops at 3200, which gives 34 samples;
// 30000 lies above every band and gives 64, the same as without decimation. Without decimation,
// 1000 or more gives 64, while a lower rate raises an error and returns 0.
uint32_t getTriggerDelay(const tTolerantDouble& rate, bool decimation, tStatus2& status) {
  if (!decimation) {
    if (rate >= kMinimumUndecimatedRate) return kUndecimatedTriggerDelay;
    raiseRateNeedsDecimation(status, rate.value);
    return 0;
  }
  if (!require(rate >= kMinimumDecimatedRate, kStatusNotAvailable, status)) return 0;
  for (const tTriggerDelayBand& band : kDecimatedTriggerDelays) {
    if (rate <= band.maximumRate) return band.samples;
  }
  return kUndecimatedTriggerDelay;
}

int32_t getTransferMode(int32_t condition) {
  const bool byLevel =
      condition == kInputTransferConditionHalfFull || condition == kInputTransferConditionCustomThreshold;
  return byLevel ? nKVSIGR100::kTransferModeThreshold : nKVSIGR100::kTransferModeDefault;
}

}  // namespace

tAITimingExpert::tAITimingExpert()
    : tEngineTimingExpert({.startTrigger = kTerminalAIStartTrigger, .sampleClock = kTerminalAISampleClock}) {}

void tAITimingExpert::initialize(const tDeviceContext& context, iClockManagerSubExpert& clockManager,
                                 iAnalogHWTriggerSubExpert& hwTriggerSubExpert, tStatus2& status) {
  tEngineTimingExpert::initialize(context, clockManager, status);
  // The capability tables are dereferenced below, so a model that lacks either one must stop here.
  if (status.isFatal() || !require(context.caps->aiCaps && timingCaps().aiTiming, kStatusNullArgument, status)) return;
  hwTriggerSubExpert_ = &hwTriggerSubExpert;
  analogEdgeExpert_.initialize(context, hwTriggerSubExpert, status);
  digitalEdgeExpert_.initialize(context, status);
  ownAttributes_.setOwner(context.broker, status);
  applyRangeInitializers(timingCaps().aiTiming->aiTimingRangeInitializer, status);
  hideAttributes(status);

  const auto environment = environmentIDFromCapability(context.environmentCapability, status);
  eventGeneratorSettings_.bind(context, environment, context.caps->aiCaps->supervisorNames->eventGenerator, status);
  controllerSettings_.bind(context, environment, context.caps->aiCaps->supervisorNames->controller, status);

  // The routes are only created here. verify gives them their ends, and it skips that on USB
  // devices.
  startClockRoute_.create(context, {}, status);
  aiStopRoute_.create(context, {}, status);
  referenceTriggerExportRoute_.create(context,
                                      {.destination = exportedReferenceTriggerTerminals.id,
                                       .polarity = exportedReferenceTriggerPolarity.id,
                                       .errorOnIdenticalTerminals = true},
                                      status);
}

tAttributeBase* tAITimingExpert::getTriggerAttribute(tAttributeID id, tStatus2& status) {
  // The analog expert is asked first, so an id that both experts know resolves to the analog one's
  // attribute.
  tAttributeBase* analog = analogEdgeExpert_.getAttribute(id, status);
  return analog ? analog : digitalEdgeExpert_.getAttribute(id, status);
}

tAttributeBase* tAITimingExpert::getOwnAttribute(tAttributeID id, tStatus2& status) {
  const bool isExport = id == exportedReferenceTriggerTerminals.id || id == exportedReferenceTriggerPolarity.id;
  // On this family the two export attributes are reported as absent while unsupported attributes
  // are hidden. exportAttributes goes to the table directly and does not pass through this filter.
  if (isExport && hideUnsupportedAttributes_ && context_.caps->family == nKVSIGR100::kFamily830x) return nullptr;
  return ownAttributes_.find(id, status);
}

// Saved tasks hold the trigger types twice, once after each trigger expert's attributes.
void tAITimingExpert::exportAttributes(iObjectWriter& writer, tStatus2& status) {
  // The order of these calls is the order in which the attributes are written, so moving one
  // changes the layout of a saved task.
  ownAttributes_.exportTo(writer, status);
  analogEdgeExpert_.exportAttributes(writer, status);
  digitalEdgeExpert_.exportAttributes(writer, status);
  referenceTriggerTerminal.exportUserDesiredValue(writer, status);
  tTimingExpert::exportAttributes(writer, status);
}

void tAITimingExpert::resolveSignalTerminals(tStatus2& status) {
  publishTerminal(referenceTriggerTerminal, kTerminalAIReferenceTrigger, status);
  tEngineTimingExpert::resolveSignalTerminals(status);
}

void tAITimingExpert::addSupportedSyncStrategies(nKVEXL200::iItemAdder<tString>& strategies, tStatus2& status) {
  // The capabilities are null until the expert is initialised, so this test must come before isUSB
  // and timingCaps.
  if (!context_.caps || isUSB()) return;
  const auto add = [&](const tString& className) {
    if (checkAllocation(className, status)) strategies.add(className, status);
  };
  const nKVSIGR100::tTimingFeatures& features = timingCaps().timingFeatures;
  // Without reference clock synchronisation the sample timebase is the sole strategy. Otherwise
  // the list grows by feature and family: an 834x with a divided timebase gets the reference
  // clock, PXIe and sample timebase strategies, in that order.
  if (!features.hasReferenceClockSync) return add(nKVEXL200::kSampleTimebaseSyncStrategy);
  add(nKVEXL200::kRefClockSyncStrategy);
  if (context_.caps->family == nKVSIGR100::kFamily834x) add(nKVEXL200::kPXIeSyncStrategy);
  if (features.hasDividedTimebase) add(nKVEXL200::kSampleTimebaseSyncStrategy);
  if (context_.caps->family == nKVSIGR100::kFamily831x) add(nKVEXL200::kResamplingSyncStrategy);
}

void tAITimingExpert::verifyTiming(tDecimationDecision& decimation, tStatus2& status) {
  verifyClockSources(kStatusTimingTypeNotSupportedAI, status);
  planClocks(decimation, status);
}

void tAITimingExpert::verify(const tChannelIndexMap* channels, const tTriggerSourceRange& triggerRange,
                             tDecimationDecision& decimation, int32_t transferCondition, tStatus2& status) {
  if (!require(channels != nullptr, kStatusNullArgument, status) || !checkAllocation(*channels, status)) return;
  digitalEdgeExpert_.verify(status);
  analogEdgeExpert_.verify(channels, triggerRange, status);
  verifyClockSources(kStatusTimingTypeNotSupportedAI, status);
  if (!isUSB()) {
    configureSignalExport(exportedReferenceTriggerTerminals, kTerminalAIReferenceTrigger, referenceTriggerExportRoute_,
                          &exportedReferenceTriggerPolarity, status);
    configureSignalExports(status);
  }
  // The clocks must be planned before the acquisition is configured, because configureAcquisition
  // derives its periods from the clock manager's actual sample rate.
  planClocks(decimation, status);
  configureAcquisition(transferCondition, status);
  if (!isUSB()) configureInternalClockRoutes(status);
}

void tAITimingExpert::planClocks(tDecimationDecision& decimation, tStatus2& status) {
  if (status.isFatal()) return;
  // A changed reference clock or a decision that differs from the remembered one forces the clocks
  // to be configured again. The flag is only raised here, never cleared, so a request made
  // elsewhere is kept.
  if (referenceClockChanged_ || decimation.enabled != lastDecimationDecision_) clocksNeedReconfiguration_ = true;
  configureClockManager(decimation, false, status);
  // This runs after configureClockManager, which may have overruled the decision, so the final one
  // is remembered. Without a decimation filter nothing is stored: the remembered value stays
  // false, and a request for decimation raises the flag on each pass.
  if (context_.caps->aiCaps->supervisorNames->decimationFilter.isPresent())
    lastDecimationDecision_ = decimation.enabled;
}

void tAITimingExpert::configureAcquisition(int32_t transferCondition, tStatus2& status) {
  checkReferenceTrigger(status);
  // On-demand timing counts as default only while the sample rate is also untouched.
  const bool defaultTiming = sampleTimingType.getValue(status) == kSampleTimingTypeOnDemand && sampleRate.isDefault();
  const bool finite = acquisitionType.getValue(status) == kAcquisitionTypeFinite;
  if (status.isFatal()) return;
  // The period is cut to whole microseconds, and the event period is doubled after the cut: 400000
  // samples per second gives 2.5, stored as 2, and an event period of 4. The status test above
  // keeps a failed clock plan from being used here.
  const auto periodMicroseconds = static_cast<uint32_t>(1e6 * (1.0 / clockManager_->getActualSampleRate()));

  nKVSIGR100::tAIControllerSettings& controller = controllerSettings_.settings;
  controller.transferPrimitiveID = transferPrimitiveID_;
  controller.defaultTimingFlag = defaultTiming;
  controller.finite = finite;
  controller.transferMode = getTransferMode(transferCondition);
  controller.samplePeriod = periodMicroseconds;
  eventGeneratorSettings_.settings.continuous = !finite;
  eventGeneratorSettings_.settings.eventPeriod = 2 * periodMicroseconds;
}

void tAITimingExpert::checkReferenceTrigger(tStatus2& status) {
  if (status.isFatal()) return;
  // Cleared first, so that a count from an earlier verification does not survive when the
  // reference trigger has since been removed.
  pretriggerSamples_ = 0;
  if (triggerTypeExpert.referenceTriggerType.getValue(status) == kTriggerTypeNone) return;
  if (acquisitionType.getValue(status) != kAcquisitionTypeFinite) {
    return raise(status, kStatusReferenceTriggerTypeNotSupported,
                 tAttributeReport()
                     .addProperty(acquisitionType.id, acquisitionType.actualValue)
                     .addProperty(kAttributeReferenceTriggerType, kTriggerTypeNone));
  }
  pretriggerSamples_ = referenceTriggerPretriggerSamples.getValue(status);
  // The comparator's delay is not known yet, so this first check assumes none.
  // computeTriggerSampleCounts repeats it with the delay for analog triggers.
  checkSampleCount(0, status);
}

void tAITimingExpert::checkSampleCount(uint32_t delaySamples, tStatus2& status) {
  const uint32_t minimumAfterTrigger = timingCaps().aiTiming->minimumSampleCount + delaySamples;
  const uint64_t samples = samplesPerChannel.getValue(status);
  // The sum is made in 64 bits, so a large pretrigger count cannot wrap it. With 100 pretrigger
  // samples, a delay of 64 and a model minimum of 2, at least 166 samples are needed.
  if (samples >= uint64_t{pretriggerSamples_} + minimumAfterTrigger) return;
  raise(status, kStatusSampleCountTooSmall,
        tAttributeReport()
            .addPropertyIDItem(kTagProperty, referenceTriggerPretriggerSamples.id)
            .addEnumOrValueItem(kTagValue, referenceTriggerPretriggerSamples.id, pretriggerSamples_)
            .addPropertyIDItem(kTagProperty, samplesPerChannel.id)
            .addU64Item(kTagValue, samples)
            .addU32Item(kTagThirdValue, minimumAfterTrigger));
}

void tAITimingExpert::configureInternalClockRoutes(tStatus2& status) {
  const std::string_view clock = digitalEdgeExpert_.getClockSource();
  startClockRoute_.connect(clock, kTerminalAIStartClock, status);
  sampleClockRoute_.connect(clock, kTerminalAISampleClock, status);
  // The stop line has no trigger behind it: it is fed from the constant low terminal through an
  // inverting modifier.
  aiStopRoute_.connect(kTerminalLow, kTerminalTKCAIStop, status, kSignalModifierInvert);
}

void tAITimingExpert::computeTriggerSampleCounts(bool decimation, uint32_t triggerDelayOption, tStatus2& status) {
  if (status.isFatal()) return;
  uint32_t delaySamples = 0;
  // Only an analog reference trigger comes late, so for the other types the delay stays 0 and the
  // check made in verify still holds.
  if (timingCaps().aiTiming->analogReferenceTriggerDelay &&
      isAnalogTriggerType(triggerTypeExpert.referenceTriggerType.getValue(status))) {
    delaySamples = getAnalogTriggerDelaySamples(decimation, triggerDelayOption, status);
    checkSampleCount(delaySamples, status);
  }
  const auto samples = static_cast<uint32_t>(samplesPerChannel.getValue(status));
  if (status.isFatal()) return;

  nKVSIGR100::tAIControllerSettings& controller = controllerSettings_.settings;
  // The late samples are counted as pretrigger samples, which moves the split back to where the
  // trigger really occurred. With 1000 samples, 100 pretrigger and a delay of 64, the controller
  // gets 164 before and 836 after. Without a reference trigger both terms are 0 and all samples
  // fall after.
  controller.pretriggerSamples = pretriggerSamples_ + delaySamples;
  controller.posttriggerSamples = samples - controller.pretriggerSamples;
  // The controller's record refers to the event generator by id. The id exists since initialize,
  // so it can be filled in before the generator's record is submitted.
  controller.eventGeneratorPrimitiveID = eventGeneratorSettings_.getSettingsID();
  controllerSettings_.submit(status);
  eventGeneratorSettings_.submit(status);
}

uint32_t tAITimingExpert::getAnalogTriggerDelaySamples(bool decimation, uint32_t triggerDelayOption, tStatus2& status) {
  // An option of 0 means no compensation. The model is tested again because this method is public
  // and can be called without computeTriggerSampleCounts.
  if (status.isFatal() || !timingCaps().aiTiming->analogReferenceTriggerDelay || triggerDelayOption == 0) return 0;
  const int32_t startType = triggerTypeExpert.startTriggerType.getValue(status);
  // Compensation cannot be combined with an analog start trigger, so the error names both
  // settings.
  if (isAnalogTriggerType(startType)) {
    constexpr uint32_t kOn = 1;
    raise(status, kStatusAnalogStartTriggerNotAllowed,
          tAttributeReport()
              .addProperty(kAttributeStartTriggerType, startType, kTagRejectedValue)
              .addLineBreak()
              .addProperty(kAttributeAIAnalogTriggerDelayOption, kOn, kTagRejectedValue));
  }
  if (status.isFatal()) return 0;
  return getTriggerDelay({clockManager_->getActualSampleRate(), timingCaps().rateTolerance}, decimation, status);
}

void tAITimingExpert::addCommitOperations(iControlOperationAdder& adder, tStatus2& status) {
  // Triggers and routes are committed before the clocks, and the two settings records come last.
  // addUncommitOperations takes these groups in the opposite order.
  analogEdgeExpert_.addCommitOperations(adder, status);
  digitalEdgeExpert_.addCommitOperations(adder, status);
  addOperations(adder, kPrimitiveControlCommit, status, startTriggerExportRoute_, referenceTriggerExportRoute_,
                sampleClockExportRoute_, startClockRoute_, aiStopRoute_, sampleClockRoute_);
  tTimingExpert::addCommitOperations(adder, status);
  clockManager_->addCommitOperations(adder, status);
  addOperations(adder, kPrimitiveControlCommit, status, controllerSettings_, eventGeneratorSettings_);
}

void tAITimingExpert::addStartOperations(iControlOperationAdder& adder, tStatus2& status) {
  // What the controller depends on starts first: the clocks, the event generator and the analog
  // trigger. The controller comes last and needs its prepare step queued before its start.
  clockManager_->addStartOperations(adder, status);
  eventGeneratorSettings_.addOperation(adder, kPrimitiveControlStart, status);
  hwTriggerSubExpert_->addStartOperations(adder, status);
  controllerSettings_.addOperation(adder, kPrimitiveControlPrepareStart, status);
  controllerSettings_.addOperation(adder, kPrimitiveControlStart, status);
}

void tAITimingExpert::addStopOperations(iControlOperationAdder& adder, tStatus2& status) {
  // The exact reverse of the start order, so the controller stops while its clocks and events are
  // still running.
  controllerSettings_.addOperation(adder, kPrimitiveControlStop, status);
  hwTriggerSubExpert_->addStopOperations(adder, status);
  eventGeneratorSettings_.addOperation(adder, kPrimitiveControlStop, status);
  clockManager_->addStopOperations(adder, status);
}

void tAITimingExpert::addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) {
  // The records go first and the trigger experts last, so nothing is undone while a group
  // committed after it is still in place.
  addOperations(adder, kPrimitiveControlUncommit, status, eventGeneratorSettings_, controllerSettings_);
  clockManager_->addUncommitOperations(adder, status);
  tTimingExpert::addUncommitOperations(adder, status);
  addOperations(adder, kPrimitiveControlUncommit, status, startClockRoute_, aiStopRoute_, sampleClockRoute_,
                startTriggerExportRoute_, referenceTriggerExportRoute_, sampleClockExportRoute_);
  analogEdgeExpert_.addUncommitOperations(adder, status);
  digitalEdgeExpert_.addUncommitOperations(adder, status);
}

}  // namespace nKVSIGX100
