#pragma once

#include <cstdint>

namespace nKVSIGR100 {

// The limits of the divider between the timebase and a converter.
struct tClockDividerCaps {
  uint8_t initial = 1;  // Not read: every clock plan chooses its own.
  uint8_t minimum = 1;
  // Dividers are powers of two; the clock planning and the timing arbitrator double up to this one.
  uint8_t maximum = 1;
};

// The delay of a decimation or interpolation filter at one factor.
struct tFactorDelay {
  uint32_t factor;
  float delay;  // Output samples.
};

}  // namespace nKVSIGR100
