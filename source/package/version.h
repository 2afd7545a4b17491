#pragma once

#include "kvoslu/tHBVersion.h"
#include "kvsigr/api.h"

namespace nKVSIGR100 {

// Neither reads nor writes the status.
KVSIGR_API tHBVersion getCurrentVersion(int32_t& status);
KVSIGR_API tHBVersion getOldestCompatibleVersion(int32_t& status);

// Checks that the wanted range meets the installed one, and traces a failure. The component's name may be null.
KVSIGR_API void compareVersion(const tHBVersion& newestWanted, const tHBVersion& oldestWanted, int32_t& status,
                               const char* componentName);

}  // namespace nKVSIGR100
