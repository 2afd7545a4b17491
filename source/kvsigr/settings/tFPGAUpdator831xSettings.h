#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// Names the FPGA-updator primitive of an 831x board, which is driven by commands alone.
struct tFPGAUpdator831xSettings : tSettingsRecord<tFPGAUpdator831xSettings> {
  KV_CLASS(nKVSIGR100::tFPGAUpdator831xSettings, tPrimitiveSettings);

  tGeneralIdentifier identifier;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.identifier);
  }
};

}  // namespace nKVSIGR100
