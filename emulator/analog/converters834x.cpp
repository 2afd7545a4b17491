#include <cmath>

#include "emulator/analog/tAmplifiedConverters.h"

namespace nKVEMU100 {
namespace {

using n8347::tSignalPath;

constexpr double kOscillatorHz = 100e6;
constexpr double kCountsPerOffsetStep = 256.0;
constexpr double kSquareWaveHz = 1000.0;
constexpr uint32_t kChannelsPerReference = 8;
// The converters run with this ratio above 102400 S/s, and with a larger one up to there.
constexpr uint32_t kHighRateOversampling = 64;

// The converters reach 15 % beyond the end of a range.
constexpr tRange inputRange(uint32_t gainCode, double maximum) {
  return {gainCode, maximum, 0x1p31 / (1.15 * maximum)};
}

// In the order of their words in the EEPROM, where a board with two ranges leaves the others' places unused.
constexpr tRange kFourRanges[] = {inputRange(8, 10.0), inputRange(7, 3.162277660168379), inputRange(5, 1.0),
                                  inputRange(3, 0.31622776601683794)};
constexpr tRange kTwoRanges[] = {kFourRanges[0], kFourRanges[2]};

uint32_t placeOf(const tRange& range) {
  return static_cast<uint32_t>(findRange(kFourRanges, range.gainCode) - kFourRanges);
}

// The part of a typical gain error that is the range's own. It does not drift, and only an external calibration sees
// it.
double typicalAmplifierGain(uint32_t channel, const tRange& range) {
  return 1 + (channel % 3 ? 0.001 : -0.0015) * (placeOf(range) + 1);
}

class tConverters834x : public tAmplifiedConverters {
 public:
  explicit tConverters834x(tBoard& board) : tAmplifiedConverters(board, kOscillatorHz) {}

  std::span<const tRange> inputRanges() const final {
    if (board_.model().name.ends_with("8348") || board_.model().name.ends_with("8349")) return kFourRanges;
    return kTwoRanges;
  }

  void giveTypicalErrors() final {
    analog_.referenceVolts = {5.02, 4.97};
    analog_.squareWaveVolts = {2.48, 2.53};
    storeReferences();
    for (uint32_t channel = 0; channel < analog_.inputErrors.size(); ++channel) {
      for (const tRange& range : inputRanges()) {
        const double sign = channel % 2 ? -1.0 : 1.0;
        const double amplifierGain = typicalAmplifierGain(channel, range);
        storeGainWords(channel, range, static_cast<uint32_t>(std::lround(kUnityGainWord / amplifierGain)));
        analog_.inputErrors[channel][range.gainCode] = {
            .gain = amplifierGain * (1 + sign * (0.02 - 0.0005 * channel)),
            .offset = sign * (6e6 - 410000.0 * range.gainCode - 90000.0 * channel),
            .acOffset = sign * (-2e6 + 130000.0 * range.gainCode + 30000.0 * channel),
            .acGain = 0.997 + 0.0001 * channel,
            .highRateGain = 1.002 - 0.00005 * channel,
            .highRateOffset = 250000.0 + 7000.0 * channel};
      }
    }
    eeprom_.storeChecksum();
  }

 protected:
  // These two store what the factory found: the true references, and one gain word for both areas and every path.
  virtual void storeReferences() = 0;
  virtual void storeGainWords(uint32_t channel, const tRange& range, uint32_t word) = 0;

  // An internal input is grounded unless a switch selects a source.
  tSignal signalOf(const tInputSetup& setup) const {
    if (!setup.isInternal()) return terminalSignal(setup.channel, setup.isACCoupled());
    const uint32_t group = setup.channel / kChannelsPerReference;
    if (setup.record.switch2A0E) {
      return {.amplitude = analog_.squareWaveVolts[group], .frequency = kSquareWaveHz, .isSquare = true};
    }
    return {setup.record.switch2FB9 && !setup.isACCoupled() ? analog_.referenceVolts[group] : 0.0};
  }

  static tTransfer correct(const tTransfer& raw, const tWords& words) {
    return raw.corrected(kCountsPerOffsetStep * words.offset, words.gain);
  }
};

// One coupling, and one set of words for all rates.
class tTesseraConverters final : public tConverters834x {
 public:
  using tConverters834x::tConverters834x;

  tTransfer inputTransfer(uint32_t channel, const tRange& range) const override {
    return correct(rawTransfer(channel, range), wordsOf(nTessera::kAIWords, channel, wordPlaceOf(range)));
  }

 private:
  // The layout is that of the 831x, whose two ranges above 10 V come first.
  static uint32_t wordPlaceOf(const tRange& range) { return placeOf(range) + 2; }

