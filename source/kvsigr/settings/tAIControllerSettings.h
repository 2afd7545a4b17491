#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// How much an input task acquires, and at what pace. Serves every family.
struct tAIControllerSettings : tSettingsRecord<tAIControllerSettings> {
  KV_CLASS(nKVSIGR100::tAIControllerSettings, tPrimitiveSettings);

  // 1 when samples are timed on demand and the rate is at its default.
  int32_t defaultTimingFlag = 0;
  // 0 is continuous.
  int32_t finite = 1;
  // The controller's own; the library keeps the three control words at their defaults.
  uint32_t controlWordA = 0;
  uint32_t controlWordB = 0;
  uint32_t controlWordC = 1;
  // Includes the analog trigger's delay.
  uint32_t pretriggerSamples = 0;
  uint32_t posttriggerSamples = 0;
  uint32_t reservedWord = 0;
  // A tTransferMode.
  int32_t transferMode = kTransferModeDefault;
  // Microseconds, truncated.
  uint32_t samplePeriod = 200;
  uint32_t eventGeneratorPrimitiveID = kNoPrimitiveID;
  uint32_t transferPrimitiveID = kNoPrimitiveID;
  tGeneralIdentifier identifier;
  uint32_t trailingReference = kNoPrimitiveID;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.defaultTimingFlag, self.finite, self.controlWordA, self.controlWordB, self.controlWordC,
          self.pretriggerSamples, self.posttriggerSamples, self.reservedWord, self.transferMode, self.samplePeriod,
          self.eventGeneratorPrimitiveID, self.transferPrimitiveID, self.identifier, self.trailingReference);
  }
};

}  // namespace nKVSIGR100
