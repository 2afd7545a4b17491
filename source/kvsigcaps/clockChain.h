#pragma once

#include <cstdint>

namespace nKVSIGR100 {

// The limits of the divider between the timebase and a converter. Also called timingBytes.
struct tClockDividerCaps {
  uint8_t initial = 1;
  uint8_t minimum = 1;
  // Also called the limit of the clock multiplier and, for the output, the maximum interpolation divider.
  uint8_t maximum = 1;
};

// The delay of a decimation or interpolation filter at one factor.
struct tFactorDelay {
  uint32_t factor;
  float delay;  // Output samples.
};

}  // namespace nKVSIGR100