  tAcquisition::tInput planInput(const tInputSetup& setup, tStatus2& status) const override {
    require(!setup.record.switch2FB9, kStatusBoardRefusedRequest, status);  // it has no 5 V reference
    return {signalOf(setup), setup.isUncalibrated() ? rawTransfer(setup.channel, setup.range)
                                                    : inputTransfer(setup.channel, setup.range)};
  }

  void storeReferences() override {
    for (const uint32_t group : {0, 1}) {
      eeprom_.store(nTessera::kReferenceAddresses[group], static_cast<float>(analog_.squareWaveVolts[group]));
    }
  }

  void storeGainWords(uint32_t channel, const tRange& range, uint32_t word) override {
    for (const uint32_t base : {kArea0Base, nTessera::kArea1Base}) {
      eeprom_.store(base + nTessera::kAIWords.gainOffset(channel, wordPlaceOf(range)), word);
    }
  }
};

class t8347Converters final : public tConverters834x {
 public:
  using tConverters834x::tConverters834x;

  tTransfer inputTransfer(uint32_t channel, const tRange& range) const override {
    return transferOn({.dcCoupled = true, .highRate = false}, channel, range);
  }

  std::vector<tTransfer> allInputTransfers(uint32_t channel, const tRange& range) const override {
    std::vector<tTransfer> transfers;
    for (const tSignalPath& path : n8347::kSignalPaths) transfers.push_back(transferOn(path, channel, range));
    return transfers;
  }

 private:
  tTransfer rawTransferOn(const tSignalPath& path, uint32_t channel, const tRange& range) const {
    const tInputErrors& errors = analog_.inputErrors[channel][range.gainCode];
    const double gain =
        errors.gain * (path.dcCoupled ? 1.0 : errors.acGain) * (path.highRate ? errors.highRateGain : 1.0);
    const double offset =
        (path.dcCoupled ? errors.offset : errors.acOffset) + (path.highRate ? errors.highRateOffset : 0.0);
    return {range.countsPerVolt * gain, offset};
  }

  // The words have 24 bits, of which those of an offset are signed.
  tWords wordsOn(const tSignalPath& path, uint32_t channel, const tRange& range) const {
    const auto shiftedWord = [&](uint32_t offset) {
      return eeprom_.working<uint32_t>(n8347::kWordsAddresses[0] + offset) << 8;
    };
    const double gainWord = shiftedWord(path.gainOffset(channel, placeOf(range))) >> 8;
    const double offsetWord = static_cast<int32_t>(shiftedWord(path.offsetOffset(channel, placeOf(range)))) >> 8;
    return {gainWord / kUnityGainWord, offsetWord};
  }

  tTransfer transferOn(const tSignalPath& path, uint32_t channel, const tRange& range) const {
    return correct(rawTransferOn(path, channel, range), wordsOn(path, channel, range));
  }

  // The errors follow the rate at which the converter runs, the words the band that the record names.
  tAcquisition::tInput planInput(const tInputSetup& setup, tStatus2& status) const override {
    const int32_t band = setup.record.calibrationRateBand;
    require(band == 1 || band == 2, kStatusBoardRefusedRequest, status);
    const bool dcCoupled = !setup.isACCoupled();
    const tTransfer raw =
        rawTransferOn({dcCoupled, setup.oversamplingRatio == kHighRateOversampling}, setup.channel, setup.range);
    const tWords words = wordsOn({dcCoupled, band == 2}, setup.channel, setup.range);
    return {signalOf(setup), setup.isUncalibrated() ? raw : correct(raw, words)};
  }

  void storeReferences() override {
    for (const tSignalPath& path : n8347::kSignalPaths) {
      for (const uint32_t group : {0, 1}) {
        const double volts = (path.dcCoupled ? analog_.referenceVolts : analog_.squareWaveVolts)[group];
        eeprom_.store(path.referenceAddress(group), static_cast<float>(volts));
      }
    }
  }

  void storeGainWords(uint32_t channel, const tRange& range, uint32_t word) override {
    const nKVRTL100::tFieldBlock field(word);
    for (const uint32_t words : n8347::kWordsAddresses) {
      for (const tSignalPath& path : n8347::kSignalPaths) {
        eeprom_.storeBytes(words + path.gainOffset(channel, placeOf(range)), field.bytes().first(n8347::kWordBytes));
      }
    }
  }
};

}  // namespace

tConverters& converters834xOf(tBoard& board) {
  if (eepromLayoutOf(board.model()) == tEEPROMLayout::k8347) return board.part<t8347Converters>();
  return board.part<tTesseraConverters>();
}

}  // namespace nKVEMU100
