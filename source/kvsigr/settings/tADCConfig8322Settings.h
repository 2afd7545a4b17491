#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// The converter mode of an 832x board.
struct tADCConfig8322Settings : tSettingsRecord<tADCConfig8322Settings> {
  KV_CLASS(nKVSIGR100::tADCConfig8322Settings, tPrimitiveSettings);

  // A tADCMode.
  int32_t adcMode = kADCModeHighRate;
  tGeneralIdentifier identifier;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.adcMode, self.identifier);
  }
};

}  // namespace nKVSIGR100
