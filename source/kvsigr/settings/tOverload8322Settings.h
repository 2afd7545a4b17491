#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// Names the primitive of an 832x board that reports overloaded channels.
struct tOverload8322Settings : tSettingsRecord<tOverload8322Settings> {
  KV_CLASS(nKVSIGR100::tOverload8322Settings, tPrimitiveSettings);

  tGeneralIdentifier identifier;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.identifier);
  }
};

}  // namespace nKVSIGR100
