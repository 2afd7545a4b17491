#pragma once

#include "kvsigr/calibration/storage/t834xStorageStrategy.h"

namespace nKVSIGR100 {

// The 8342, 8347 and 8349: 24-bit words and reference values for each coupling and band of rates, so every item also
// names those two.
class t8347StorageStrategy final : public t834xStorageStrategy {
  KV_CLASS(nKVSIGR100::t8347StorageStrategy, iStorageStrategy);
  t8347StorageStrategy();

 private:
  tSignalPath readSignalPath(const tCalibrationContext& item, tStatus2& status) const override;
  bool isGainItem(int32_t itemKind) const override { return itemKind == kItemKindGain || itemKind == kItemKindDCGain; }
  uint32_t findCoefficient(const tSignalPath& path, uint32_t coefficient, uint32_t gainCode,
                           tStatus2& status) const override;
  uint32_t findReference(const tSignalPath& path) const override;
  double propagateGain(const tGainWords& words, uint32_t gainCode) const override;
  // One value for each stage of the self-calibration, in their order.
  void loadReferenceValues(nKVVALL100::iValue& receiver, tStatus2& status) override;
};

}  // namespace nKVSIGR100
