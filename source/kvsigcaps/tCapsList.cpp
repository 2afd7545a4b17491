#include "kvsigcaps/tCapsList.h"

namespace nKVSIGR100 {

const tDeviceCaps* getCapsByProductID(uint32_t productID, tStatus2& status) {
  if (status.isFatal()) return nullptr;
  for (const tDeviceCaps& caps : getCapsList()) {
    if (caps.productID == productID) return &caps;
  }
  raise(status, kStatusUnknownProductID);
  return nullptr;
}

}  // namespace nKVSIGR100
