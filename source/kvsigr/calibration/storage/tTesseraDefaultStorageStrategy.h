#pragma once

#include "kvsigr/calibration/storage/t834xStorageStrategy.h"

namespace nKVSIGR100 {

// The Tessera boards: 32-bit words, and one reference value for each group of eight channels.
class tTesseraDefaultStorageStrategy final : public t834xStorageStrategy {
  KV_CLASS(nKVSIGR100::tTesseraDefaultStorageStrategy, iStorageStrategy);
  tTesseraDefaultStorageStrategy() : t834xStorageStrategy(sizeof(uint32_t)) {}

 private:
  tSignalPath readSignalPath(const tCalibrationContext& /*item*/, tStatus2& /*status*/) const override { return {}; }
  bool isGainItem(int32_t itemKind) const override { return itemKind == kItemKindGain; }
  uint32_t findCoefficient(const tSignalPath& path, uint32_t coefficient, uint32_t gainCode,
                           tStatus2& status) const override;
  uint32_t findReference(const tSignalPath& path) const override;
  double propagateGain(const tGainWords& words, uint32_t gainCode) const override;
  void loadReferenceValues(nKVVALL100::iValue& receiver, tStatus2& status) override;
};

}  // namespace nKVSIGR100
