#pragma once

#include "kvsigr/calibration/storage/tStorageStrategyBase.h"

namespace nKVSIGR100 {

// The items of the USB devices, in the area that their manager has selected. Offsets and gains only ever go into the
// image; one whose channel or range has no word gives kStatusInvalidInternalArgument.
class tLumaboxValueStorage final : public tStorageStrategyBase {
  KV_CLASS(nKVSIGR100::tLumaboxValueStorage, iStorageStrategy);

 private:
  struct tDirection;

  // The devices have no sensor, but the procedure asks all the same.
  void accessTemperature(nKVVALL100::iValue& /*value*/, tAccessKind /*kind*/, tStatus2& /*status*/) override {}
  // Nor have they an internal reference: kStatusUnexpectedSelector.
  void loadReferenceValues(nKVVALL100::iValue& receiver, tStatus2& status) override;
  void accessConstant(const tCalibrationContext& item, const nKVVALL100::iValue& value, tAccessKind kind,
                      tStatus2& status) override;

  tDirection describeDirection(bool isOutput) const;
  uint32_t getItemAddress(bool isOutput, int32_t itemKind, uint32_t channel, uint32_t gainCode, tStatus2& status) const;
};

}  // namespace nKVSIGR100
