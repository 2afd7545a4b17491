/*
 * Models the inputs of the 832x boards, which have a single range and take their calibration words
 * from FPGA registers. Planning reads the committed converter and channel records and gives each
 * enabled channel a signal and a transfer. The registers are held by reference and read anew for
 * each transfer, so a word written later counts from the next plan on.
 */
#include "emulator/analog/tConverters.h"
#include "emulator/tFPGARegisters.h"
#include "kvsigr/settings/tADCConfig8322Settings.h"
#include "kvsigr/settings/tAIChannelConfig8322Settings.h"

namespace nKVEMU100 {
namespace {

using namespace nKVSIGR100;

constexpr double kOscillatorHz = 104857600.0;
constexpr tRange kRange{.gainCode = 8, .maximum = 10.0, .countsPerVolt = 0x1p32 / 40};
// The gain of a converter without deviation is well below 1, so a calibrated gain word lies near 1
// / 0.9275, or 1.078 times the unity word.
constexpr double kHealthyGain = 0.9275;

class tConverters832x final : public tConverters {
 public:
  static constexpr std::string_view kPartName = "832x converters";
  explicit tConverters832x(tBoard& board) : tConverters(board), registers_(board.part<tFPGARegisters>()) {}

  std::span<const tRange> inputRanges() const override { return {&kRange, 1}; }
  tTransfer inputTransfer(uint32_t channel, const tRange&) const override { return transferOf(channel, false); }

  tAcquisition planAcquisition(tStatus2& status) const override {
    const auto adc = board_.committed<tADCConfig8322Settings>(status);
    const auto record = board_.committed<tAIChannelConfig8322Settings>(status);
    // The second condition dereferences the record, so the test that both records exist must stay
    // in front of it.
    if (!require(adc && record, kStatusBoardRefusedRequest, status) ||
        !coverInputs({record->channelEnable, record->internalChannel, record->dcCoupling}, status)) {
      return {};
    }
    tAcquisition acquisition{sampleRateOf(kOscillatorHz, adc->adcMode == 1 ? 256 : 128, status)};
    for (uint32_t channel = 0; channel < record->channelEnable.size(); ++channel) {
      // Disabled channels leave no gap: with 0 and 2 enabled, channel 2 is the second input of the
      // acquisition.
      if (!record->channelEnable[channel]) continue;
      const bool acCoupled = !record->dcCoupling[channel];
      const tSignal signal = record->internalChannel[channel] ? tSignal{internalVolts(record->internalSource, status)}
                                                              : terminalSignal(channel, acCoupled);
      acquisition.inputs.push_back({signal, transferOf(channel, acCoupled)});
    }
    return acquisition;
  }

  void giveTypicalErrors() override {
    for (uint32_t channel = 0; channel < analog_.inputErrors.size(); ++channel) {
      const double sign = channel % 2 ? -1.0 : 1.0;
      // Channel 1 gets a gain of 0.9265, an offset of -847000 and an AC offset of 317000.
      analog_.inputErrors[channel][kRange.gainCode] = {.gain = kHealthyGain + sign * 0.001 * channel,
                                                       .offset = sign * (900000.0 - 53000.0 * channel),
                                                       .acOffset = sign * (-300000.0 - 17000.0 * channel)};
    }
  }

 private:
  // The offset word is taken away after the gain.
  tTransfer transferOf(uint32_t channel, bool acCoupled) const {
    const tTransfer raw = rawTransfer(channel, kRange, acCoupled);
    const double gain = static_cast<double>(registers_.gainWords[channel]) / kUnityGainWord;
    const auto offsetWord = static_cast<int32_t>(registers_.offsetWords[channel]);
    // The right offset word depends on the gain word: a raw offset of 900000 needs 972000 at a
    // gain of 1.08. A new gain word therefore calls for a new offset word.
    return {raw.countsPerVolt * gain, raw.offset * gain - offsetWord};
  }

  // 0 is ground, 1 the reference.
  double internalVolts(int32_t source, tStatus2& status) const {
    require(source == 0 || source == 1, kStatusBoardRefusedRequest, status);
    return source == 1 ? analog_.referenceVolts[0] : 0.0;
  }

  const tFPGARegisters& registers_;
};

}  // namespace

tConverters& converters832xOf(tBoard& board) { return board.part<tConverters832x>(); }

}  // namespace nKVEMU100
