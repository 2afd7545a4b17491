#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// The event generator of an output task. The USB devices have none.
struct tAOEventGeneratorSettings : tSettingsRecord<tAOEventGeneratorSettings> {
  KV_CLASS(nKVSIGR100::tAOEventGeneratorSettings, tPrimitiveSettings);

  // 0 is finite.
  uint32_t continuous = 0;
  tGeneralIdentifier identifier;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.continuous, self.identifier);
  }
};

}  // namespace nKVSIGR100
