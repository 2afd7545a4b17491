#include "kvsigcaps/tCapsList.h"

#include <optional>

#include "kvsigcaps/tOslDeviceTreeLockHelper.h"
#include "kvsigr/support/deviceTreeSearch.h"

namespace nKVSIGR100 {
namespace {

std::optional<uint32_t> readProductID(const tGUID& device, tStatus2& status) {
  const nKVQUOKKA_1_0::tOslDeviceTreeLockHelper holdUpRemovals;
  const iDevNode* node = nullptr;
  findDeviceTreeNodeByID(device.words(), node, status);
  if (node == nullptr) return std::nullopt;
  return node->getU32Attribute(kDevNodeAttributeProductID, status.code());
}

}  // namespace

const tDeviceCaps* getCapsByProductID(uint32_t productID, tStatusAdapter status) {
  if (status.isFatal()) return nullptr;
  for (const tDeviceCaps& caps : getCapsList()) {
    if (caps.productID == productID) return &caps;
  }
  raise(status, kStatusUnknownProductID);
  return nullptr;
}

const tDeviceCaps* getCapsForDevice(const tGUID& device, tStatusAdapter status) {
  if (status.isFatal()) return nullptr;
  tStatus2 treeStatus;
  const std::optional<uint32_t> productID = readProductID(device, treeStatus);
  mergeStatusIntoAdapter(status, treeStatus);
  return productID ? getCapsByProductID(*productID, status) : nullptr;
}

}  // namespace nKVSIGR100
