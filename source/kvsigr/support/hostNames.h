#pragma once

#include "kvcore.h"

namespace nKVSIGR100 {

// Whether a driver's host is this machine: no name, an empty one, "localhost" or "127.0.0.1", compared exactly.
// False when the status holds an error. Raises nothing.
bool isHostLocal(const char* hostName, const tStatus2& status);
bool isHostLocalW(std::u16string_view hostName, const tStatus2& status);

}  // namespace nKVSIGR100
