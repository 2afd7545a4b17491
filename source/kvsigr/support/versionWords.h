#pragma once

#include "kvoslu/tHBVersion.h"

namespace nKVSIGR100 {

inline constexpr tHBVersion kCurrentVersion{0x1260C000};
inline constexpr tHBVersion kOldestCompatibleVersion{0x02204014};

}  // namespace nKVSIGR100
