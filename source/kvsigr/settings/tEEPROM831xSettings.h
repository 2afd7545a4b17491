#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// Names the EEPROM primitive of an 831x, 834x or 830x device, which is driven by commands alone.
struct tEEPROM831xSettings : tSettingsRecord<tEEPROM831xSettings> {
  KV_CLASS(nKVSIGR100::tEEPROM831xSettings, tPrimitiveSettings);

  tGeneralIdentifier identifier;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.identifier);
  }
};

}  // namespace nKVSIGR100
