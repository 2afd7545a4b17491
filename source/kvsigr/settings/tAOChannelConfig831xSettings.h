#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// The front end of each output channel, while it generates and while it is idle.
struct tAOChannelConfig831xSettings : tSettingsRecord<tAOChannelConfig831xSettings> {
  KV_CLASS(nKVSIGR100::tAOChannelConfig831xSettings, tPrimitiveSettings);

  // 1 for each channel of the task.
  tChannelVector channelEnable;
  // 1 drives the terminal.
  tChannelVector outputEnable;
  // The front end's gain code.
  tChannelVector gainCode;
  // 0 is differential.
  tChannelVector pseudoDifferential;
  int32_t reservedWord = 0;
  tChannelVector idleOutputEnable;
  // The channel's gain code, or kIdleGainCodeMuted.
  tChannelVector idleGainCode;
  // 1 when any channel of the task has its option flag set.
  uint32_t channelOptionFlag = 0;
  uint32_t extraFlagValue = 0;
  tGeneralIdentifier identifier;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.channelEnable, self.outputEnable, self.gainCode, self.pseudoDifferential, self.reservedWord,
          self.idleOutputEnable, self.idleGainCode, self.channelOptionFlag, self.extraFlagValue, self.identifier);
  }

  // kStatusOutOfMemory, without a site, when one of the vectors carries its mark.
  void reportAllocationFailure(tStatus2& status) const {
    if (allocationFailed()) raise(status.code(), kStatusOutOfMemory);
  }
};

}  // namespace nKVSIGR100
