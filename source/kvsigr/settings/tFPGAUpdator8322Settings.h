#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// Names the FPGA-updator primitive of an 832x board, which is driven by commands alone.
struct tFPGAUpdator8322Settings : tSettingsRecord<tFPGAUpdator8322Settings> {
  KV_CLASS(nKVSIGR100::tFPGAUpdator8322Settings, tPrimitiveSettings);

  tGeneralIdentifier identifier;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.identifier);
  }
};

}  // namespace nKVSIGR100
