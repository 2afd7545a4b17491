/*
 * Models the analog converters of the 830x boards, from volts to counts on the way in and from
 * samples to volts on the way out. Both directions combine the errors held in the analog state
 * with calibration words from the EEPROM. The base class walks the enabled channels and calls
 * planInput here for each one's signal and transfer.
 */
#include "emulator/analog/tAmplifiedConverters.h"

namespace nKVEMU100 {
namespace {

// A 28-bit DDS on 48 MHz, and a multiplier of 6 behind it.
constexpr double kDDSHz = 48e6 * 0x1p4 * 6;
// An offset word counts in steps of 128, so a word of 100 corrects by 12,800 counts.
constexpr double kCountsPerOffsetStep = 128.0;

// The input converters span +-20.72 V and +-81.5 V, the output converter +-4.375 V.
constexpr tRange kInputRange8301{.gainCode = 8, .maximum = 10.0, .countsPerVolt = 0x1p31 / 20.72};
constexpr tRange kInputRange8302{.gainCode = 11, .maximum = 40.0, .countsPerVolt = 0x1p31 / 81.5};
constexpr tRange kOutputRange{.gainCode = 8, .maximum = 3.5, .countsPerVolt = 0x1p31 / 4.375};
// A DAC code is a sample without its low 8 bits, hence the factor of 2^8: 4.375 V / 2^23 is about
// 0.52 microvolts.
constexpr double kVoltsPerDACCode = 0x1p8 / kOutputRange.countsPerVolt;

class tConverters830x final : public tAmplifiedConverters {
 public:
  explicit tConverters830x(tBoard& board) : tAmplifiedConverters(board, kDDSHz) {}

  std::span<const tRange> inputRanges() const override {
    return {board_.model().name == "USB-8302" ? &kInputRange8302 : &kInputRange8301, 1};
  }
  std::span<const tRange> outputRanges() const override { return {&kOutputRange, 1}; }

  tTransfer inputTransfer(uint32_t channel, const tRange& range) const override {
    return transferOf(channel, range, false);
  }

  std::vector<tTransfer> allInputTransfers(uint32_t channel, const tRange& range) const override {
    return {transferOf(channel, range, false), transferOf(channel, range, true)};
  }

  double outputVolts(uint32_t channel, const tRange& range, int32_t sample) const override {
    const tWords words = wordsOf(nLumabox::kAOWords, channel, 0);
    const tOutputErrors& errors = analog_.outputErrors[channel][range.gainCode];
    // The offset word is added in codes before the gain, the offset error in volts after it. With
    // neutral words and no errors, sample 0x40000000 becomes code 4194304 and gives 2.1875 V.
    return ((sample >> 8) + words.offset) * words.gain * kVoltsPerDACCode * errors.gain + errors.offset;
  }

  void giveTypicalErrors() override {
    for (uint32_t channel = 0; channel < analog_.inputErrors.size(); ++channel) {
      const double sign = channel % 2 ? -1.0 : 1.0;
      // Neighbouring channels err in opposite directions: channel 0 gets a gain of 1.02 and an
      // offset of 600000, channel 1 gets 0.981 and -547000.
      analog_.inputErrors[channel][inputRanges().front().gainCode] = {
          .gain = 1 + sign * (0.02 - 0.001 * channel),
          .offset = sign * (600000.0 - 53000.0 * channel),
          .acOffset = sign * (-200000.0 - 17000.0 * channel)};
    }
    analog_.setOutputErrors({.gain = 0.98, .offset = 0.024});
  }

 private:
  // One gain word serves both couplings.
  tTransfer transferOf(uint32_t channel, const tRange& range, bool acCoupled) const {
    tWords words = wordsOf(nLumabox::kAIWords, channel, 0);
    // The word table holds the offset for AC coupling. The one for DC coupling replaces it from a
    // separate list, 4 bytes per channel.
    if (!acCoupled) words.offset = eeprom_.working<int32_t>(nLumabox::kDCOffsetsAddress + 4 * channel);
    return rawTransfer(channel, range, acCoupled).corrected(kCountsPerOffsetStep * words.offset, words.gain);
  }

  tAcquisition::tInput planInput(const tInputSetup& setup, tStatus2& status) const override {
    return {selectedSignal(setup, analog_.referenceVolts[0], 1.0, status),
            setup.isUncalibrated() ? rawTransfer(setup.channel, setup.range, setup.isACCoupled())
                                   : transferOf(setup.channel, setup.range, setup.isACCoupled())};
  }
};

}  // namespace

tConverters& converters830xOf(tBoard& board) { return board.part<tConverters830x>(); }

}  // namespace nKVEMU100
