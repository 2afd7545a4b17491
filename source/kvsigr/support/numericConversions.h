#pragma once

#include <optional>

#include "kvcore.h"
#include "kvoslu/time.h"

namespace nKVSIGR100 {

// Rounds to the nearest second, a half to the even one, whatever the status holds. kStatusIntegerOverflow when the
// result wrapped or lies outside [min, max]; `time` keeps it all the same.
void roundTimeToSeconds(const tHBTimeAbsolute& max, const tHBTimeAbsolute& min, tHBTimeAbsolute& time, int32_t& status);

// A calibration date as the EEPROMs hold it: the rounded seconds, without limits and without a report.
int64_t toWholeSeconds(tHBTimeAbsolute time);

// Cuts toward zero; a negative value gives the bits of its 32-bit integer. NaN, and a value outside [-2^31, 2^32 - 1],
// give 0 and kStatusNotAvailable.
uint32_t convertF64ToU32(double value, tStatus2& status);

// A delay as the primitives take it, rounded to whole microseconds. Empty for NaN and for what a word cannot hold.
std::optional<uint32_t> toMicrosecondWord(double seconds);

}  // namespace nKVSIGR100
