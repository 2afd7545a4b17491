#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// Names the EEPROM primitive of an 832x board, which is driven by commands alone.
struct tEEPROM832xSettings : tSettingsRecord<tEEPROM832xSettings> {
  KV_CLASS(nKVSIGR100::tEEPROM832xSettings, tPrimitiveSettings);

  tGeneralIdentifier identifier;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.identifier);
  }
};

}  // namespace nKVSIGR100
