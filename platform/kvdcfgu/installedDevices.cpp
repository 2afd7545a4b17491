#include "kvdcfgu/installedDevices.h"

#include <mutex>
#include <vector>

#include "kvdcfgu/propertyStorage.h"
#include "kvoslu/deviceTree.h"

namespace nKVDCFG100 {
namespace {

constexpr uint32_t kDeviceGUIDPrefix = 0x4B564456;  // "KVDV"

std::mutex devicesMutex;
std::vector<tInstalledDevice> devices;
uint32_t installations = 0;

using tTreeNodes = std::map<nKVOBM100::tGUIDWords, tDeviceTreeNode>;

tTreeNodes& treeNodes() {
  iDeviceTree::getDeviceTree();  // made first, so that it outlives the nodes
  static tTreeNodes nodes;
  return nodes;
}

auto hasGUID(const tGUID& guid) {
  return [&guid](const tInstalledDevice& device) { return device.guid.words() == guid.words(); };
}

auto hasName(std::u16string_view name) {
  return [name](const tInstalledDevice& device) { return compareNoCase(device.name, name) == 0; };
}

template <class Predicate>
std::optional<tInstalledDevice> copyOfDevice(Predicate predicate) {
  const std::lock_guard lock(devicesMutex);
  const auto found = std::ranges::find_if(devices, predicate);
  return found == devices.end() ? std::nullopt : std::optional(*found);
}

// The '/' separates a device from its channel or terminal.
bool isWellFormed(std::string_view name) {
  return !name.empty() && std::ranges::none_of(name, [](uint8_t c) { return c == '/' || c > 0x7F; });
}

}  // namespace

tGUID installDevice(std::string_view name, uint32_t productID, tStatus2& status) {
  const std::u16string wideName(name.begin(), name.end());
  const std::lock_guard lock(devicesMutex);
  const bool usable = isWellFormed(name) && std::ranges::none_of(devices, hasName(wideName));
  if (!require(usable, kStatusDeviceNameUnusable, status)) return {};
  const tGUID guid({kDeviceGUIDPrefix, productID, 0, ++installations});
  devices.push_back({guid, wideName, {{kStoragePropertyProductID, productID}, {kStoragePropertySimulated, 0}}});
  treeNodes().try_emplace(guid.words(), guid.words(), productID);
  return guid;
}

void removeDevice(const tGUID& device) {
  // The node leaves the tree after the lock is released, because it waits for the tree's observers.
  tTreeNodes::node_type node;
  const std::lock_guard lock(devicesMutex);
  std::erase_if(devices, hasGUID(device));
  node = treeNodes().extract(device.words());
}

void setStorageProperty(const tGUID& device, uint32_t propertyID, uint32_t value) {
  const std::lock_guard lock(devicesMutex);
  const auto found = std::ranges::find_if(devices, hasGUID(device));
  if (found != devices.end()) found->properties[propertyID] = value;
}

std::optional<tInstalledDevice> findInstalledDevice(const tGUID& device) { return copyOfDevice(hasGUID(device)); }

std::optional<tInstalledDevice> findInstalledDevice(std::u16string_view name) { return copyOfDevice(hasName(name)); }

}  // namespace nKVDCFG100
