#pragma once

#include "kvsigr/runtime/tAIRuntimeManager832x.h"

// Each read fills `samples` from one channel and answers a mean; 0.0 on an error. An empty buffer gives
// kStatusMissingCollaborator. The runtime manager must be open.
namespace nKVSIGR100 {

// The converter's 24 bits span 20 V, and a raw sample carries 7 more.
inline constexpr double kADCCountsPerVolt832x = 0x1p24 / 20;
inline constexpr double kADCCountsPerRawCount832x = 0x1p-7;

inline constexpr bool kDCCoupled = true;
inline constexpr bool kACCoupled = false;

struct tInputReader832x {
  tAIRuntimeManager832x& runtime;
  double sampleRate;
  uint32_t channel;

  // In raw counts. The channel stays as it was switched.
  double readMean(std::span<int32_t> samples, tInputMode mode, tInternalSource source, bool dcCoupling,
                  tStatus2& status) const;
};

// These two queue the channel's return to its terminal.

struct tGainInputReader832x : tInputReader832x {
  tInputMode inputMode;

  // The internal reference or the terminal, less the internal ground, in ADC counts.
  double readGainInput(std::span<int32_t> samples, tStatus2& status) const;
};

struct tOffsetInputReader : tInputReader832x {
  // The internal ground, in raw counts.
  double readOffsetInput(std::span<int32_t> samples, bool dcCoupling, tStatus2& status) const;
};

}  // namespace nKVSIGR100
