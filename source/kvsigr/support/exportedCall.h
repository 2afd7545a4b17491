#pragma once

#include <type_traits>

#include "kvcore.h"

namespace nKVSIGR100 {

// The body of an exported C function that reports through a status pointer, which may be null.
// `body(tStatus2&)` starts with the caller's code and is skipped when that is an error, which gives a zero or null
// result. The final code is written back after the body's own objects have been destroyed.
//   return runExportedCall(status, [&](tStatus2& local) { return readWord(device, address, local); });
template <class Body>
auto runExportedCall(int32_t* callerCode, Body&& body, const tRaiseSite& site = {}) {
  tStatus2 status;
  if (callerCode) raise(status, *callerCode, site);
  const tScopeExit writeBack([&] {
    if (callerCode) *callerCode = status.getCode();
  });
  using tResult = std::invoke_result_t<Body, tStatus2&>;
  return status.isFatal() ? tResult() : body(status);
}

}  // namespace nKVSIGR100
