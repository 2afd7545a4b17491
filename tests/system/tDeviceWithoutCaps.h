#pragma once

#include "kvdcfgu/installedDevices.h"
#include "kvoslu/deviceTree.h"
#include "tests/support/status.h"

// A configured device of a product that the library does not know. An absent one is not in the device tree either.
class tDeviceWithoutCaps {
 public:
  enum tPresence { kPresent, kAbsent };

  tDeviceWithoutCaps(std::string_view name, tPresence presence) {
    tStatus2 status;
    guid_ = nKVDCFG100::installDevice(name, 0x1234, status);
    iDeviceTree& tree = iDeviceTree::getDeviceTree();
    if (presence == kAbsent) tree.removeNode(tree.getNodeList(iDeviceTree::kAllNodes, status.code()).back());
    EXPECT_OK(status);
  }
  ~tDeviceWithoutCaps() { nKVDCFG100::removeDevice(guid_); }
  tDeviceWithoutCaps(const tDeviceWithoutCaps&) = delete;
  tDeviceWithoutCaps& operator=(const tDeviceWithoutCaps&) = delete;

 private:
  tGUID guid_;
};
