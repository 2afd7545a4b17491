#pragma once

#include "kvdrvfu/tDriverProxy.h"
#include "kvsigr/calibration/providers/tCalInfoProviderBase.h"

namespace nKVSIGR100 {

// The calibration of the USB devices, which is external only: one adjustment each for the AC-coupled inputs, the
// DC-coupled offsets and the output.
class tLumaboxCalInfoProvider final : public tCalInfoProviderBase {
  KV_CLASS(nKVSIGR100::tLumaboxCalInfoProvider, iCalibrationInfoProvider);
  // A provider that is created by name has no device, and never gets one.
  tLumaboxCalInfoProvider();
  // The proxy is used only during the call.
  tLumaboxCalInfoProvider(const nKVRTL120::tDriverProxy& proxy, tStatus2& status);

  void initialize(uint32_t /*productID*/, tStatus2& /*status*/) override {}
  // A request without a calibration type or without a channel type gives no steps and no error.
  void getMeasurementSteps(tCalibrationContext request, tCalibrationSteps& steps, tStatus2& status) override;
  // kStatusUnexpectedSelector for every mode but kCalibrationModeExternal.
  void getStorageSteps(uint32_t mode, tCalibrationSteps& steps, tStatus2& status) override;

 private:
  void getAIAdjustmentSteps(const tCalibrationContext& request, tCalibrationSteps& steps, tStatus2& status) const;
  void getDCOffsetSteps(tCalibrationSteps& steps, tStatus2& status) const;
  void getAOAdjustmentSteps(const tCalibrationContext& request, tCalibrationSteps& steps, tStatus2& status) const;
  void appendInputOffsetStorageSteps(const tInterval& range, tCalibrationSteps& steps, tStatus2& status) const;
  void appendOutputStorageSteps(const tInterval& range, tCalibrationSteps& steps, tStatus2& status) const;

  const tAOChannelCaps& outputs() const { return *caps().aoCaps->channels; }
};

}  // namespace nKVSIGR100
