#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// The PLL that locks the board's oscillator to a reference clock.
struct tPLL831xSettings : tSettingsRecord<tPLL831xSettings> {
  KV_CLASS(nKVSIGR100::tPLL831xSettings, tPrimitiveSettings);

  // A tReferenceClockKind.
  int32_t referenceClockKind = kReferenceClockOther;
  tGeneralIdentifier identifier;
  uint32_t trailingReference = kNoPrimitiveID;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.referenceClockKind, self.identifier, self.trailingReference);
  }
};

}  // namespace nKVSIGR100
