#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "kvoslu/tVector.h"

// The 16 bytes of a device's GUID in memory order.
using tDevNodeID = std::array<uint32_t, 4>;

enum class tDevNodeKind : uint32_t { kBus, kAcquisitionBoard, kAcquisitionUSB, kUser };

inline constexpr uint32_t kDevNodePropertyID = 0x4944;  // "ID"
inline constexpr uint32_t kDevNodeAttributeProductID = 2;

class iDevNode {
 public:
  virtual ~iDevNode() = default;
  virtual tDevNodeKind getKind() const = 0;
  // Empty when the node has no such property.
  virtual std::optional<tDevNodeID> getProperty(uint32_t property) const = 0;
  // 0 while the status holds an error, or with kStatusPropertyNotFound.
  virtual uint32_t getU32Attribute(uint32_t attribute, int32_t& status) const = 0;
};

class iDevObserverDeviceRemoved {
 public:
  virtual ~iDevObserverDeviceRemoved() = default;
  // Runs on the removing thread. The node has left the tree, and lives until every observer has returned. An observer
  // must not register, unregister or remove a node from here.
  virtual void deviceRemoved(const iDevNode* node) = 0;
};

// The devices of this host. Any thread may use the tree. It owns no node: a listed node is safe to read only for as
// long as an observer, registered before the list was taken, would hold up its removal.
class iDeviceTree {
 public:
  // The stand-in knows one query and one registration.
  using tQuery = std::array<int32_t, 3>;
  using tRegistration = std::array<int32_t, 4>;
  static constexpr tQuery kAllNodes = {4, 0, 0};
  static constexpr tRegistration kRemovalOfAnyDevice = {1, 1, 0, -1};

  static iDeviceTree& getDeviceTree();

  // In the order of their arrival. Empty while the status holds an error, or with kStatusOutOfMemory.
  virtual tVector<const iDevNode*> getNodeList(const tQuery& query, int32_t& status) const = 0;

  // Answers whether the observer is now registered.
  virtual bool registerObserver(const tRegistration& registration, iDevObserverDeviceRemoved& observer) = 0;
  // Waits for a notification in progress, so the caller must not hold what its observer waits for.
  virtual void unregisterObserver(iDevObserverDeviceRemoved& observer) = 0;

  // For whoever plugs devices in. removeNode returns once every observer has.
  virtual void addNode(const iDevNode* node) = 0;
  virtual void removeNode(const iDevNode* node) = 0;

 protected:
  ~iDeviceTree() = default;
};

// A device that is in the tree while this object lives.
class tDeviceTreeNode final : public iDevNode {
 public:
  tDeviceTreeNode(const tDevNodeID& id, uint32_t productID, tDevNodeKind kind = tDevNodeKind::kAcquisitionBoard);
  ~tDeviceTreeNode() override;
  tDeviceTreeNode(const tDeviceTreeNode&) = delete;
  tDeviceTreeNode& operator=(const tDeviceTreeNode&) = delete;

  tDevNodeKind getKind() const override { return kind_; }
  std::optional<tDevNodeID> getProperty(uint32_t property) const override;
  uint32_t getU32Attribute(uint32_t attribute, int32_t& status) const override;

 private:
  tDevNodeID id_;
  uint32_t productID_;
  tDevNodeKind kind_;
};
