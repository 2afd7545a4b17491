#pragma once

#include "kvsigr/eeprom/maps/tLayoutCalMap.h"

namespace nKVSIGR100 {

// The 8342, 8347 and 8349: 24-bit input words in one block for each coupling, with one bank for each band of rates.
// The eight reference values lie in the external area, whichever area is selected.
class tEEPROMCalMap8347 final : public tLayoutCalMap {
  KV_CLASS(nKVSIGR100::tEEPROMCalMap8347, iEEPROMCalMap);
  tEEPROMCalMap8347() : tLayoutCalMap(tEEPROMLayout::k8347) {}

  // An unknown bank gives kStatusInvalidInternalArgument and leaves the selection alone.
  void selectCoefficientBank(uint32_t bank, tStatus2& status) override;
  uint32_t getCoefficientAddress(uint32_t direction, uint32_t coefficient, uint32_t channel, uint32_t gainCode,
                                 uint32_t mode, tStatus2& status) const override;
  uint32_t getReferenceAddressForRate(uint32_t mode, double sampleRate, int32_t flag) const override;

 private:
  bool highRateBank_ = false;
};

}  // namespace nKVSIGR100
