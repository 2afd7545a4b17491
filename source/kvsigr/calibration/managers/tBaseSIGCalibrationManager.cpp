#include "kvsigr/calibration/managers/tBaseSIGCalibrationManager.h"

#include "kvacqfu/calibration/calibrationIDs.h"
#include "kvsigcaps/readDeviceCaps.h"

namespace nKVSIGR100 {

void tBaseSIGCalibrationManager::initialize(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) {
  const tDeviceCaps* caps = readDeviceCaps(proxy, status);
  if (!require(caps && caps->calibrationDescriptor, kStatusInvalidInternalArgument, status)) return;
  bindDevice(proxy.getDeviceGUID(), caps, proxy, status);
}

tObject* tBaseSIGCalibrationManager::getInterface(const tClass& requested, tStatus2& status) {
  return status.isNotFatal() && requested.is<iCalibrationDataCollector>() ? this : nullptr;
}

void tBaseSIGCalibrationManager::collectCalibrationData(const tCalibrationContext& step, tStatus2& status) {
  const uint32_t kind = step.getU32Value(kContextAdjustmentKind, status);
  const uint32_t type = step.getU32Value(kContextCalibrationType, status);
  require(type != kCalibrationTypeDCOffset, kStatusUnsupportedCalibrationType, status);
  if (!require(type == kCalibrationTypeExternalAdjustment, kStatusCalibrationNotSupported, status)) return;

  if (kind == kAdjustmentKindAO) {
    const tAOAdjustment adjustment = readAOAdjustment(step, status);
    if (status.isNotFatal()) adjustAO(adjustment, status);
    return;
  }
  require(kind == kAdjustmentKindAI || kind == kAdjustmentKindTimebase, kStatusCalibrationNotSupported, status);
  const double reference = step.getF64Value(kContextReferenceValue, status);
  if (status.isFatal()) return;
  if (kind == kAdjustmentKindAI) return adjustAI(reference, status);
  adjustTimebase(reference, status);
}

}  // namespace nKVSIGR100
