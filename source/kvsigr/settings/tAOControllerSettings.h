#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// How much an output task generates. A finite count is cut into chunks.
struct tAOControllerSettings : tSettingsRecord<tAOControllerSettings> {
  KV_CLASS(nKVSIGR100::tAOControllerSettings, tPrimitiveSettings);

  // Samples of the one chunk that may be short.
  uint32_t partialChunkSamples = 400;
  // Samples of a full chunk.
  uint32_t chunkSize = 400;
  uint32_t chunkCount = 5;
  // The control words and modeWord are the controller's own; the library writes constants.
  uint32_t controlWordA = 1;
  uint32_t controlWordB = 1;
  uint32_t controlWordC = 1;
  uint32_t controlWordD = 1;
  uint32_t controlWordE = 0;
  uint32_t controlWordF = 0;
  int32_t onDemand = 0;
  // 0 is finite.
  int32_t continuous = 0;
  int32_t modeWord = 2;
  uint32_t reservedWord = 0;
  uint32_t eventGeneratorPrimitiveID = kNoPrimitiveID;
  uint32_t transferPrimitiveID = kNoPrimitiveID;
  tGeneralIdentifier identifier;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.partialChunkSamples, self.chunkSize, self.chunkCount, self.controlWordA, self.controlWordB,
          self.controlWordC, self.controlWordD, self.controlWordE, self.controlWordF, self.onDemand, self.continuous,
          self.modeWord, self.reservedWord, self.eventGeneratorPrimitiveID, self.transferPrimitiveID, self.identifier);
  }
};

}  // namespace nKVSIGR100
