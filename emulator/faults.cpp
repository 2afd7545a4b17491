#include "emulator/faults.h"

namespace nKVEMU100 {
namespace {

constexpr uint32_t kReadOverload = 258;
constexpr uint32_t kReadOpenCurrentLoop = 264;
constexpr uint32_t kReadOvercurrent = 265;

std::optional<uint32_t> maskFor(uint32_t code, tBoard& board) {
  const tFaults& faults = board.part<tFaults>();
  if (code == kReadOverload) return faults.overload;
  if (board.getFamily() == tFamily::k832x) return std::nullopt;
  if (code == kReadOpenCurrentLoop) return faults.openCurrentLoop;
  if (code == kReadOvercurrent) return faults.overcurrent;
  return std::nullopt;
}

}  // namespace

void tFaultSupervisor::serve(tExchange& exchange, tStatus2& status) {
  const auto mask = maskFor(exchange.code(), board());
  if (!mask) return tEmulatedSupervisor::serve(exchange, status);
  exchange.read<uint32_t>(status);  // a word without meaning
  exchange.reply(nKVRTL100::tFieldBlock(*mask), status);
}

}  // namespace nKVEMU100
