#include "kvsigr/calibration/signal/tCalibrationLib831x.h"

#include <bit>
#include <cmath>

#include "kvsigr/signalFunctions.h"

namespace nKVSIGR100 {
namespace {

// Bins this close to either end of the spectrum are not searched; the window spreads DC over the first ones.
constexpr size_t kGuardBins = 10;
constexpr uint32_t kShortestSpectrum = 64;
constexpr double kLargestRelativeSpread = 1e-5;

bool isSpectrumLength(uint32_t count) {
  return std::has_single_bit(count) && count >= kShortestSpectrum && count <= std::numeric_limits<int32_t>::max();
}

// Under a Hann window, the ratio of a peak to its larger neighbour tells how far the tone lies toward that neighbour.
double interpolatePeak(std::span<const double> power, size_t peak) {
  const double centre = std::sqrt(power[peak]);
  const double left = std::sqrt(power[peak - 1]);
  const double right = std::sqrt(power[peak + 1]);
  const auto bin = static_cast<double>(peak);
  if (left > right) return bin + (centre / left - 2) / (centre / left + 1);
  if (right > left) return bin + (2 - centre / right) / (centre / right + 1);
  return bin;
}

}  // namespace

double tCalibrationLib831x::measureGain(uint32_t channel, double expected, tInputMode calibrationMode,
                                        uint32_t gainCode, uint32_t nominalGainWord, tStatus2& status) {
  const tGainInputReader831x reader{aiRuntime, sampleRate, channel, calibrationMode};
  const double measured = reader.readGainInput(samples(), gainCode, status);
  return require(measured != 0.0, kStatusZeroGainMeasurement, status) ? expected / measured * nominalGainWord : 0.0;
}

double tCalibrationLib831x::measureFrequency(uint32_t channel, uint32_t repeats, std::span<double> work,
                                             tStatus2& status) {
  const uint32_t count = getSampleCount();
  const bool isMeasurable = repeats > 0 && isSpectrumLength(count) && work.size() >= count;
  if (!require(isMeasurable, kStatusInvalidInternalArgument, status)) return 0.0;
  tVector<double> peaks(repeats);
  if (!checkAllocation(peaks, status)) return 0.0;

  for (double& peak : peaks) peak = measurePeak(channel, work.first(count), status);
  if (status.isFatal()) return 0.0;
  std::ranges::sort(peaks);
  if ((peaks.back() - peaks.front()) / peaks.back() > kLargestRelativeSpread) {
    raise(status, kStatusFrequencyMeasurementUnstable);
  }
  return peaks[repeats / 2] * sampleRate / count;
}

double tCalibrationLib831x::measurePeak(uint32_t channel, std::span<double> work, tStatus2& status) {
  const tGainInputReader831x reader{aiRuntime, sampleRate, channel, kInputModeTerminal};
  reader.readGainInput(samples(), kGainCode0dB, status);
  if (status.isFatal()) return 0.0;
  const auto count = static_cast<int>(work.size());
  hanningWindow(samples().data(), work.data(), count);
  computeSpectrum(work.data(), count, &status.code());

  const auto searched = work.subspan(kGuardBins, work.size() / 2 - 2 * kGuardBins);
  const auto peak = std::ranges::max_element(searched);
  if (!require(*peak > 0.0, kStatusFrequencyMeasurementUnstable, status)) return 0.0;
  return interpolatePeak(work, kGuardBins + static_cast<size_t>(peak - searched.begin()));
}

}  // namespace nKVSIGR100
