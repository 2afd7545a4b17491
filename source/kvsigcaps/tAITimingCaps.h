#pragma once

#include <cstdint>
#include <span>

#include "kvcore.h"
#include "kvsigcaps/clockChain.h"
#include "kvsigcaps/tInterval.h"
#include "kvsigcaps/tOversamplingCaps.h"

namespace nKVSIGR100 {

// The timing of a model's analog input. Rates are in samples per second.
struct tAITimingCaps {
  uint32_t maximumSampleCount = 16777216;   // Per channel.
  uint32_t minimumSampleCount = 2;          // Per channel.
  uint32_t maximumSampleCountB = 16777216;  // Not read.
  uint32_t minimumSampleCountB = 2;         // Not read.
  // The rate before any has been planned; equals maximumRate.
  double initialRate = 0.0;
  double minimumRate = 0.0;
  double maximumRate = 0.0;
  double minimumRateWithoutDecimation = 1000.0;  // A lower rate needs low-rate decimation.
  tClockDividerCaps clockDivider{};
  uint32_t timingWordA = 1;  // Not read.
  uint32_t timingWordB = 1;  // Not read.
  // The largest low-rate decimation factor; 1 where the model cannot decimate. A task on another device's timebase
  // consults that device's too.
  uint32_t maximumDecimation = 1;
  uint32_t delayWordA = 0;                         // Not read.
  uint32_t delayWordB = 0;                         // Not read.
  const char* aiTimingRangeInitializer = nullptr;  // Class name.
  uint32_t filterWord = 33;                        // Not read.
  // In falling order of factor, from maximumDecimation to 1.
  std::span<const tFactorDelay> decimationTable{};
  // An analog reference trigger needs extra pretrigger samples.
  bool analogReferenceTriggerDelay = false;

  // The band of sample rates that an oversampling factor serves; a factor that is neither the low nor the middle one
  // gets the top band, as does any factor when the status is fatal. A null `oversampling` raises
  // kStatusTimingRecordMissing.
  tInterval getAITimingPair(const tOversamplingCaps* oversampling, uint32_t factor, tStatus2& status) const;
};

}  // namespace nKVSIGR100
