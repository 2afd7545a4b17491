#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// The analog trigger comparator of an 832x board.
struct tAnalogHWTrigger8322Settings : tSettingsRecord<tAnalogHWTrigger8322Settings> {
  KV_CLASS(nKVSIGR100::tAnalogHWTrigger8322Settings, tPrimitiveSettings);

  uint32_t enable = 0;
  // With kComparator8322Window, 1 fires on leaving the window.
  int32_t windowFlag = 0;
  uint32_t sourceChannel = 0;
  // A tComparatorCode8322.
  int32_t conditionCode = kComparator8322Below;
  int32_t firstLevelCode = 0;
  // The hysteresis level, or the bottom of the window.
  int32_t secondLevelCode = 0;
  tGeneralIdentifier identifier;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.enable, self.windowFlag, self.sourceChannel, self.conditionCode, self.firstLevelCode,
          self.secondLevelCode, self.identifier);
  }
};

}  // namespace nKVSIGR100
