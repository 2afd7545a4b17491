#pragma once

#include "kvdrvfu/tPrimitiveSettings.h"

// A record for tests of whatever carries records. Its GUID is not that of its device.
struct tSampleSettings : nKVRTL100::tSettingsRecord<tSampleSettings> {
  KV_CLASS(nTest::tSampleSettings, tPrimitiveSettings);
  tSampleSettings() = default;
  tSampleSettings(const tGUID& device, uint32_t primitiveID, uint32_t word, tStatus2& status)
      : word(word), identifier(device, "nTest::tSamplePrimitive", 0, status) {
    setRuntimePrimitiveID(primitiveID, status);
  }

  uint32_t word = 0;
  tVector<int32_t> codes;
  tGUID other;
  nKVRTL100::tGeneralIdentifier identifier;
  double rate = 0.1;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.word, self.codes, self.other, self.identifier, self.rate);
  }
};
