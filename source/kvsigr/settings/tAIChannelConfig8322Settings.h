#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// The front end of each input channel of an 832x board.
struct tAIChannelConfig8322Settings : tSettingsRecord<tAIChannelConfig8322Settings> {
  KV_CLASS(nKVSIGR100::tAIChannelConfig8322Settings, tPrimitiveSettings);

  // 1 for each channel of the task.
  tChannelVector channelEnable;
  // 1 is DC and 0 AC: the opposite sense to the 831x record.
  tChannelVector dcCoupling;
  tChannelVector iepeEnable;
  // 1 measures internalSource instead of the terminal.
  tChannelVector internalChannel;
  // A tInternalSource (ground or 5 V), shared by all internal channels.
  int32_t internalSource = kInternalSourceGround;
  // Samples.
  uint16_t transferThreshold = 0;
  uint32_t channelConfigFlag = 1;
  tGeneralIdentifier identifier;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.channelEnable, self.dcCoupling, self.iepeEnable, self.internalChannel, self.internalSource,
          self.transferThreshold, self.channelConfigFlag, self.identifier);
  }
};

}  // namespace nKVSIGR100
