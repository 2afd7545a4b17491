#pragma once

#include "kvsigr/support/tDHWConfigurationGuard.h"

namespace nKVSIGR100 {

// Looks the device up in a hardware configuration that is open for this one call. All zero on an error.
inline tGUID findDeviceByName(std::u16string_view name, tStatus2& status) {
  tGUID device;
  if (const tDHWConfigurationGuard configuration{nKVDCFG100::tDHWConfiguration::initialize4({}, 0, status), status}) {
    configuration->getDeviceConfiguration().getDeviceGuidByDeviceIdentifier(name, device, status);
  }
  return status.isFatal() ? tGUID() : device;
}

}  // namespace nKVSIGR100
