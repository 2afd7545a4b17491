#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// The analog trigger comparator of an 831x, 834x or 830x device.
struct tAnalogHWTrigger831xSettings : tSettingsRecord<tAnalogHWTrigger831xSettings> {
  KV_CLASS(nKVSIGR100::tAnalogHWTrigger831xSettings, tPrimitiveSettings);

  int32_t enable = 0;
  uint32_t sourceChannel = 0;
  // A tComparatorCode831x.
  int32_t conditionCode = kComparator831xBelow;
  // Both levels are in converter codes.
  int32_t firstLevelCode = 0;
  int32_t secondLevelCode = 0;
  tGeneralIdentifier identifier;
  uint32_t trailingReference = kNoPrimitiveID;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.enable, self.sourceChannel, self.conditionCode, self.firstLevelCode, self.secondLevelCode,
          self.identifier, self.trailingReference);
  }
};

}  // namespace nKVSIGR100
