/*
 * Checks how a device's GUID leads through the device tree to its capability record. Nodes join
 * the tree for the length of a test, getCapsForDevice asks the matching node for its product id,
 * and that id selects the record. A scripted node lets two tests act in the middle of that read,
 * one to make it fail and one to race it against a removal.
 */
#include <atomic>
#include <functional>
#include <thread>

#include "kvoslu/deviceTree.h"
#include "kvsigcaps/tCapsList.h"
#include "tests/support/status.h"

namespace nKVSIGR100 {
namespace {

constexpr tDevNodeID kDevice{1, 2, 3, 4};

// A device whose product id comes from the test.
class tScriptedNode final : public iDevNode {
 public:
  // The node is in the tree before readProductID is set, and calling an empty std::function
  // throws, so a test must assign it before the first lookup.
  tScriptedNode() { iDeviceTree::getDeviceTree().addNode(this); }
  ~tScriptedNode() override { iDeviceTree::getDeviceTree().removeNode(this); }

  tDevNodeKind getKind() const override { return tDevNodeKind::kAcquisitionUSB; }
  std::optional<tDevNodeID> getProperty(uint32_t /*property*/) const override { return kDevice; }
  uint32_t getU32Attribute(uint32_t /*attribute*/, int32_t& status) const override { return readProductID(status); }

  std::function<uint32_t(int32_t&)> readProductID;
};

TEST(CapsForDevice, FollowTheProductIDInTheDeviceTree) {
  const tDeviceTreeNode other({1, 2, 3, 5}, kProductPCI8322);
  const tDeviceTreeNode board(kDevice, kProductPXIe8347);
  const tDeviceTreeNode stranger({9, 9, 9, 9}, 0x1234);
  // A null modelName means no record. A warning on entry does not stop the lookup but an error
  // does, and the warning for a missing node does not replace an earlier one.
  const struct {
    tDevNodeID id;
    int32_t codeBefore;
    const char* modelName;
    int32_t codeAfter;
  } cases[] = {
      {kDevice, 0, "PXIe-8347", 0},
      {kDevice, kStatusWarningEndOfData, "PXIe-8347", kStatusWarningEndOfData},
      {kDevice, kStatusNullPointer, nullptr, kStatusNullPointer},
      {{9, 9, 9, 9}, 0, nullptr, kStatusUnknownProductID},
      {{7, 7, 7, 7}, 0, nullptr, kStatusWarningDeviceNodeNotFound},
      {{7, 7, 7, 7}, kStatusWarningEndOfData, nullptr, kStatusWarningEndOfData},
  };
  for (const auto& [id, codeBefore, modelName, codeAfter] : cases) {
    tStatus2 status;
    raise(status, codeBefore);
    const tDeviceCaps* caps = getCapsForDevice(tGUID(id), status);
    EXPECT_STREQ(caps ? caps->modelName : nullptr, modelName);
    EXPECT_STATUS(status, codeAfter);
  }
}

TEST(CapsForDevice, ReportWhyTheTreeCouldNotAnswer) {
  tScriptedNode node;
  // The failed read still returns a valid id, so a lookup that ignored the status would find a
  // record.
  node.readProductID = [](int32_t& status) {
    status = kStatusPropertyNotFound;
    return kProductUSB8301;
  };
  int32_t code = 0;
  EXPECT_EQ(getCapsForDevice(tGUID(kDevice), code), nullptr);
  EXPECT_EQ(code, kStatusPropertyNotFound);

  node.readProductID = [](int32_t&) { return kProductUSB8301; };
  sweepAllocationFailures([](tStatus2& status) {
    const tDeviceCaps* caps = getCapsForDevice(tGUID(kDevice), status);
    EXPECT_STATUS(status, caps ? 0 : kStatusOutOfMemory);
  });
}

bool treeIsEmpty() {
  int32_t code = 0;
  return iDeviceTree::getDeviceTree().getNodeList(iDeviceTree::kAllNodes, code).empty();
}

TEST(CapsForDevice, HoldUpARemovalUntilTheProductIDIsRead) {
  tScriptedNode node;
  std::atomic<bool> removed = false;
  std::thread remover;
  // Runs inside getCapsForDevice, while the node is in use. Once the list is empty the removal has
  // begun, yet removeNode must not return before this read ends, or its caller could destroy a
  // node that is still being called.
  node.readProductID = [&](int32_t&) {
    remover = std::thread([&] {
      iDeviceTree::getDeviceTree().removeNode(&node);
      removed = true;
    });
    while (!treeIsEmpty()) std::this_thread::yield();
    // The removal is under way; give it every chance to finish too early.
    for (int turn = 0; turn < 200 && !removed; ++turn) std::this_thread::yield();
    EXPECT_FALSE(removed);
    return kProductUSB8301;
  };

  tStatus2 status;
  EXPECT_NE(getCapsForDevice(tGUID(kDevice), status), nullptr);
  // Join before the locals go: the thread uses node and removed, and destroying a joinable
  // std::thread terminates the process.
  remover.join();
}

}  // namespace
}  // namespace nKVSIGR100
