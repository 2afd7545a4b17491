#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// The pulse that resets the converters of one or several devices together.
struct tSyncPulseSettings : tSettingsRecord<tSyncPulseSettings> {
  KV_CLASS(nKVSIGR100::tSyncPulseSettings, tPrimitiveSettings);

  // The filter delay of the clock plan, in microseconds.
  uint32_t delay = 0;
  // The device that drives the pulse.
  tGUID sourceDevice;
  // 1 when the pulse comes from this device's "SyncPulse" terminal.
  uint32_t fromOwnTerminal = 0;
  tGeneralIdentifier identifier;
  uint32_t trailingReference = kNoPrimitiveID;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.delay, self.sourceDevice, self.fromOwnTerminal, self.identifier, self.trailingReference);
  }
};

}  // namespace nKVSIGR100
