/*
 * Models the analog side of the 831x boards, where each range has its own errors and calibration
 * words. The base class plans an acquisition and asks here for each input's signal and transfer,
 * while output samples go through outputVolts. A range's position in its table picks its words in
 * the EEPROM and is worked out from its address, so the order of the tables is part of the layout,
 * and callers must pass references to the table elements, not copies.
 */
#include "emulator/analog/tAmplifiedConverters.h"

namespace nKVEMU100 {
namespace {

constexpr double kOscillatorHz = 100e6;
constexpr double kCountsPerOffsetStep = 64.0;
constexpr double kVoltsPerDACCode = 25 / 0x1p24;
constexpr double kLoopbackGain = 1.004548;

// The converters span +-20 V behind the input amplifier, and +-12.5 V before the output attenuator.
constexpr tRange inputRange(uint32_t gainCode, double maximum) {
  // The counts per volt grow as the range shrinks, so the end of each range lands on the same
  // count: 10 V at 107374182.4 counts per volt, or 1 V at ten times that, gives 2^30.
  return {gainCode, maximum, 10 / maximum * 0x1p32 / 40};
}
constexpr tRange outputRange(uint32_t gainCode, double maximum) {
  return {gainCode, maximum, 10 / maximum * 0x1p32 / 25};
}

// In the order of their words in the EEPROM, where those of the 8315 begin at the third.
constexpr tRange kInputRanges[] = {inputRange(11, 100.0), inputRange(9, 31.622776601683793),
                                   inputRange(8, 10.0),   inputRange(7, 3.162277660168379),
                                   inputRange(5, 1.0),    inputRange(3, 0.31622776601683794)};
constexpr tRange kInputRanges8315[] = {inputRange(8, 10.0), inputRange(6, 1.4142200821420488),
                                       inputRange(4, 0.7071100340112008), inputRange(3, 0.3162255816003625)};
constexpr tRange kOutputRanges[] = {outputRange(14, 0.1), outputRange(11, 1.0), outputRange(8, 10.0)};

// The ranges above 10 V go through an attenuator, which has a gain error of its own.
constexpr bool isAttenuated(const tRange& range) { return range.maximum > 10.0; }

class tConverters831x final : public tAmplifiedConverters {
 public:
  explicit tConverters831x(tBoard& board) : tAmplifiedConverters(board, kOscillatorHz) {}

  std::span<const tRange> inputRanges() const override {
    if (board_.model().name == "PXI-8315") return kInputRanges8315;
    return kInputRanges;
  }

  std::span<const tRange> outputRanges() const override { return kOutputRanges; }

  tTransfer inputTransfer(uint32_t channel, const tRange& range) const override {
    // Counting from the end lets the shorter table share the layout. With a rangeCount of 6, the
    // first of the 8315's four ranges gets place 2, and the first of the full table place 0.
    const auto rangesFromHere = static_cast<uint32_t>(&inputRanges().back() - &range) + 1;
    const tWords words = wordsOf(n831x::kAIWords, channel, n831x::kAIWords.rangeCount - rangesFromHere);
    return rawTransfer(channel, range).corrected(kCountsPerOffsetStep * words.offset, words.gain);
  }

  double outputVolts(uint32_t channel, const tRange& range, int32_t sample) const override {
    const tWords words = wordsOf(n831x::kAOWords, channel, static_cast<uint32_t>(&range - kOutputRanges));
    const tOutputErrors& errors = analog_.outputErrors[channel][range.gainCode];
    const int32_t code = sample >> 8;
    // The offset error lies before the attenuator and shrinks with the range: 0.042 V on the 0.1 V
    // range is 0.00042 V at the terminal.
    return range.maximum / 10 * ((code + words.offset) * words.gain * kVoltsPerDACCode * errors.gain + errors.offset);
  }

  void giveTypicalErrors() override {
    for (uint32_t channel = 0; channel < analog_.inputErrors.size(); ++channel) {
      const double sign = channel % 2 ? -1.0 : 1.0;
      for (const tRange& range : inputRanges()) {
        // On the 10 V range, channel 1 gets a gain of 0.981 and an offset of -359000.
        analog_.inputErrors[channel][range.gainCode] = {
            .gain = 1 + sign * ((isAttenuated(range) ? 0.016 : 0.02) - 0.001 * channel),
            .offset = sign * (700000.0 - 41000.0 * range.gainCode - 13000.0 * channel)};
      }
    }
    for (uint32_t channel = 0; channel < analog_.outputErrors.size(); ++channel) {
      // The signs are the reverse of the inputs': output 0 gets a gain of 0.98 and an offset of
      // -0.024 V on the 10 V range.
      const double sign = channel % 2 ? 1.0 : -1.0;
      for (const tRange& range : outputRanges()) {
        analog_.outputErrors[channel][range.gainCode] = {.gain = 1 + sign * (0.028 - 0.001 * range.gainCode),
                                                         .offset = sign * 0.003 * range.gainCode};
      }
    }
    analog_.timebaseCode = 600;
  }

 private:
  tAcquisition::tInput planInput(const tInputSetup& setup, tStatus2& status) const override {
    // Two neighbouring channels share a reference: 0 and 1 use the first, 2 and 3 the second.
    const double reference = analog_.referenceVolts[setup.channel / 2];
    return {selectedSignal(setup, reference, kLoopbackGain, status), inputTransfer(setup.channel, setup.range)};
  }
};

}  // namespace

tConverters& converters831xOf(tBoard& board) { return board.part<tConverters831x>(); }

}  // namespace nKVEMU100
