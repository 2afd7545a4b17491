#pragma once

#include "kvdrvfu/tPrimitiveSettings.h"
#include "kvstrmu/tDMAConfigParamBlock.h"

namespace nKVSTRMDR100 {

inline constexpr const char* kDMATransferSupervisorName = "nKVSTRMDR100::tDMATransferPrimitiveSupervisor";

// The one primitive that a data-transfer expert adds to its task: all that the expert was told, under the names of its
// setters. What it was not told is 0.
struct tDMATransferSettings : nKVRTL100::tSettingsRecord<tDMATransferSettings> {
  KV_CLASS(nKVSTRMDR100::tDMATransferSettings, tPrimitiveSettings);
  bool isOutput = false;
  tGUID device;
  tDMAConfigParamBlock dmaConfiguration;
  uint32_t scanSize = 0;
  bool continuous = false;
  uint64_t sampleCount = 0;
  double sampleRate = 0.0;
  uint32_t bufferSize = 0;
  uint32_t bufferSizeMultiple = 0;
  bool bufferSizeMultipleUsed = false;
  bool transferSwitch1 = false;
  bool transferSwitch2 = false;
  uint32_t waitMode = 0;
  uint64_t waitInterval = 0;
  uint32_t usbWord = 0;
  uint32_t usbWordCode = 0;
  uint32_t usbSampleBytes = 0;
  uint32_t usbSampleCode = 0;

  // Input only.
  int32_t readPosition = 0;
  bool usbPretrigger = false;
  uint32_t streamKind = 0;
  uint32_t pretriggerSamples = 0;
  uint32_t bufferKind = 0;
  bool overwrite = false;

  // Output only.
  bool transferSwitch3 = false;
  bool regenerationAllowed = false;
  uint32_t sampleCountPrimitiveID = 0;
  uint32_t sampleCountCommand = 0;
  uint32_t extraFlag = 0;
  bool transferSwitch4 = false;
  bool usbTransfer = false;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.isOutput, self.device, self.dmaConfiguration, self.scanSize, self.continuous, self.sampleCount,
          self.sampleRate, self.bufferSize, self.bufferSizeMultiple, self.bufferSizeMultipleUsed, self.transferSwitch1,
          self.transferSwitch2, self.waitMode, self.waitInterval, self.usbWord, self.usbWordCode, self.usbSampleBytes,
          self.usbSampleCode);
    visit(self.readPosition, self.usbPretrigger, self.streamKind, self.pretriggerSamples, self.bufferKind,
          self.overwrite);
    visit(self.transferSwitch3, self.regenerationAllowed, self.sampleCountPrimitiveID, self.sampleCountCommand,
          self.extraFlag, self.transferSwitch4, self.usbTransfer);
  }
};

}  // namespace nKVSTRMDR100
