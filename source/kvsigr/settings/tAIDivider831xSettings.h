#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// The input sample-clock divider, and the delays of the input path in microseconds.
struct tAIDivider831xSettings : tSettingsRecord<tAIDivider831xSettings> {
  KV_CLASS(nKVSIGR100::tAIDivider831xSettings, tPrimitiveSettings);

  // The whole path.
  uint32_t filterDelay = 0;
  // The converter's two filter constants, at this rate.
  uint32_t groupDelay1 = 0;
  uint32_t groupDelay2 = 0;
  uint32_t decimationDelay = 0;
  uint32_t clockDivider = 2;
  // The attributes of the same names, passed on as they are; all 0 when they are not in use.
  uint32_t dividerWord1 = 0;
  uint32_t dividerWord2 = 0;
  uint32_t dividerWord3 = 0;
  uint32_t adcConfigPrimitiveID = kNoPrimitiveID;
  tGeneralIdentifier identifier;
  uint32_t trailingReference = kNoPrimitiveID;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.filterDelay, self.groupDelay1, self.groupDelay2, self.decimationDelay, self.clockDivider,
          self.dividerWord1, self.dividerWord2, self.dividerWord3, self.adcConfigPrimitiveID, self.identifier,
          self.trailingReference);
  }
};

}  // namespace nKVSIGR100
