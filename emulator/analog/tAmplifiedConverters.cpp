/*
 * Plans an acquisition from the committed records and gives the derived classes two helpers, one
 * for calibration words and one for the signal behind an input. The walk over the channels is
 * fixed here, and planInput fills in what differs between families. A missing record or an unknown
 * gain code ends planning with an empty acquisition.
 */
#include "emulator/analog/tAmplifiedConverters.h"

#include "emulator/clockChain.h"
#include "kvsigr/settings/tADCConfig831xSettings.h"

namespace nKVEMU100 {

tAcquisition tAmplifiedConverters::planAcquisition(tStatus2& status) const {
  const auto adc = board_.committed<nKVSIGR100::tADCConfig831xSettings>(status);
  const auto record = board_.committed<nKVSIGR100::tAIChannelConfig831xSettings>(status);
  if (!require(adc && record, kStatusBoardRefusedRequest, status) ||
      !coverInputs({record->channelEnable, record->internalChannel, record->acCoupling, record->gainCode}, status)) {
    return {};
  }
  const double divider = board_.part<tSampleClocks>().input.divider;
  tAcquisition acquisition{sampleRateOf(ddsHz_, divider * adc->oversamplingRatio, status)};
  for (uint32_t channel = 0; channel < record->channelEnable.size(); ++channel) {
    if (!record->channelEnable[channel]) continue;
    const tRange* range = findRange(inputRanges(), record->gainCode[channel]);
    if (!require(range != nullptr, kStatusBoardRefusedRequest, status)) return {};
    // The setup refers to the local record and must not be kept beyond the call.
    acquisition.inputs.push_back(planInput({*record, adc->oversamplingRatio, channel, *range}, status));
  }
  return acquisition;
}

auto tAmplifiedConverters::wordsOf(const tWordTable& table, uint32_t channel, uint32_t place) const -> tWords {
  const double gainWord = eeprom_.working<uint32_t>(kArea0Base + table.gainOffset(channel, place));
  // Offset words are signed and stay in steps, which each family scales to counts itself.
  const double offsetWord = eeprom_.working<int32_t>(kArea0Base + table.offsetOffset(channel, place));
  return {gainWord / kUnityGainWord, offsetWord};
}

tSignal tAmplifiedConverters::selectedSignal(const tInputSetup& setup, double referenceVolts, double loopbackGain,
                                             tStatus2& status) const {
  if (!setup.isInternal()) return terminalSignal(setup.channel, setup.isACCoupled());
  const int32_t source = setup.record.internalReferenceMode;
  if (source == 0) return {};
  if (source == 1) return {referenceVolts};
  // Source 2 is output 0, and 3 is output 1. A negative source wraps to a huge index and is
  // refused by the size test.
  const auto output = static_cast<uint32_t>(source) - 2;
  if (!require(output < analog_.outputVolts.size(), kStatusBoardRefusedRequest, status)) return {};
  return {analog_.outputVolts[output] * loopbackGain};
}

}  // namespace nKVEMU100
