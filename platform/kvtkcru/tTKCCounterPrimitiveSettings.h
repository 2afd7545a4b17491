#pragma once

#include <array>

#include "kvdrvfu/tPrimitiveSettings.h"

namespace nKVTKCR100 {

inline constexpr const char* kTKCCounter0Name = "nKVTKCR100::tTKCCounter0";
inline constexpr const char* kTKCCounter1Name = "nKVTKCR100::tTKCCounter1";
inline constexpr const char* kTKCCounterSupervisorName = "nKVTKCR100::tTKCCounterPrimitiveSupervisor";

// One counter of the timing-controller chip.
struct tTKCCounterPrimitiveSettings : nKVRTL100::tSettingsRecord<tTKCCounterPrimitiveSettings> {
  KV_CLASS(nKVTKCR100::tTKCCounterPrimitiveSettings, tPrimitiveSettings);
  using tConfiguration = std::array<uint32_t, 6>;

  tConfiguration configuration{};
  nKVRTL100::tGeneralIdentifier identifier;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    for (auto& word : self.configuration) visit(word);
    visit(self.identifier);
  }
};

}  // namespace nKVTKCR100
