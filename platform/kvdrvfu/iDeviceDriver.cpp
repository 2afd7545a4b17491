#include "kvdrvfu/iDeviceDriver.h"

#include <map>
#include <mutex>

namespace nKVRTL120 {
namespace {

std::mutex driversMutex;
std::map<nKVOBM100::tGUIDWords, std::shared_ptr<iDeviceDriver>> drivers;

std::shared_ptr<iDeviceDriver> driverOf(const tGUID& device) {
  const std::lock_guard lock(driversMutex);
  const auto found = drivers.find(device.words());
  return found == drivers.end() ? nullptr : found->second;
}

bool isReachedThrough(const iDeviceDriver& driver, std::string_view hostName) {
  return isLocalHostName(hostName) || hostName == driver.getHostName();
}

}  // namespace

void loadDriver(const tGUID& device, std::shared_ptr<iDeviceDriver> driver) {
  const std::lock_guard lock(driversMutex);
  drivers[device.words()] = std::move(driver);
}

void unloadDriver(const tGUID& device) {
  // Held until the lock is released, so that the driver is not destroyed under it.
  const auto driver = driverOf(device);
  const std::lock_guard lock(driversMutex);
  drivers.erase(device.words());
}

std::shared_ptr<iDeviceDriver> findDriver(const tGUID& device, std::string_view hostName, tStatus2& status) {
  auto driver = driverOf(device);
  return require(driver && isReachedThrough(*driver, hostName), kStatusDeviceNotFound, status) ? driver : nullptr;
}

}  // namespace nKVRTL120
