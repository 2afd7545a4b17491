#include "kvsigr/eeprom/exports/tFamilyAccess.h"

#include <mutex>

#include "kvdcfgu/tDHWConfiguration.h"
#include "kvsigr/support/textConversion.h"

namespace nKVSIGR100 {

void tFamilyAccess::openConfiguration(int32_t* callerCode) {
  const std::scoped_lock guard(lock_);
  runExportedCall(callerCode, [&](tStatus2& status) { ensureConfiguration(status); });
}

void tFamilyAccess::closeConfiguration(int32_t* callerCode) {
  const std::scoped_lock guard(lock_);
  runExportedCall(callerCode, [&](tStatus2& status) {
    if (configuration_) std::exchange(configuration_, nullptr)->finalize(status);
  });
}

void tFamilyAccess::ensureConfiguration(tStatus2& status) {
  if (configuration_) return;
  auto* opened = nKVDCFG100::tDHWConfiguration::initialize(nullptr, status);
  if (!require(opened != nullptr, kStatusMissingCollaborator, status)) return;
  configuration_ = opened;
  configuration_->enableHCSChangeDetection(status);
}

tGUID tFamilyAccess::findDevice(const char* deviceName, tStatus2& status) {
  tGUID device;
  if (!require(deviceName != nullptr, kStatusNullPointer, status)) return device;
  const tWString name = widenSignedBytes(deviceName);
  if (!checkAllocation(name, status)) return device;

  const std::scoped_lock guard(lock_);
  ensureConfiguration(status);
  if (status.isFatal()) return device;
  configuration_->getDeviceConfiguration().getDeviceGuidByDeviceIdentifier(name, device, status);
  return device;
}

}  // namespace nKVSIGR100
