#pragma once

#include "kvsigx/clock/clockPlan.h"

namespace nKVSIGX100 {

// The 832x chain is a DDS, the converter and, on some models, a decimation filter. After an error the result means
// nothing.
tClockPlan planClocks8322(const tDeviceCaps& caps, const tClockDemand& demand, tStatus2& status);

}  // namespace nKVSIGX100
