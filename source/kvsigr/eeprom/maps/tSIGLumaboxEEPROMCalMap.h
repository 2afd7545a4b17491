#pragma once

#include "kvsigr/eeprom/maps/tLayoutCalMap.h"

namespace nKVSIGR100 {

// The USB devices, which all have one layout and one range for each direction. The input offsets for DC coupling exist
// only once, outside both areas.
class tSIGLumaboxEEPROMCalMap final : public tLayoutCalMap {
  KV_CLASS(nKVSIGR100::tSIGLumaboxEEPROMCalMap, iEEPROMCalMap);
  tSIGLumaboxEEPROMCalMap() : tLayoutCalMap(tEEPROMLayout::kLumabox) {}
  explicit tSIGLumaboxEEPROMCalMap(tStatus2& /*status*/) : tSIGLumaboxEEPROMCalMap() {}

  void setLayoutDescriptor(const tDeviceCaps* /*caps*/, tStatus2& /*status*/) override {}
  uint32_t getCoefficientAddress(uint32_t direction, uint32_t coefficient, uint32_t channel, uint32_t gainCode,
                                 uint32_t mode, tStatus2& status) const override;
};

}  // namespace nKVSIGR100
