#pragma once

#include <array>
#include <cstdint>

#include "kvsigcaps/tFrontEndCaps.h"
#include "kvsigr/support/primitiveNames.h"

namespace nKVSIGR100 {

struct tAOChannelCaps {
  const tFrontEndCaps* frontEnd = nullptr;
  uint32_t channelCount = 0;
  std::array<bool, 4> outputFeatures{true, true, false, false};  // Not read.
  uint64_t channelWordA = 0;                                     // Not read.
  const char* channelRangeInitializer = nullptr;                 // Class name.
  // The channels offer one attribute more than those of the 8311.
  bool extraAttributeFlag = false;
};

// The primitives of the output path; an expert binds a settings record only to one that is present.
struct tAOSupervisorNames {
  tPrimitiveName channelConfig{};
  tPrimitiveName eventGenerator{};
  tPrimitiveName controller{};
  tPrimitiveName divider{};
  tPrimitiveName interpolationFilter{};
  tPrimitiveName dacConfig{};
};

// A model's analog output. No pointer is null in the capability table.
struct tAOCaps {
  // The sample capacity of the output memory.
  uint32_t fifoSize = 0;
  uint32_t sampleBytes = 4;
  // In sample periods; the sync pulse's minimum delay follows from it.
  uint32_t dacDelayConstant = 1024;
  uint32_t outputDepth = 0;  // Not read.
  uint32_t resolutionBits = 24;
  uint32_t dmaChannelIndex = 0;
  const char* dataTransferRangeInitializer = nullptr;  // Class name.
  const tAOChannelCaps* channels = nullptr;
  const tAOSupervisorNames* supervisorNames = nullptr;
};

}  // namespace nKVSIGR100
