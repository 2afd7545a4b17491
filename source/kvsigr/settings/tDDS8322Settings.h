#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// The sample-clock DDS of an 832x board, and the delays of the clock plan in microseconds.
struct tDDS8322Settings : tSettingsRecord<tDDS8322Settings> {
  KV_CLASS(nKVSIGR100::tDDS8322Settings, tPrimitiveSettings);

  uint32_t tuningWord = 0x8000000;
  uint32_t filterDelay = 0;
  // This board takes the two group delays in the opposite order to the 831x divider.
  uint32_t groupDelay2 = 0;
  uint32_t groupDelay1 = 0;
  uint32_t decimationDelay = 0;
  // The timebase is routed in from outside the DDS.
  uint8_t externalTimebase = 0;
  uint32_t adcConfigPrimitiveID = kNoPrimitiveID;
  tGeneralIdentifier identifier;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.tuningWord, self.filterDelay, self.groupDelay2, self.groupDelay1, self.decimationDelay,
          self.externalTimebase, self.adcConfigPrimitiveID, self.identifier);
  }
};

}  // namespace nKVSIGR100
