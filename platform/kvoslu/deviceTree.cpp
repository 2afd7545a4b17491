#include "kvoslu/deviceTree.h"

#include <mutex>
#include <vector>

namespace {

// Nodes and observers have a lock each, because a lookup lists the nodes while a removal waits in its observer.
class tDeviceTree final : public iDeviceTree {
 public:
  tVector<const iDevNode*> getNodeList(const tQuery& query, int32_t& status) const override {
    if (query != kAllNodes) raise(status, kStatusNotImplemented);
    if (status < 0) return {};
    const std::scoped_lock lock(nodesMutex_);
    tVector<const iDevNode*> list(nodes_);
    if (list.allocationFailed()) raise(status, kStatusOutOfMemory);
    return list;
  }

  bool registerObserver(const tRegistration& registration, iDevObserverDeviceRemoved& observer) override {
    if (registration != kRemovalOfAnyDevice) return false;
    const std::scoped_lock lock(observersMutex_);
    observers_.push_back(&observer);
    return true;
  }

  void unregisterObserver(iDevObserverDeviceRemoved& observer) override {
    const std::scoped_lock lock(observersMutex_);
    std::erase(observers_, &observer);
  }

  void addNode(const iDevNode* node) override {
    const std::scoped_lock lock(nodesMutex_);
    nodes_.push_back(node);
  }

  void removeNode(const iDevNode* node) override {
    if (!unlink(node)) return;
    const std::scoped_lock lock(observersMutex_);
    for (iDevObserverDeviceRemoved* observer : observers_) observer->deviceRemoved(node);
  }

 private:
  bool unlink(const iDevNode* node) {
    const std::scoped_lock lock(nodesMutex_);
    return std::erase(nodes_, node) != 0;
  }

  mutable std::mutex nodesMutex_;
  std::vector<const iDevNode*> nodes_;
  std::mutex observersMutex_;
  std::vector<iDevObserverDeviceRemoved*> observers_;
};

}  // namespace

iDeviceTree& iDeviceTree::getDeviceTree() {
  static tDeviceTree tree;
  return tree;
}

tDeviceTreeNode::tDeviceTreeNode(const tDevNodeID& id, uint32_t productID, tDevNodeKind kind)
    : id_(id), productID_(productID), kind_(kind) {
  iDeviceTree::getDeviceTree().addNode(this);
}

tDeviceTreeNode::~tDeviceTreeNode() { iDeviceTree::getDeviceTree().removeNode(this); }

std::optional<tDevNodeID> tDeviceTreeNode::getProperty(uint32_t property) const {
  return property == kDevNodePropertyID ? std::optional(id_) : std::nullopt;
}

uint32_t tDeviceTreeNode::getU32Attribute(uint32_t attribute, int32_t& status) const {
  if (attribute != kDevNodeAttributeProductID) raise(status, kStatusPropertyNotFound);
  return status < 0 ? 0 : productID_;
}
