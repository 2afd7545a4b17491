#pragma once

#include "kvsigcaps/tCapsList.h"
#include "kvsigr/support/driverControls.h"

namespace nKVSIGR100 {

// Asks the driver for the product id and looks it up. Null exactly when the status ends with an error.
inline const tDeviceCaps* readDeviceCaps(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) {
  return getCapsByProductID(readProductID(proxy, status), status);
}

}  // namespace nKVSIGR100
