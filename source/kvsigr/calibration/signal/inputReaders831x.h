#pragma once

#include "kvsigr/runtime/tAIRuntimeManager831x.h"

// Each read fills `samples` from one channel, queues the channel's return to its terminal, and answers the mean in the
// unit of the calibration word in question; 0.0 on an error. An empty buffer gives kStatusMissingCollaborator.
namespace nKVSIGR100 {

struct tOffsetInputReader831x {
  tAIRuntimeManager831x& runtime;
  double sampleRate;
  uint32_t channel;

  // Measures the internal ground, in units of 64 raw counts.
  double readOffsetInput(std::span<int32_t> samples, uint32_t gainCode, tStatus2& status) const;
};

struct tGainInputReader831x {
  tAIRuntimeManager831x& runtime;
  double sampleRate;
  uint32_t channel;
  tInputMode calibrationMode;

  // Measures the internal reference or the terminal, in units of 128 raw counts.
  double readGainInput(std::span<int32_t> samples, uint32_t gainCode, tStatus2& status) const;
};

}  // namespace nKVSIGR100
