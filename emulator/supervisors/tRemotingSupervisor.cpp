#include "emulator/supervisors/tRemotingSupervisor.h"

#include "kvsigr/settings/tRemotingCalibrationManagerSettings.h"

namespace nKVEMU100 {
namespace {

using nKVRTL100::tFieldBlock;
using tManager = nKVTRM110::iCalibrationManager;

constexpr std::pair<tFamily, std::string_view> kManagerClasses[] = {
    {tFamily::k831x, "nKVSIGR100::tCalibrationManager831x"}, {tFamily::k832x, "nKVSIGR100::tCalibrationManager832x"}};

uint32_t highHalf(uint64_t value) { return static_cast<uint32_t>(value >> 32); }
uint32_t lowHalf(uint64_t value) { return static_cast<uint32_t>(value); }

void serveDate(tManager& manager, tExchange& exchange, tStatus2& status) {
  const auto [kind] = exchange.read<uint32_t>(status);
  const auto [fraction, signedSeconds] = manager.getCalibrationDate(kind, status);
  const auto seconds = static_cast<uint64_t>(signedSeconds);
  exchange.reply(tFieldBlock(highHalf(seconds), lowHalf(seconds), highHalf(fraction), lowHalf(fraction)), status);
}

void serveTemperature(tManager& manager, tExchange& exchange, tStatus2& status) {
  const auto [kind] = exchange.read<uint32_t>(status);
  exchange.reply(tFieldBlock(manager.getCalibrationTemperature(kind, status)), status);
}

// The reply has room for the count, the longest text and four bytes more; what the text leaves over is 0.
void serveUserString(tManager& manager, tExchange& exchange, tStatus2& status) {
  const uint64_t maxLength = manager.getUserStringMaxLength(status);
  nKVRTL100::tFixedSizeControlParameterBlock reply(2 * maxLength + 8, status);
  reply.writeWString(manager.getUserString(status), status);
  exchange.reply(reply, status);
}

void serveNewUserString(tManager& manager, tExchange& exchange, tStatus2& status) {
  const tWString text = exchange.input().readWString(status);
  if (!exchange.accept(0, status)) return;
  manager.setUserString(nKVTRM100::tCodeUnits(std::span(text.data(), text.size())), status);
}

void serveSelfCalibration(tManager& manager, tExchange& exchange, tStatus2& status) {
  if (exchange.accept(0, status)) manager.selfCalibrate(status);
}

template <auto getter>
void serveNumber(tManager& manager, tExchange& exchange, tStatus2& status) {
  exchange.reply(tFieldBlock<uint32_t>((manager.*getter)(status)), status);
}

struct tCommand {
  uint32_t code;
  void (*serve)(tManager& manager, tExchange& exchange, tStatus2& status);
};

constexpr tCommand kCommands[] = {
    {502, serveDate},
    {503, serveTemperature},
    {505, serveUserString},
    {506, serveNumber<&tManager::getUserStringMaxLength>},
    {507, serveNumber<&tManager::isSelfCalibrationSupported>},
    {508, serveSelfCalibration},
    {509, serveNumber<&tManager::getCalibrationInterval>},
    {512, serveNewUserString},
};

}  // namespace

void tRemotingSupervisor::serve(tExchange& exchange, tStatus2& status) {
  const tCommand* command = std::ranges::find(kCommands, exchange.code(), &tCommand::code);
  if (command == std::end(kCommands)) return tEmulatedSupervisor::serve(exchange, status);
  const auto manager = createLocalManager(status);
  if (status.isNotFatal()) command->serve(*manager, exchange, status);
}

tInstance<tManager> tRemotingSupervisor::createLocalManager(tStatus2& status) const {
  const auto* record = settingsAs<nKVSIGR100::tRemotingCalibrationManagerSettings>(status);
  if (!record) return nullptr;
  const std::string_view className = record->calibrationManagerClassName;
  const bool fitsBoard = record->productID == board().model().productID &&
                         std::ranges::count(kManagerClasses, std::pair(board().getFamily(), className)) != 0;
  if (!require(fitsBoard, kStatusBoardRefusedRequest, status)) return nullptr;

  auto manager = newInstanceAs<tManager>(className, status);
  if (manager) manager->initialize(nKVRTL120::tDriverProxy(board().guid(), status), status);
  return manager;
}

}  // namespace nKVEMU100
