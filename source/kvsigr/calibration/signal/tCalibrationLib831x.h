#pragma once

#include "kvsigr/calibration/signal/inputReaders831x.h"
#include "kvsigr/calibration/signal/tSampleBuffer.h"

namespace nKVSIGR100 {

// The measurements of an 831x calibration, all at one rate and with the buffer's sample count. The runtime manager is
// borrowed, and must be open while they run.
class tCalibrationLib831x : public tSampleBuffer {
 public:
  explicit tCalibrationLib831x(tAIRuntimeManager831x& runtime) : aiRuntime(runtime) {}

  // The gain word with which the channel would read `expected`, in units of 128 raw counts, if it now runs with
  // `nominalGainWord`. A reading of 0 gives kStatusZeroGainMeasurement. 0.0 on an error.
  double measureGain(uint32_t channel, double expected, tInputMode calibrationMode, uint32_t gainCode,
                     uint32_t nominalGainWord, tStatus2& status);

  // The frequency in hertz of the strongest tone at the channel's terminal: the median of `repeats` measurements at
  // 0 dB. When they spread by more than 1e-5, the median comes with kStatusFrequencyMeasurementUnstable; a spectrum
  // without a peak gives that code and, like every other error, 0.0.
  // kStatusInvalidInternalArgument unless there are repeats, the sample count is a power of two from 64 up, and `work`
  // has room for it.
  double measureFrequency(uint32_t channel, uint32_t repeats, std::span<double> work, tStatus2& status);

  tAIRuntimeManager831x& aiRuntime;
  double sampleRate = 0.0;  // S/s

 private:
  // As a fractional bin number.
  double measurePeak(uint32_t channel, std::span<double> work, tStatus2& status);
};

}  // namespace nKVSIGR100
