#pragma once

#include "kvsigr/calibration/providers/tCalInfoProviderBase.h"

namespace nKVSIGR100 {

// The calibration of the 8345, 8346 and 8348. A self-calibration takes one request for each group of eight channels,
// with that group's onboard reference; an external adjustment covers every range in one request.
class tTesseraCalInfoProvider final : public tCalInfoProviderBase {
  KV_CLASS(nKVSIGR100::tTesseraCalInfoProvider, iCalibrationInfoProvider);
  tTesseraCalInfoProvider();

  // A request without a calibration type, or an adjustment without a channel type, gives no steps and no error.
  void getMeasurementSteps(tCalibrationContext request, tCalibrationSteps& steps, tStatus2& status) override;
  // Every mode but the two external ones counts as the self-calibration's.
  void getStorageSteps(uint32_t mode, tCalibrationSteps& steps, tStatus2& status) override;

 private:
  void appendSelfCalibrationSteps(const tCalibrationContext& request, tCalibrationSteps& steps, tStatus2& status);
  void appendAdjustmentSteps(const tCalibrationContext& request, tCalibrationSteps& steps, tStatus2& status);
  void appendVerificationSteps(tCalibrationSteps& steps, tStatus2& status) const;
  void appendOffsetSteps(tCalibrationSteps& steps, tStatus2& status) const;
  void appendOffsetStorageSteps(tCalibrationSteps& steps, tStatus2& status) const;
  void appendReferenceStorageSteps(tCalibrationSteps& steps, tStatus2& status) const;

  bool firstGroupIsNext_ = true;
};

}  // namespace nKVSIGR100
