#pragma once

#include <memory>

#include "kvdrvfu/parameterBlocks.h"

namespace nKVRTL120 {

// What selects a device's driver client and initializer.
enum class tDriverFamily { k831x, k832x, k834x, k830x, k830xLoader };

constexpr bool isLocalHostName(std::string_view name) {
  return name.empty() || name == "localhost" || name == "127.0.0.1";
}

// The far end of a driver proxy, where the kernel driver would be. It may be called from several threads at once.
class iDeviceDriver {
 public:
  virtual ~iDeviceDriver() = default;
  virtual tDriverFamily getFamily() const = 0;
  virtual std::string getHostName() const = 0;
  virtual void control(uint32_t code, const nKVRTL100::iControlParameterBlock* input,
                       nKVRTL100::iControlParameterBlock* output, tStatus2& status) = 0;
};

void loadDriver(const tGUID& device, std::shared_ptr<iDeviceDriver> driver);
void unloadDriver(const tGUID& device);

// Every host is this process, so a driver is found under its own host's name and under the local host's. Null with
// kStatusDeviceNotFound otherwise.
std::shared_ptr<iDeviceDriver> findDriver(const tGUID& device, std::string_view hostName, tStatus2& status);

}  // namespace nKVRTL120
