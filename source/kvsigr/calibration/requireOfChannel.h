#pragma once

#include "kvsigr/support/statusDescriptions.h"

namespace nKVSIGR100 {

// Like require, with the channel's number as the one report item.
inline bool requireOfChannel(bool condition, int32_t code, int32_t tag, uint32_t channel, tStatus2& status,
                             const tRaiseSite& site = {}) {
  if (!condition) raise(status, code, tGenericStatusDescription().addU32Item(tag, channel), site);
  return status.isNotFatal();
}

}  // namespace nKVSIGR100
