#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// The front end of each input channel of an 831x, 834x or 830x device.
struct tAIChannelConfig831xSettings : tSettingsRecord<tAIChannelConfig831xSettings> {
  KV_CLASS(nKVSIGR100::tAIChannelConfig831xSettings, tPrimitiveSettings);

  // 1 for each channel of the task.
  tChannelVector channelEnable;
  // 1 measures an internal signal instead of the terminal.
  tChannelVector internalChannel;
  // 1 is AC and 0 DC: the opposite sense to the 832x record.
  tChannelVector acCoupling;
  tChannelVector iepeEnable;
  // A tIEPECurrentCode.
  tChannelVector iepeCurrentCode;
  // The front end's gain code.
  tChannelVector gainCode;
  // 0 is differential.
  tChannelVector pseudoDifferential;
  // A tInternalSource, shared by all internal channels.
  int32_t internalReferenceMode = kInternalSourceGround;
  // Samples.
  uint16_t transferThreshold = 0;
  // Selects the square-wave reference.
  uint32_t switch2A0E = 0;
  // The channels' option flag.
  uint32_t switch29FC = 0;
  uint32_t packedSampleFormat = 0;
  // A tCalibrationRateBand.
  int32_t calibrationRateBand = kCalibrationRateBandNone;
  // Selects the 5 V reference on the 834x family, in place of internalReferenceMode.
  uint32_t switch2FB9 = 0;
  // Samples.
  uint32_t analogTriggerDelay = 0;
  // Channel 0 is AC coupled while the user has set the internal-input switch.
  uint32_t channel0ACWith2A0D = 0;
  tGeneralIdentifier identifier;
  uint32_t trailingReference = kNoPrimitiveID;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.channelEnable, self.internalChannel, self.acCoupling, self.iepeEnable, self.iepeCurrentCode,
          self.gainCode, self.pseudoDifferential, self.internalReferenceMode, self.transferThreshold, self.switch2A0E,
          self.switch29FC, self.packedSampleFormat, self.calibrationRateBand, self.switch2FB9, self.analogTriggerDelay,
          self.channel0ACWith2A0D, self.identifier, self.trailingReference);
  }

  // kStatusOutOfMemory, without a site, when one of the vectors carries its mark.
  void reportAllocationFailure(tStatus2& status) const {
    if (allocationFailed()) raise(status.code(), kStatusOutOfMemory);
  }
};

}  // namespace nKVSIGR100
