#pragma once

#include <cstdint>
#include <span>

#include "kvsigcaps/tFrontEndCaps.h"
#include "kvsigcaps/tOversamplingCaps.h"
#include "kvsigr/support/primitiveNames.h"

namespace nKVSIGR100 {

struct tInputFeatures {
  // Whether low-rate decimation is on until the user says otherwise.
  bool lowRateDecimationDefault = false;
  // The couplings that the inputs offer. Without DC coupling a channel starts AC coupled.
  bool dcCoupling = false;
  bool acCoupling = false;
};

struct tAIChannelCaps {
  const tFrontEndCaps* frontEnd = nullptr;
  uint32_t channelCount = 0;
  // 1 when a channel starts pseudo-differential, else 0.
  uint32_t pseudoDifferentialDefault = 0;
  bool tedsSupported = false;
  // The channels offer IEPE excitation.
  bool excitationSupported = false;
  // The minimum excitation current, in amperes.
  double excitationMinimum = 0.0;
  // The maximum excitation current, in amperes.
  double excitationCurrent = 0.0;
  tInputFeatures inputFeatures{};
  const char* channelRangeInitializer = nullptr;  // Class name.
  uint32_t channelWord = 0;                       // Not read.
  // The full-scale factor of 32-bit raw samples; also the range factor of the analog hardware trigger.
  double spanFactor = 0.0;
  // The full-scale factor of 24-bit raw samples.
  double alternateSpanFactor = 0.0;
  // kInternalChannelExternal comes first.
  std::span<const char16_t* const> internalChannelNames{};
};

// The onboard input memory, and the samples in it.
struct tAIBufferCaps {
  uint32_t fifoSize = 0;           // In samples.
  uint32_t sampleBytes = 4;        // Of one sample as it is transferred.
  uint32_t packedSampleBytes = 4;  // The same in packed mode.
  uint32_t spareWord = 0;          // Not read.
};

struct tTransferFeatures {
  // The user may set the transfer threshold.
  bool customThreshold = false;
  // Raw-data compression and 24-bit raw samples are offered.
  bool packedSamples = false;
  // The AI divider takes the three divider words.
  bool dividerWords = false;
};

struct tAIDataTransferCaps {
  bool dmaCapable = true;
  uint32_t dmaChannelIndex = 1;
  tTransferFeatures transferFeatures{};
  const char* dataTransferRangeInitializer = nullptr;  // Class name.
};

// The primitives of the input path; an expert binds a settings record only to one that is present.
struct tAISupervisorNames {
  tPrimitiveName adcConfig{};
  tPrimitiveName readPropertyRetriever{};  // The overload primitive on the 832x family.
  tPrimitiveName channelConfig{};
  tPrimitiveName eventGenerator{};
  tPrimitiveName controller{};
  tPrimitiveName divider{};
  tPrimitiveName decimationFilter{};
  tPrimitiveName analogHWTrigger{};
};

// A model's analog input. No pointer is null in the capability table.
struct tAICaps {
  const tOversamplingCaps* oversampling = nullptr;
  const tAIChannelCaps* channels = nullptr;
  const tAIBufferCaps* buffer = nullptr;
  // The resolution of the analog trigger's comparator.
  uint32_t resolutionBits = 24;
  const tAIDataTransferCaps* dataTransfer = nullptr;
  const tAISupervisorNames* supervisorNames = nullptr;
};

}  // namespace nKVSIGR100
