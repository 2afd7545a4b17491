#pragma once

#include "kvcore.h"
#include "kvoslu/deviceTree.h"

namespace nKVSIGR100 {

// Finds the first acquisition or user device with this identifier; without one, `node` is null and the status takes
// kStatusWarningDeviceNodeNotFound. The node is the tree's: hold up removals from before the search until its last use.
void findDeviceTreeNodeByID(const tDevNodeID& id, const iDevNode*& node, tStatus2& status);

}  // namespace nKVSIGR100
