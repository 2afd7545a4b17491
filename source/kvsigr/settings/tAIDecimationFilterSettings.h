#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// The low-rate decimation filter of the input path.
struct tAIDecimationFilterSettings : tSettingsRecord<tAIDecimationFilterSettings> {
  KV_CLASS(nKVSIGR100::tAIDecimationFilterSettings, tPrimitiveSettings);

  // A power of two; 1 is none.
  uint32_t decimationFactor = 1;
  tGeneralIdentifier identifier;
  uint32_t trailingReference = kNoPrimitiveID;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.decimationFactor, self.identifier, self.trailingReference);
  }
};

}  // namespace nKVSIGR100
