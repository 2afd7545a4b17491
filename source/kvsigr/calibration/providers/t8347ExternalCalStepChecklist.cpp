#include "kvsigr/calibration/providers/t8347ExternalCalStepChecklist.h"

#include "kvacqfu/attributeIDs.h"
#include "kvacqfu/attributeValues.h"
#include "kvsigr/calibration/tCalibratedRanges.h"
#include "kvsigr/support/statusDescriptions.h"

namespace nKVSIGR100 {

void t8347ExternalCalStepChecklist::build(const tDeviceCaps* caps, tStatus2& status) {
  if (status.isFatal() || !caps || !caps->aiCaps) return;
  for (const tCalibratedRange& range : tCalibratedRanges(*caps->aiCaps->channels->frontEnd)) {
    outstanding_.push_back({range.gainCode, kCouplingDC});
    outstanding_.push_back({range.gainCode, kCouplingAC});
  }
  checkAllocation(outstanding_, status);
}

void t8347ExternalCalStepChecklist::checkOff(uint32_t gainCode, int32_t coupling, tStatus2& status) {
  if (status.isFatal()) return;
  const tStep* step = std::ranges::find(outstanding_, tStep{gainCode, coupling});
  if (step != outstanding_.end()) return outstanding_.erase(step);

  const double decibels = tFrontEndCaps::gainCodeToDecibels(gainCode, status);
  raise(status, kStatusCalibrationStepNotExpected,
        tGenericStatusDescription()
            .addPropertyIDItem(kTagRelatedProperty, kAttributeAICoupling)
            .addEnumItem(kTagValue, kAttributeAICoupling, coupling)
            .addPropertyIDItem(kTagRelatedProperty, kAttributeAIGain)
            .addLineBreak()
            .addF64Item(kTagValue, decibels));
}

}  // namespace nKVSIGR100
