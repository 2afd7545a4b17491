#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// The event generator of an input task. The USB devices have none.
struct tAIEventGeneratorSettings : tSettingsRecord<tAIEventGeneratorSettings> {
  KV_CLASS(nKVSIGR100::tAIEventGeneratorSettings, tPrimitiveSettings);

  // 0 is finite.
  uint32_t continuous = 0;
  uint32_t reservedWord = 0;
  // Twice the sample period, in microseconds.
  uint32_t eventPeriod = 200;
  tGeneralIdentifier identifier;
  uint32_t trailingReference = kNoPrimitiveID;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.continuous, self.reservedWord, self.eventPeriod, self.identifier, self.trailingReference);
  }
};

}  // namespace nKVSIGR100
