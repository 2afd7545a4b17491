#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// How the input converters of an 831x, 834x or 830x device run.
struct tADCConfig831xSettings : tSettingsRecord<tADCConfig831xSettings> {
  KV_CLASS(nKVSIGR100::tADCConfig831xSettings, tPrimitiveSettings);

  uint32_t oversamplingRatio = 256;
  // 1 when the rate lies in the model's lowest band.
  uint8_t lowRateMode = 0;
  tGeneralIdentifier identifier;
  uint32_t trailingReference = kNoPrimitiveID;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.oversamplingRatio, self.lowRateMode, self.identifier, self.trailingReference);
  }
};

}  // namespace nKVSIGR100
