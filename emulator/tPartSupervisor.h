#pragma once

#include "emulator/tEmulatedSupervisor.h"

namespace nKVEMU100 {

// Hands a primitive's own commands to a part of the board. Boards of other families lack the primitive, and refuse.
template <class Part, tFamily... families>
class tPartSupervisor final : public tEmulatedSupervisor {
  static constexpr uint32_t kFirstCommand = 256;

  void serve(tExchange& exchange, tStatus2& status) override {
    if (!require(((board().getFamily() == families) || ...), kStatusBoardRefusedRequest, status)) return;
    if (exchange.code() < kFirstCommand) return tEmulatedSupervisor::serve(exchange, status);
    board().template part<Part>().serve(exchange, status);
  }
};

}  // namespace nKVEMU100
