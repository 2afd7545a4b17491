#pragma once

#include "kvsigr/runtime/tPrimitiveRuntime.h"

namespace nKVSIGR100 {

// The gain and offset registers that a board's FPGA applies to each analog input. A closed manager raises
// kStatusRuntimeNotOpen, and a read that fails gives 0. One thread at a time.
class tFPGAUpdatorRuntimeManager {
 public:
  // See tPrimitiveRuntime.
  void openRuntime(tStatus2& status) { runtime_.open(status); }
  void closeRuntime(tStatus2& status) { runtime_.close(status); }

  void writeAIGainWord(uint32_t channel, uint32_t word, tStatus2& status);
  void writeAIOffsetWord(uint32_t channel, uint32_t word, tStatus2& status);
  uint32_t readAIGainWord(uint32_t channel, tStatus2& status);
  uint32_t readAIOffsetWord(uint32_t channel, tStatus2& status);

 protected:
  tFPGAUpdatorRuntimeManager(const tPrimitiveRuntime::tKind& kind, std::string_view hostName, const tGUID& device,
                             tStatus2& status)
      : runtime_(kind, hostName, device, status) {}
  ~tFPGAUpdatorRuntimeManager() = default;

  tPrimitiveRuntime runtime_;
};

}  // namespace nKVSIGR100
