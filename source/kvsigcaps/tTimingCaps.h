#pragma once

#include <cstdint>

#include "kvsigcaps/tAITimingCaps.h"
#include "kvsigcaps/tAOTimingCaps.h"
#include "kvsigr/support/primitiveNames.h"

namespace nKVSIGR100 {

struct tTimingFeatures {
  // The device needs no divided copy of another device's timebase.
  bool takesTimebaseDirectly = false;
  // The device offers "DividedSampleClockTimebase".
  bool hasDividedTimebase = false;
  // The device can lock to a 10 MHz reference clock.
  bool hasReferenceClockSync = false;
};

// The class names of the range initializers that input and output tasks share.
struct tTimingRangeInitializers {
  const char* generalTiming = nullptr;
  const char* generalTrigger = nullptr;
  const char* startDigitalEdgeTrigger = nullptr;
  const char* refDigitalEdgeTrigger = nullptr;
  const char* analogEdgeTrigger = nullptr;
};

// The primitives that input and output share; an expert binds a settings record only to one that is present.
struct tTimingSupervisorNames {
  tPrimitiveName dds{};
  tPrimitiveName pll{};
  tPrimitiveName pllCalDAC{};
  tPrimitiveName syncPulse{};
  tPrimitiveName eeprom{};
  tPrimitiveName fpgaUpdator{};
};

// A model's timing engine.
struct tTimingCaps {
  // The oscillator that feeds the DDS, in hertz.
  double timebaseFrequency = 0.0;
  // DDS tuning-word steps per hertz: 2^32 (2^28 on the USB models) over timebaseFrequency.
  double tuningFactor = 0.0;
  // The fastest clock that the DDS is planned for, in hertz.
  double maximumClock = 0.0;
  // The absolute tolerance of every comparison of sample rates (see tTolerantDouble).
  double rateTolerance = 0.0;
  tTimingFeatures timingFeatures{};
  const char* triggerTerminal = "UIO0";  // The digital trigger input, the same on every model. Not read.
  tTimingRangeInitializers timingRangeInitializers{};
  // The DDS word of the default timebase. Not read.
  uint32_t defaultTuningWord = 0;
  // The sample-clock timebase is this many times the DDS's frequency.
  uint32_t timebaseMultiplier = 1;
  const tAITimingCaps* aiTiming = nullptr;
  // Set whenever the model has analog output, but also on the USB-8302, which has none: ask tDeviceCaps::aoCaps.
  const tAOTimingCaps* aoTiming = nullptr;
  const tTimingSupervisorNames* supervisorNames = nullptr;
};

}  // namespace nKVSIGR100
