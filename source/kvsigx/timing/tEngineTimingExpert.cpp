#include "kvsigx/timing/tEngineTimingExpert.h"

#include "kvsigx/support/expertSupport.h"

namespace nKVSIGX100 {

void tEngineTimingExpert::initialize(const tDeviceContext& context, iClockManagerSubExpert& clockManager,
                                     tStatus2& status) {
  tTimingExpert::initialize(context, status);
  if (status.isFatal()) return;
  clockManager_ = &clockManager;
  triggerTypeExpert.initialize(context, status);
  sampleClockRoute_.create(context, {.errorOnIdenticalTerminals = true}, status);
  startTriggerExportRoute_.create(
      context, {.destination = exportedStartTriggerTerminals.id, .errorOnIdenticalTerminals = true}, status);
  sampleClockExportRoute_.create(context,
                                 {.destination = exportedSampleClockTerminals.id,
                                  .polarity = exportedSampleClockPolarity.id,
                                  .errorOnIdenticalTerminals = true},
                                 status);
}

void tEngineTimingExpert::applyRangeInitializers(const char* engineInitializer, tStatus2& status) {
  applyAttributeRangeInitializer(*this, timingCaps().timingRangeInitializers.generalTiming, status);
  applyAttributeRangeInitializer(*this, engineInitializer, status);
}

void tEngineTimingExpert::hideAttributes(tStatus2& status) {
  hideUnsupportedAttributes_ = true;
  clockManager_->hideAttributes(status);
}

tAttributeBase* tEngineTimingExpert::getAttributeVariant(tAttributeID, uint32_t, tStatus2& status) {
  return refuse(kStatusNotImplemented, status);
}

tAttributeBase* tEngineTimingExpert::getAttribute(tAttributeID id, tStatus2& status) {
  tAttributeBase* found = getTriggerAttribute(id, status);
  if (!found && clockManager_) found = clockManager_->getAttribute(id, status);
  if (!found) found = getOwnAttribute(id, status);
  return found ? found : tTimingExpert::getAttribute(id, status);
}

void tEngineTimingExpert::resolveSignalTerminals(tStatus2& status) {
  publishTerminal(startTriggerTerminal, signals_.startTrigger, status);
  publishTerminal(sampleClockTerminal, signals_.sampleClock, status);
  tTimingExpert::resolveSignalTerminals(status);
}

void tEngineTimingExpert::setTransferPrimitiveID(uint32_t id, tStatus2& status) {
  if (require(id != kNoPrimitiveID, kStatusNotAvailable, status)) transferPrimitiveID_ = id;
}

void tEngineTimingExpert::verifyClockSources(int32_t unsupportedTimingTypeCode, tStatus2& status) {
  if (status.isFatal()) return;
  if (!isUSB()) resolveReferenceClock(status);
  verifySampleTimingType(unsupportedTimingTypeCode, status);
  if (!isUSB()) {
    configureSampleClockTimebase(status);
    configureTimebaseExports(status);
  }
  resolveSignalTerminals(status);
}

void tEngineTimingExpert::resolveReferenceClock(tStatus2& status) {
  const bool followed = followsReferenceClock_;
  clockManager_->resolveReferenceClock(followsReferenceClock_, status);
  if (followsReferenceClock_ == followed) return;
  referenceClockChanged_ = true;
  // Whether the timebase counts as external depends on it.
  sampleClockTimebaseSource.applied = false;
}

void tEngineTimingExpert::configureSignalExports(tStatus2& status) {
  configureSignalExport(exportedSampleClockTerminals, signals_.sampleClock, sampleClockExportRoute_,
                        &exportedSampleClockPolarity, status);
  configureSignalExport(exportedStartTriggerTerminals, signals_.startTrigger, startTriggerExportRoute_,
                        &exportedStartTriggerPolarity, status);
}

bool tEngineTimingExpert::needsClockPlan() const {
  // A USB device takes no timebase rate, but it is the plan that refuses one.
  if (!allApplied(sampleRate, sampleClockTimebaseRate) || clockManager_->isReconfigurationPending()) return true;
  return !isUSB() && (clocksNeedReconfiguration_ || !allApplied(syncPulseMinimumDelay, syncPulseDelay));
}

void tEngineTimingExpert::configureClockManager(tDecimationDecision& decimation, bool discreteRatesOnly,
                                                tStatus2& status) {
  if (status.isFatal() || !needsClockPlan()) return;
  // Whatever called for this plan, it is tried again until it succeeds.
  sampleRate.applied = false;
  clockManager_->configureClocks({.sampleRate = sampleRate,
                                  .sampleClockTimebaseRate = sampleClockTimebaseRate,
                                  .decimation = decimation,
                                  .syncPulseMinimumDelay = syncPulseMinimumDelay,
                                  .syncPulseDelay = syncPulseDelay,
                                  .timebaseSource = sampleClockTimebaseSource.getValue(status),
                                  .routing = routing_,
                                  .discreteRatesOnly = discreteRatesOnly},
                                 status);
  if (status.isFatal()) return;
  markApplied(status, sampleRate, sampleClockTimebaseRate);
  if (timingCaps().supervisorNames->syncPulse.isPresent()) markApplied(status, syncPulseMinimumDelay, syncPulseDelay);
  clocksNeedReconfiguration_ = false;
}

}  // namespace nKVSIGX100
