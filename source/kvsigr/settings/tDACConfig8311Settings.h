#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// How the output converters of an 8311 run.
struct tDACConfig8311Settings : tSettingsRecord<tDACConfig8311Settings> {
  KV_CLASS(nKVSIGR100::tDACConfig8311Settings, tPrimitiveSettings);

  // A tDACMode.
  int32_t dacMode = kDACModeWord32;
  uint32_t oversamplingRatio = 128;
  tGeneralIdentifier identifier;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.dacMode, self.oversamplingRatio, self.identifier);
  }
};

}  // namespace nKVSIGR100
