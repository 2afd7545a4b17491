#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// Names the primitive that reports overloaded, open-loop and overcurrent channels.
struct tAIReadPropertyRetrieverSettings : tSettingsRecord<tAIReadPropertyRetrieverSettings> {
  KV_CLASS(nKVSIGR100::tAIReadPropertyRetrieverSettings, tPrimitiveSettings);

  tGeneralIdentifier identifier;
  uint32_t trailingReference = kNoPrimitiveID;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.identifier, self.trailingReference);
  }
};

}  // namespace nKVSIGR100
