#include "emulator/supervisors/controllers.h"

#include "emulator/analog/tConverters.h"

namespace nKVEMU100 {

void tEngines::powerCycle() {
  input = output = nullptr;
  offered_.clear();
}

void tEngines::offerOutput(std::span<const int32_t> aggregate, tStatus2& status) {
  offered_.assign(aggregate.begin(), aggregate.end());
  generateOffered(status);
}

void tEngines::generateOffered(tStatus2& status) {
  if (output && !offered_.empty()) convertersOf(board_).generate(std::exchange(offered_, {}), status);
}

void tControllerSupervisor::serve(tExchange& exchange, tStatus2& status) {
  using namespace nKVRTL100;
  tEmulatedSupervisor::serve(exchange, status);
  if (status.isFatal()) return;
  if (exchange.code() == kPrimitiveControlStop || exchange.code() == kPrimitiveControlUncommit) letGo();
  if (exchange.code() != kPrimitiveControlStart) return;
  auto& engines = board().part<tEngines>();
  engines.*engine_ = this;
  engines.generateOffered(status);
  if (status.isFatal()) letGo();
}

void tControllerSupervisor::letGo() {
  auto& starter = board().part<tEngines>().*engine_;
  if (starter == this) starter = nullptr;
}

}  // namespace nKVEMU100
