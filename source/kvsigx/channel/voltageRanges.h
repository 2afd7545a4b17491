#pragma once

#include <limits>

#include "kvsigx/support/expertTypes.h"

// The arithmetic of channel ranges, the same for inputs and outputs.
namespace nKVSIGX100 {

using nKVSIGR100::tFrontEndCaps;

// What a range computation gives on an error.
inline constexpr tInterval kUnknownRange{std::numeric_limits<double>::quiet_NaN(),
                                         std::numeric_limits<double>::quiet_NaN()};

// Between a unit of tVoltageUnits and volts, also while the status holds an error. Any other unit raises
// kStatusUnexpectedSelector and leaves the value as it is.
double convertFromUnitPrefix(double value, int32_t unit, tStatus2& status);
double convertToUnitPrefix(double volts, int32_t unit, tStatus2& status);

// With kFrontEndTolerance at both ends. A NaN is within no range.
bool isWithinRange(double value, const tInterval& range);

// A value outside the range is clamped to it with `coerce`, and otherwise refused with kStatusValueOutOfRange.
double confineToRange(double value, const tInterval& range, bool coerce, tStatus2& status);

// The range that has this gain, whether or not the model offers it; kStatusUnknownGainCode when there is none.
tInterval findRangeOfGain(const tFrontEndCaps& frontEnd, double decibels, tStatus2& status);

struct tRangeChoice {
  tInterval range;
  double decibels = 0.0;
};

// The narrowest range of the model that holds the request, or else its widest.
tRangeChoice chooseRange(const tFrontEndCaps& frontEnd, const tInterval& request, tStatus2& status);

}  // namespace nKVSIGX100
