#pragma once

#include <cmath>

#include "kvsigr/calibration/signal/inputReaders832x.h"
#include "kvsigr/calibration/signal/tSampleBuffer.h"

namespace nKVSIGR100 {

// The measurements of an 832x calibration, all at one rate and with the buffer's sample count. The runtime manager is
// borrowed, and must be open while they run.
class tCalibrationSampleBuffer832x : public tSampleBuffer {
 public:
  static constexpr uint32_t kInitialSampleCount = 10000;

  tCalibrationSampleBuffer832x(tAIRuntimeManager832x& runtime, tStatus2& status) : aiRuntime(runtime) {
    setSampleCount(kInitialSampleCount, status);
  }

  // See tGainInputReader832x.
  double measureGainInput(uint32_t channel, tInputMode inputMode, tStatus2& status) {
    return tGainInputReader832x{{aiRuntime, sampleRate, channel}, inputMode}.readGainInput(samples(), status);
  }

  // The internal ground in raw counts, with halves rounded away from zero. 0 on an error.
  int64_t measureOffsetCode(uint32_t channel, bool dcCoupling, tStatus2& status) {
    const tOffsetInputReader reader{{aiRuntime, sampleRate, channel}};
    return std::llround(reader.readOffsetInput(samples(), dcCoupling, status));
  }

  tAIRuntimeManager832x& aiRuntime;
  double sampleRate = 102400.0;  // S/s
};

}  // namespace nKVSIGR100
