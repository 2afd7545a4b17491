#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// The input sample-clock divider, and the delays of the input path in microseconds.
struct tAIDivider831xSettings : tSettingsRecord<tAIDivider831xSettings> {
  KV_CLASS(nKVSIGR100::tAIDivider831xSettings, tPrimitiveSettings);

  // The whole path; the calibration runtime's long delay.
  uint32_t filterDelay = 0;
  // The first path delay; the calibration runtime's short delay.
  uint32_t groupDelay1 = 0;
  // The second path delay.
  uint32_t groupDelay2 = 0;
  uint32_t decimationDelay = 0;
  uint32_t clockDivider = 2;
  // The three divider words are also called clock options A to C.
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
