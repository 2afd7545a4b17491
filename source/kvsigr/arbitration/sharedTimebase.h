#pragma once

#include "kvcore.h"
#include "kvsigcaps/tDeviceCaps.h"
#include "kvsigr/settings/tAIAOTimingArbitrator831xSettings.h"

// The arithmetic of a task that has to live with the DDS word of another. `caps` must have the input and timing
// records, and the output records too for an output plan.
namespace nKVSIGR100 {

// What a task's divider and sync pulse are programmed with.
struct tDividerChoice {
  uint32_t divider = 1;
  double sampleRate = 0.0;
  bool halvedWord = false;      // USB input: the DDS runs half the planned word, so the converter oversamples less
  bool doubledDivider = false;  // output: the divider divides by twice the value given
};

// Where the output has no divider, its interpolation filter takes that place.
bool hasOutputDivider(const tDeviceCaps& caps);

// The choice of a task whose own word runs.
tDividerChoice dividerForOwnWord(const tDeviceCaps& caps, const tAIAOTimingArbitrator831xSettings& plan);

// The divider that makes the plan's rate from `runningWord`. When none does, raises kStatusRateNotSupportedForMode with
// the rates that can be had. A word, ratio or factor of 0, or a rate that is not finite and positive, raises
// kStatusInvalidInternalArgument.
tDividerChoice dividerForRunningWord(const tDeviceCaps& caps, const tAIAOTimingArbitrator831xSettings& plan,
                                     uint32_t runningWord, tStatus2& status);

// Cuts a positive rate to six digits below its engineering exponent: 1234.56789 gives 1234.567.
double truncateForReport(double rate);

}  // namespace nKVSIGR100
