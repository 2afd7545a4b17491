#pragma once

#include "kvobmu/tGUID.h"

namespace nKVOBM100 {

// A GUID that no earlier call in the process has given. Any thread may ask.
tGUID generateGUID();

}  // namespace nKVOBM100
