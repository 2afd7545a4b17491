/*
 * Builds the tables of buffer, waiting and overwriting or regeneration defaults, one for input and
 * one for output. Both start with the rows of bufferAndWait and add what belongs to their
 * direction.
 */
#pragma once

#include "kvsigx/ranges/tAttributeSetting.h"

// The data-transfer attributes are the same on every model.
namespace nKVSIGX100::nRanges {

// A wait interval, in seconds, has to fit a 32-bit count of milliseconds.
inline constexpr tInterval<double> kWaitIntervals{0, 4294967.295};

// Takes the attribute ids as parameters because input and output have their own for the same four
// settings. An untouched task waits by sleeping, 0.001 s at a time.
constexpr auto bufferAndWait(tAttributeID bufferSize, tAttributeID onboardBufferSize, tAttributeID waitMode,
                             tAttributeID waitInterval) {
  return std::array{
      u64(bufferSize, 10000),
      u64(onboardBufferSize, 0),
      choice(waitMode, kWaitModeSleep, kEnumList<kWaitModeUntimed1, kWaitModeUntimed2, kWaitModeSleep>),
      f64(waitInterval, 0.001, kWaitIntervals),
  };
}

inline constexpr auto kAIDataTransfer =
    join(bufferAndWait(kAttributeAIBufferSize, kAttributeAIOnboardBufferSize, kAttributeAIWaitMode,
                       kAttributeAIWaitModeInterval),
         std::array{choice(kAttributeAIOverwriteMode, kOverwriteModeKeepUnread,
                           kEnumList<kOverwriteModeOverwrite, kOverwriteModeKeepUnread>),
                    firstOf(kAttributeHeldDeviceOption, kU32List<1>)});

inline constexpr auto kAODataTransfer =
    join(bufferAndWait(kAttributeAOBufferSize, kAttributeAOOnboardBufferSize, kAttributeAOWaitMode,
                       kAttributeAOWaitInterval),
         std::array{firstOf(kAttributeAORegenerationMode, kEnumList<kRegenerationAllowed, kRegenerationNotAllowed>)});

}  // namespace nKVSIGX100::nRanges
