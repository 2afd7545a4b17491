#pragma once

// The chain of the 831x, 834x and 830x families is a DDS, a divider, the converter and its decimation or interpolation
// filter. After an error a result means nothing.

#include "kvsigx/clock/clockPlan.h"

namespace nKVSIGX100 {

// The rate to plan for a desired one. A rate within the tolerance of a limit becomes that limit, and one further out
// gives kStatusValueOutOfRange.
double checkSampleRateRange(double desired, const tInterval& limits, double tolerance, tStatus2& status);

// The listed output rate within the list's tolerance of the desired one; kStatusValueOutOfRange with the list
// otherwise.
double chooseDiscreteRate(double desired, const nKVSIGR100::tAOTimingCaps& timing, tStatus2& status);

// The demand's rate comes from one of the two functions above.
tClockPlan planInputClocks831x(const tDeviceCaps& caps, const tClockDemand& demand, bool followsReferenceClock,
                               tStatus2& status);
tClockPlan planOutputClocks831x(const tDeviceCaps& caps, const tClockDemand& demand, tStatus2& status);

}  // namespace nKVSIGX100
