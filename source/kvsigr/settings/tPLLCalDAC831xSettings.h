#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// The calibration DAC of the PLL's oscillator.
struct tPLLCalDAC831xSettings : tSettingsRecord<tPLLCalDAC831xSettings> {
  KV_CLASS(nKVSIGR100::tPLLCalDAC831xSettings, tPrimitiveSettings);

  uint32_t dacWord = 0;
  // 1 leaves dacWord unapplied.
  uint32_t freeRunning = 0;
  tGeneralIdentifier identifier;
  uint32_t trailingReference = kNoPrimitiveID;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.dacWord, self.freeRunning, self.identifier, self.trailingReference);
  }
};

}  // namespace nKVSIGR100
