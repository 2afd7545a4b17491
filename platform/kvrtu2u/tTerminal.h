#pragma once

#include <string>

#include "kvcore.h"

namespace nKVRTU220 {

struct tTerminal {
  nKVOBM100::tGUIDWords device{};
  std::string name;  // local to the device

  // The name's case does not matter.
  bool operator==(const tTerminal& other) const;

  // Like "/Dev1/ai/SampleClock".
  std::string toString() const;
};

// Reads "/Dev1/name", "Dev1/name" where Dev1 is installed, or a name on `defaultDevice`. A unit beyond ASCII becomes
// its number, "\u00E4". The first form gives kStatusDeviceNotFound for a device that is not installed.
tTerminal parseTerminal(std::u16string_view text, const tGUID& defaultDevice, tStatus2& status);

// The first of those forms, from any of them. An empty text stays empty.
std::u16string qualifyTerminal(std::u16string_view text, const tGUID& defaultDevice, tStatus2& status);

}  // namespace nKVRTU220
