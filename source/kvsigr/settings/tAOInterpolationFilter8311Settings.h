/*
 * Holds the output interpolation filter's settings and hands them to a visitor through fields().
 */
#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// The interpolation filter of the output path.
struct tAOInterpolationFilter8311Settings : tSettingsRecord<tAOInterpolationFilter8311Settings> {
  KV_CLASS(nKVSIGR100::tAOInterpolationFilter8311Settings, tPrimitiveSettings);

  uint32_t interpolationFactor = 1;
  int32_t enable = 1;
  // Microseconds.
  uint32_t filterDelay = 0;
  tGeneralIdentifier identifier;

  // Self deduces as const or non-const, so one list serves both kinds of access.
  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    // A visitor sees only the members listed here, in this order.
    visit(self.interpolationFactor, self.enable, self.filterDelay, self.identifier);
  }
};

}  // namespace nKVSIGR100
