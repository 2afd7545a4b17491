#include "emulator/tDriver.h"

namespace nKVEMU100 {
namespace {

using nKVRTL100::tFieldBlock;

enum tControl : uint32_t {
  kInitStepB = 1,
  kInitStepA = 3,
  kClientOpB = 5,
  kLegacyOpB = 6,
  kLegacyOpA = 7,
  kClientOpA = 8,
  kCalibrationBegin = 9,
  kCalibrationEnd = 10,
  kGetProductID = 12,
  kCalibrationRelease = 13,
  kTEDSReadMemory = 14,
  kTEDSWriteMemory = 15,
  kTEDSReadIDBlock = 16,
  kTEDSReadBlock = 17,
  kTEDSWriteBlock = 18,
  kTEDSReadStatus = 19,
  kTEDSSelectChannel = 20,
  kTEDSReleaseChannel = 21,
  kGetSimulated = 22,
  kDownloadFPGA = 24,
  kConfluxMessage = 28,
  kGetRateOption = 29,
};

constexpr int32_t kUSBImageFormat = 1;

// The bytes that the request's count and address select.
std::span<uint8_t> addressedMemory(tTEDSSensor& sensor, tExchange& exchange, tStatus2& status) {
  const auto [count, address] = exchange.read<uint32_t, uint32_t>(status);
  if (!require(uint64_t{address} + count <= sensor.memory.size(), kStatusBoardRefusedRequest, status)) return {};
  return std::span(sensor.memory).subspan(address, count);
}

// Fills `target` from the request, in which `spareBytes` follow.
void store(std::span<uint8_t> target, size_t spareBytes, tExchange& exchange, tStatus2& status) {
  const auto data = exchange.input().readBytes(target.size(), status);
  exchange.input().readBytes(spareBytes, status);
  if (exchange.accept(0, status)) std::ranges::copy(data, target.begin());
}

// No message means anything here: the reply is the payload, cut or filled with zeros to the length asked for.
void echoConfluxMessage(tExchange& exchange, tStatus2& status) {
  exchange.read<uint8_t, uint16_t, uint16_t, uint16_t>(status);
  const auto [payloadLength, replyLength] = exchange.read<uint16_t, uint16_t>(status);
  const auto payload = exchange.input().readBytes(payloadLength, status);
  tBytes reply(payload.begin(), payload.end());
  // A sender without a buffer names a length but passes no block.
  reply.resize(exchange.output().remaining() == 0 ? 0 : replyLength);
  exchange.reply(reply, status);
}

}  // namespace

tDriver::tDriver(tBoard& board) : model_(board.model()) {
  for (uint32_t channel = 0; channel < model_.aiChannelCount; ++channel) {
    sensors.push_back({.idBlock = {0x14, static_cast<uint8_t>(channel), 0, 0, 0, 0, 0, 0xA5}});
  }
}

void tDriver::serve(tExchange& exchange, tStatus2& status) {
  switch (exchange.code()) {
    case kInitStepA:
    case kInitStepB:
    case kClientOpA:
    case kClientOpB:
    case kLegacyOpA:
    case kLegacyOpB: exchange.accept(0, status); break;
    case kGetProductID: exchange.reply(tFieldBlock(model_.productID), status); break;
    case kGetSimulated: exchange.reply(tFieldBlock(simulatedFlag), status); break;
    case kGetRateOption: exchange.reply(tFieldBlock(rateOption), status); break;
    case kCalibrationBegin: return beginCalibration(exchange, status);
    case kCalibrationEnd: return endCalibration(exchange, status);
    case kCalibrationRelease:
      if (exchange.accept(0, status)) openCalibrationTokens.clear();
      break;
    case kTEDSReadMemory:
    case kTEDSWriteMemory:
    case kTEDSReadIDBlock:
    case kTEDSReadBlock:
    case kTEDSWriteBlock:
    case kTEDSReadStatus:
    case kTEDSSelectChannel:
    case kTEDSReleaseChannel: return serveTEDS(exchange, status);
    case kDownloadFPGA: return downloadFPGA(exchange, status);
    case kConfluxMessage: return echoConfluxMessage(exchange, status);
    default: raise(status, kStatusBoardRefusedRequest);
  }
}

void tDriver::powerCycle() {
  fpgaImage.reset();
  selectedTEDSChannels.clear();
  openCalibrationTokens.clear();
}

void tDriver::beginCalibration(tExchange& exchange, tStatus2& status) {
  if (exchange.reply(tFieldBlock(nextCalibrationToken_), status)) openCalibrationTokens.insert(nextCalibrationToken_++);
}

void tDriver::endCalibration(tExchange& exchange, tStatus2& status) {
  const auto [token] = exchange.read<uint32_t>(status);
  if (exchange.accept(0, status)) require(openCalibrationTokens.erase(token) != 0, kStatusBoardRefusedRequest, status);
}

void tDriver::serveTEDS(tExchange& exchange, tStatus2& status) {
  const auto [channel] = exchange.read<uint32_t>(status);
  if (!require(channel < sensors.size(), kStatusBoardRefusedRequest, status)) return;
  tTEDSSensor& sensor = sensors[channel];
  switch (exchange.code()) {
    case kTEDSReadMemory: exchange.reply(addressedMemory(sensor, exchange, status), status); break;
    case kTEDSWriteMemory: return store(addressedMemory(sensor, exchange, status), 0, exchange, status);
    case kTEDSReadIDBlock: exchange.reply(sensor.idBlock, status); break;
    case kTEDSReadBlock: exchange.reply(sensor.block, status); break;
    case kTEDSWriteBlock: return store(sensor.block, sizeof(uint32_t), exchange, status);
    case kTEDSReadStatus: exchange.reply(tFieldBlock(sensor.statusWord), status); break;
    case kTEDSSelectChannel:
      if (exchange.accept(0, status)) selectedTEDSChannels.insert(channel);
      break;
    default:
      if (exchange.accept(0, status)) releaseTEDSChannel(channel, status);
  }
}

void tDriver::releaseTEDSChannel(uint32_t channel, tStatus2& status) {
  require(!selectedTEDSChannels.extract(channel).empty(), kStatusBoardRefusedRequest, status);
}

void tDriver::downloadFPGA(tExchange& exchange, tStatus2& status) {
  if (model_.family == tFamily::k830x || model_.family == tFamily::k830xLoader) {
    const auto [format, size] = exchange.read<int32_t, uint32_t>(status);
    require(format == kUSBImageFormat && size == exchange.input().remaining(), kStatusBoardRefusedRequest, status);
  }
  const auto image = exchange.input().readBytes(exchange.input().remaining(), status);
  if (exchange.accept(0, status)) fpgaImage.emplace(image.begin(), image.end());
}

}  // namespace nKVEMU100
