#pragma once

#include <string>

#include "kvcore.h"

namespace nKVRTL100 {

// The values of a record in the order of its stream, separated by spaces: numbers in decimal with all their digits,
// texts in double quotes, a vector as its count and its elements.
std::string describeValues(const nKVOBM100::iExternalizable& record, tStatus2& status);

}  // namespace nKVRTL100
