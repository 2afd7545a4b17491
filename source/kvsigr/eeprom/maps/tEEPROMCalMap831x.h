#pragma once

#include "kvsigr/eeprom/maps/tLayoutCalMap.h"

namespace nKVSIGR100 {

// The 831x family and the Tessera boards: one 32-bit word for each channel and gain code, whatever the mode.
class tEEPROMCalMap831x final : public tLayoutCalMap {
  KV_CLASS(nKVSIGR100::tEEPROMCalMap831x, iEEPROMCalMap);
  tEEPROMCalMap831x() : tLayoutCalMap(tEEPROMLayout::k831x) {}
  tEEPROMCalMap831x(const tDeviceCaps* caps, tStatus2& status) : tEEPROMCalMap831x() {
    setLayoutDescriptor(caps, status);
  }

  uint32_t getCoefficientAddress(uint32_t direction, uint32_t coefficient, uint32_t channel, uint32_t gainCode,
                                 uint32_t mode, tStatus2& status) const override;
};

}  // namespace nKVSIGR100
