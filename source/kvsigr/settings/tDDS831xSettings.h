#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// Names the DDS. Its tuning word travels in the timing arbitrator's record.
struct tDDS831xSettings : tSettingsRecord<tDDS831xSettings> {
  KV_CLASS(nKVSIGR100::tDDS831xSettings, tPrimitiveSettings);

  tGeneralIdentifier identifier;
  uint32_t trailingReference = kNoPrimitiveID;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.identifier, self.trailingReference);
  }
};

}  // namespace nKVSIGR100
