/*
 * Plans the clocks of an input task and passes the result to three kernel-mode records, for the
 * DDS, the decimation filter and the ADC configuration. configureClocks makes the plan, fills the
 * records and submits them, and the commit and uncommit lists then name the same three. With no
 * arbitrator in between, the DDS record itself carries the tuning word and the delays.
 */
#include "kvsigx/clock/tClockManagerSubExpert8322.h"

#include "kvsigx/clock/clockPlan8322.h"
#include "kvsigx/support/expertSupport.h"

namespace nKVSIGX100 {

using namespace nKVSIGR100;
using nKVRTL100::tEnvironmentID;

tClockManagerSubExpert8322::tClockManagerSubExpert8322(const tDeviceContext& context, tStatus2& status)
    : caps_(context.caps) {
  if (!requireClockCaps(caps_, status)) return;
  const tEnvironmentID kernel(tEnvironmentID::kKernelMode, 0, status);
  ddsSettings_.bind(context, kernel, caps_->timingCaps->supervisorNames->dds, status);
  aiDecimationSettings_.bind(context, kernel, caps_->aiCaps->supervisorNames->decimationFilter, status);
  adcConfigSettings_.bind(context, kernel, caps_->aiCaps->supervisorNames->adcConfig, status);
  plan_.sampleRate = caps_->timingCaps->aiTiming->initialRate;
}

void tClockManagerSubExpert8322::configureClocks(const tClockRequest& request, tStatus2& status) {
  if (status.isFatal()) return;
  // Holds through each failure below. Only a submission without errors clears it.
  reconfigurationPending_ = true;
  tClockDemand demand = readClockDemand(request, plan_.tuningWord, status);
  // The actual rate may be the last plan's, which rounding can have carried over a threshold.
  demand.sampleRate = request.sampleRate.desiredValue;
  const tClockPlan plan = planClocks8322(*caps_, demand, status);
  if (status.isFatal()) return;

  // Taken over only after the planning has succeeded, so a failed request leaves the last tuning
  // word for the next demand.
  plan_ = plan;
  writeBackClockPlan(plan_, *caps_->timingCaps, request, status);
  fillRecords(request.routing.externalTimebase);
  ddsSettings_.submit(status);
  aiDecimationSettings_.submit(status);
  adcConfigSettings_.submit(status);
  reconfigurationPending_ = status.isFatal();
}

void tClockManagerSubExpert8322::fillRecords(bool externalTimebase) {
  adcConfigSettings_.settings.adcMode = plan_.lowRateADCMode ? kADCModeLowRate : kADCModeHighRate;
  aiDecimationSettings_.settings.decimationFactor = plan_.decimationFactor;

  tDDS8322Settings& dds = ddsSettings_.settings;
  dds.tuningWord = plan_.tuningWord;
  dds.filterDelay = plan_.filterDelayWord();
  dds.groupDelay2 = plan_.groupDelayWord2;
  dds.groupDelay1 = plan_.groupDelayWord1;
  dds.decimationDelay = plan_.decimationDelayWord;
  dds.externalTimebase = externalTimebase;
  // Links the DDS to the ADC configuration, whose record goes first in the commit.
  dds.adcConfigPrimitiveID = adcConfigSettings_.getSettingsID();
}

void tClockManagerSubExpert8322::resolveReferenceClock(bool& followsReferenceClock, tStatus2& status) {
  // There is no reference clock to follow. After an earlier error the caller's variable stays as
  // it was.
  if (status.isNotFatal()) followsReferenceClock = false;
}

void tClockManagerSubExpert8322::addCommitOperations(iControlOperationAdder& adder, tStatus2& status) {
  addOperations(adder, kPrimitiveControlCommit, status, adcConfigSettings_, aiDecimationSettings_, ddsSettings_);
}

void tClockManagerSubExpert8322::addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) {
  // The exact reverse of the commit order.
  addOperations(adder, kPrimitiveControlUncommit, status, ddsSettings_, aiDecimationSettings_, adcConfigSettings_);
}

tAttributeBase* tClockManagerSubExpert8322::getAttributeVariant(tAttributeID, uint32_t, tStatus2& status) {
  return refuse(kStatusUnsupportedSelector, status);
}

}  // namespace nKVSIGX100
