#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// The output sample-clock divider.
struct tAODivider831xSettings : tSettingsRecord<tAODivider831xSettings> {
  KV_CLASS(nKVSIGR100::tAODivider831xSettings, tPrimitiveSettings);

  // Microseconds.
  uint32_t filterDelay = 0;
  // Half the interpolation factor, and at least 2.
  uint32_t clockDivider = 2;
  tGeneralIdentifier identifier;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.filterDelay, self.clockDivider, self.identifier);
  }
};

}  // namespace nKVSIGR100
