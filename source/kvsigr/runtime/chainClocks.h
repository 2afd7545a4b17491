#pragma once

#include "kvsigcaps/tDeviceCaps.h"
#include "kvsigr/settings/tAIAOTimingArbitrator831xSettings.h"

// The clock plans of the calibration runtimes. Rates are positive, in samples per second, and `caps` has the records of
// the direction in question. A word that does not fit 32 bits raises kStatusNotAvailable.
namespace nKVSIGR100 {

// What the timing arbitrator of an 831x board is told, for either direction.
struct tChainClock831x {
  double sampleRate = 0.0;
  uint32_t oversamplingRatio = 0;
  uint32_t interpolationFactor = 1;
  uint32_t multiplier = 0;
  uint32_t maximumMultiplier = 0;
  uint32_t tuningWord = 0;
  double timebaseHz = 0.0;  // 0 after an error

  void applyTo(tAIAOTimingArbitrator831xSettings& arbitrator) const;
};

tChainClock831x planInputClock831x(const tDeviceCaps& caps, double sampleRate, tStatus2& status);
tChainClock831x planOutputClock831x(const tDeviceCaps& caps, double sampleRate, tStatus2& status);

// Rounded up, so that the board never runs below the requested rate.
uint32_t tuningWordFor(const tTimingCaps& timing, double clockHz, tStatus2& status);
// Rounded to whole microseconds.
uint32_t delayWordFor(double seconds, tStatus2& status);

}  // namespace nKVSIGR100
