#include "kvsigr/support/deviceTreeSearch.h"

namespace nKVSIGR100 {
namespace {

bool isDevice(tDevNodeKind kind) {
  return kind == tDevNodeKind::kAcquisitionBoard || kind == tDevNodeKind::kAcquisitionUSB ||
         kind == tDevNodeKind::kUser;
}

}  // namespace

void findDeviceTreeNodeByID(const tDevNodeID& id, const iDevNode*& node, tStatus2& status) {
  node = nullptr;
  if (status.isFatal()) return;
  for (const iDevNode* candidate : iDeviceTree::getDeviceTree().getNodeList(iDeviceTree::kAllNodes, status.code())) {
    // A node that cannot be read is passed over, so that it does not hide the devices behind it.
    if (candidate && isDevice(candidate->getKind()) && candidate->getProperty(kDevNodePropertyID) == id) {
      node = candidate;
      return;
    }
  }
  raise(status, kStatusWarningDeviceNodeNotFound);
}

}  // namespace nKVSIGR100
