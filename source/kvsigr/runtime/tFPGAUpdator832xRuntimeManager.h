#pragma once

#include "kvsigr/runtime/tFPGAUpdatorRuntimeManager.h"
#include "kvsigr/settings/tFPGAUpdator8322Settings.h"

namespace nKVSIGR100 {

// The registers of an 832x board. Unity gain is 2^23, and an offset word is signed.
class tFPGAUpdator832xRuntimeManager final : public tFPGAUpdatorRuntimeManager {
 public:
  tFPGAUpdator832xRuntimeManager(std::string_view hostName, const tGUID& device, tStatus2& status)
      : tFPGAUpdatorRuntimeManager(tPrimitiveRuntime::kindOf<tFPGAUpdator8322Settings>(kPrimitiveFPGAUpdator832x),
                                   hostName, device, status) {}
};

}  // namespace nKVSIGR100
