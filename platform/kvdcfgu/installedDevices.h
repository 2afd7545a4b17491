#pragma once

#include <map>
#include <optional>
#include <string>

#include "kvcore.h"

// The store behind every tDHWConfiguration, as whoever installs devices sees it. Any thread may call these.
namespace nKVDCFG100 {

using tStorageProperties = std::map<uint32_t, uint32_t>;

struct tInstalledDevice {
  tGUID guid;
  std::u16string name;
  tStorageProperties properties;
};

// Enters a device into the configuration and the device tree, under a new GUID. A name that is empty, is taken (in any
// case), or holds a '/' or a byte beyond ASCII gives kStatusDeviceNameUnusable.
tGUID installDevice(std::string_view name, uint32_t productID, tStatus2& status);
void removeDevice(const tGUID& device);

// Seen by storage objects that are opened from now on.
void setStorageProperty(const tGUID& device, uint32_t propertyID, uint32_t value);

std::optional<tInstalledDevice> findInstalledDevice(const tGUID& device);
std::optional<tInstalledDevice> findInstalledDevice(std::u16string_view name);

}  // namespace nKVDCFG100
