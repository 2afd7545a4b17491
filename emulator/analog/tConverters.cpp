/*
 * Turns the signals at the terminals into samples, and samples into output levels. A family
 * combines the protected helpers into a tAcquisition, which holds the signals and transfers, and
 * tAcquisition::sample computes aggregates from it and the number of the first one. No phase is
 * kept between calls. In the other direction, generate reads the committed record and leaves the
 * levels in tAnalog.
 */
#include "emulator/analog/tConverters.h"

#include <cmath>
#include <numbers>

#include "emulator/clockChain.h"
#include "kvsigr/settings/tAIDecimationFilterSettings.h"
#include "kvsigr/settings/tAOChannelConfig831xSettings.h"

namespace nKVEMU100 {
namespace {

// The phase follows from the absolute sample number, so blocks fetched one after the other join
// without a jump. At 1000 Hz and 4000 S/s the sine runs 0, 1, 0, -1, and a block with `first` = 4
// begins at 0 again, up to rounding.
std::vector<double> unitWave(const tSignal& signal, double sampleRate, uint64_t first, size_t count) {
  const double radiansPerSample = 2 * std::numbers::pi * signal.frequency / sampleRate;
  auto number = static_cast<double>(first);
  std::vector<double> wave(count);
  for (double& value : wave) {
    value = std::sin(radiansPerSample * number++);
    // copysign maps a sine of +0 to 1, so a square wave starts high and has no sample at 0.
    if (signal.isSquare) value = std::copysign(1.0, value);
  }
  return wave;
}

}  // namespace

const tRange* findRange(std::span<const tRange> ranges, uint32_t gainCode) {
  const auto found = std::ranges::find(ranges, gainCode, &tRange::gainCode);
  return found == ranges.end() ? nullptr : &*found;
}

int32_t tTransfer::sampleOf(double volts) const {
  using tLimits = std::numeric_limits<int32_t>;
  const double counts = std::round(volts * countsPerVolt + offset);
  // Clamping precedes the cast because converting a double outside the range of int32_t is
  // undefined. 3e9 counts give 2147483647, and NaN fails the comparison and gives the minimum.
  return counts > tLimits::min() ? static_cast<int32_t>(std::min<double>(counts, tLimits::max())) : tLimits::min();
}

void tAcquisition::sample(uint64_t first, std::span<int32_t> aggregates) const {
  const size_t width = inputs.size();
  // Without inputs there is nothing to divide by. Elements beyond the last whole aggregate stay
  // untouched.
  const size_t count = width ? aggregates.size() / width : 0;
  // The inputs mostly see one waveform, which is then computed once.
  const tSignal* computed = nullptr;
  std::vector<double> wave;
  for (size_t slot = 0; slot < width; ++slot) {
    const auto& [signal, transfer] = inputs[slot];
    if (signal.amplitude == 0.0) {
      const int32_t level = transfer.sampleOf(signal.dcVolts);
      // Samples are interleaved by slot: with three inputs, slot 1 of the second aggregate is
      // element 4.
      for (size_t i = 0; i < count; ++i) aggregates[i * width + slot] = level;
      continue;
    }
    // Amplitude and DC level are left out of the comparison because the wave has unit height and
    // they are applied per input below. The cache holds the latest wave alone, so inputs that
    // alternate between two frequencies recompute it at every change.
    if (!computed || computed->frequency != signal.frequency || computed->isSquare != signal.isSquare) {
      wave = unitWave(signal, sampleRate, first, count);
      computed = &signal;
    }
    for (size_t i = 0; i < count; ++i) {
      aggregates[i * width + slot] = transfer.sampleOf(signal.dcVolts + signal.amplitude * wave[i]);
    }
  }
}

tAcquisition tConverters::planAcquisition(tStatus2& status) const {
  // The empty acquisition returned with this status has no inputs, so sampling it writes nothing.
  raise(status, kStatusNotImplemented);
  return {};
}

void tConverters::generate(std::span<const int32_t> aggregate, tStatus2& status) {
  const auto record = board_.committed<nKVSIGR100::tAOChannelConfig831xSettings>(status);
  const size_t channelCount = analog_.outputVolts.size();
  // The count of enabled channels must match the aggregate, or `sample` would run past its end
  // below. Enables of 0, 1, 1 need two samples, and the first goes to channel 1.
  const bool isComplete = record && record->channelEnable.size() == channelCount &&
                          record->gainCode.size() == channelCount &&
                          std::ranges::count(record->channelEnable, 1) == std::ssize(aggregate);
  if (!require(isComplete, kStatusBoardRefusedRequest, status)) return;

  auto sample = aggregate.begin();
  for (uint32_t channel = 0; channel < channelCount; ++channel) {
    if (record->channelEnable[channel] != 1) continue;
    const tRange* range = findRange(outputRanges(), record->gainCode[channel]);
    // A refusal here comes after the lower enabled channels have taken their new levels.
    if (!require(range != nullptr, kStatusBoardRefusedRequest, status)) return;
    analog_.outputVolts[channel] = outputVolts(channel, *range, *sample++);
  }
}

tSignal tConverters::terminalSignal(uint32_t channel, bool acCoupled) const {
  const tSignal& signal = analog_.terminals.at(channel);
  // AC coupling leaves the amplitude whole at any frequency. The calibration DAC's influence
  // enters here, as a shift of the tone, while the sample rate stays nominal.
  return {acCoupled ? 0.0 : signal.dcVolts, signal.amplitude, apparentFrequency(board_, signal.frequency),
          signal.isSquare};
}

tTransfer tConverters::rawTransfer(uint32_t channel, const tRange& range, bool acCoupled) const {
  // Indexed by the gain code itself, not by the range's place in its list, so a family's input
  // gain codes must stay below kGainCodeCount.
  const tInputErrors& errors = analog_.inputErrors[channel][range.gainCode];
  return {range.countsPerVolt * errors.gain, acCoupled ? errors.acOffset : errors.offset};
}

double tConverters::sampleRateOf(double oscillatorHz, double clocksPerSample, tStatus2& status) const {
  if (const auto filter = board_.committed<nKVSIGR100::tAIDecimationFilterSettings>(status)) {
    clocksPerSample *= filter->decimationFactor;
  }
  // The word is a fraction of 2^32: 2^31 with a 100 MHz oscillator makes a 50 MHz clock, and 256
  // clocks per sample with a decimation of 2 then give 97656.25 S/s. A word of 0, as after a power
  // cycle, is refused.
  const double clockHz = board_.part<tDDS>().tuningWord() * oscillatorHz / 0x1p32;
  return require(clockHz > 0 && clocksPerSample > 0, kStatusBoardRefusedRequest, status) ? clockHz / clocksPerSample
                                                                                         : 0;
}

bool tConverters::coverInputs(std::initializer_list<std::span<const int32_t>> vectors, tStatus2& status) const {
  const auto covers = [&](std::span<const int32_t> vector) { return vector.size() == analog_.terminals.size(); };
  return require(std::ranges::all_of(vectors, covers), kStatusBoardRefusedRequest, status);
}

tConverters& convertersOf(tBoard& board) {
  switch (board.model().family) {
    case tFamily::k831x: return converters831xOf(board);
    case tFamily::k832x: return converters832xOf(board);
    case tFamily::k834x: return converters834xOf(board);
    case tFamily::k830x: return converters830xOf(board);
    // A family without a case gets the base part, whose empty range lists make the voltage
    // functions throw.
    default: return board.part<tConverters>();
  }
}

}  // namespace nKVEMU100
