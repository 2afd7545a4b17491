#pragma once

#include <cstdint>
#include <span>

#include "kvcore.h"
#include "kvoslu/tStatusAdapter.h"
#include "kvsigcaps/tDeviceCaps.h"

namespace nKVSIGR100 {

using tCapsList = std::span<const tDeviceCaps>;

// The records of all product identities. They are constant, so any thread may use them and the lookups below.
tCapsList getCapsList();

// Null when the status is fatal, or with kStatusUnknownProductID when no record has this id.
const tDeviceCaps* getCapsByProductID(uint32_t productID, tStatusAdapter status);

// Reads the device's product id from the platform's device tree and looks it up. A device that is not in the tree gives
// null with only the warning kStatusWarningDeviceNodeNotFound: test the pointer, not just the status.
const tDeviceCaps* getCapsForDevice(const tGUID& device, tStatusAdapter status);

}  // namespace nKVSIGR100
