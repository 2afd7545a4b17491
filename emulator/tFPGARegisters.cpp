/*
 * Keeps one gain word and one offset word for each analog input, and serves commands that write or
 * read them. Codes outside those four go on to the calibration commands, which work on the
 * calibration-DAC code, the prepared flag and the temperature. Construction and every power cycle
 * run the same load, so channel words that a command wrote are replaced by the stored or the
 * nominal ones, while the temperature is kept.
 */
#include "emulator/tFPGARegisters.h"

#include <cmath>

namespace nKVEMU100 {
namespace {

using nKVRTL100::tFieldBlock;

enum tCommand : uint32_t {
  kWriteGain = 256,
  kWriteOffset,
  kReadGain,
  kReadOffset,
  kWriteCalDAC = 264,
  kEndSession = 266,
  kPrepareCalibration,
  kReadTemperatureA,
  kReadTemperatureB,
};

constexpr uint32_t kHighestCalDACCode = 1023;
constexpr double kCountsPerDegree = 8.0;

void writeWord(std::vector<uint32_t>& words, tExchange& exchange, tStatus2& status) {
  const auto [channel, word] = exchange.read<uint32_t, uint32_t>(status);
  // A channel out of range leaves its error in status, which makes accept() false, so the index
  // below is used only after it has passed.
  require(channel < words.size(), kStatusBoardRefusedRequest, status);
  if (exchange.accept(0, status)) words[channel] = word;
}

void readWord(const std::vector<uint32_t>& words, tExchange& exchange, tStatus2& status) {
  const auto [channel] = exchange.read<uint32_t>(status);
  if (require(channel < words.size(), kStatusBoardRefusedRequest, status)) {
    exchange.reply(tFieldBlock(words[channel]), status);
  }
}

}  // namespace

tFPGARegisters::tFPGARegisters(tBoard& board) : model_(board.model()), eeprom_(board.part<tEEPROM>()) {
  loadFromEEPROM();
}

void tFPGARegisters::loadFromEEPROM() {
  gainWords.assign(model_.aiChannelCount, kUnityGainWord);
  offsetWords.assign(model_.aiChannelCount, 0);
  preparedForCalibration = false;
  if (model_.family == tFamily::k832x) {
    for (uint32_t channel = 0; channel < model_.aiChannelCount; ++channel) {
      gainWords[channel] = eeprom_.stored<uint32_t>(n832x::kArea0.gains + 4 * channel);
      offsetWords[channel] = eeprom_.stored<uint32_t>(n832x::kArea0.dcOffsets + 4 * channel);
    }
  } else if (eeprom_.layout() != tEEPROMLayout::kNone) {
    // 1023 has its ten low bits set, so the mask brings any stored word into range: 1029 becomes
    // 5.
    calDACCode = eeprom_.stored<uint32_t>(kArea0Base + kCalDACCodeOffset) & kHighestCalDACCode;
  }
}

void tFPGARegisters::serve(tExchange& exchange, tStatus2& status) {
  switch (exchange.code()) {
    case kWriteGain: return writeWord(gainWords, exchange, status);
    case kWriteOffset: return writeWord(offsetWords, exchange, status);
    case kReadGain: return readWord(gainWords, exchange, status);
    case kReadOffset: return readWord(offsetWords, exchange, status);
    default:
      // The call below goes on after this error, but has no effect: accept() refuses when status
      // already holds one.
      require(model_.family != tFamily::k832x, kStatusBoardRefusedRequest, status);
      return serveCalibration(exchange, status);
  }
}

void tFPGARegisters::serveCalibration(tExchange& exchange, tStatus2& status) {
  switch (exchange.code()) {
    case kWriteCalDAC: {
      const auto [code] = exchange.read<uint32_t>(status);
      require(code <= kHighestCalDACCode, kStatusBoardRefusedRequest, status);
      if (exchange.accept(0, status)) calDACCode = code;
      return;
    }
    case kEndSession:
    case kPrepareCalibration:
      if (exchange.accept(0, status)) preparedForCalibration = exchange.code() == kPrepareCalibration;
      return;
    case kReadTemperatureA:
    case kReadTemperatureB: {
      // The sum is split so that the two halves add up to it even when it is odd: 31.625 degrees
      // give 253 counts, 126 for A and 127 for B.
      const auto counts = std::llround(temperature * kCountsPerDegree);
      const auto half = exchange.code() == kReadTemperatureA ? counts / 2 : counts - counts / 2;
      exchange.reply(tFieldBlock(static_cast<int16_t>(half)), status);
      return;
    }
    default: raise(status, kStatusBoardRefusedRequest);
  }
}

}  // namespace nKVEMU100
