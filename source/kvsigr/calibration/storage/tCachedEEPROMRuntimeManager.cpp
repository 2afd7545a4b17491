#include "kvsigr/calibration/storage/tCachedEEPROMRuntimeManager.h"

namespace nKVSIGR100 {

void tCachedEEPROMRuntimeManager::attachDevice(const nKVRTL120::tDriverProxy& proxy, const tDeviceCaps& caps,
                                               tEEPROMLayout layout, iEEPROMCalMap& map, iStorageStrategy& strategy,
                                               tStatus2& status) {
  cache_.emplace(layout, proxy.getHostName(), proxy.getDeviceGUID(), status);
  if (status.isFatal()) return cache_.reset();
  caps_ = &caps;
  map_ = &map;
  strategy_ = &strategy;
}

bool tCachedEEPROMRuntimeManager::requireDevice(tStatus2& status, const tRaiseSite& site) const {
  return require(cache_.has_value(), kStatusMissingCollaborator, status, site);
}

void tCachedEEPROMRuntimeManager::openRuntime(tStatus2& status) {
  if (!requireDevice(status)) return;
  cache().open(status);
  strategy_->initialize(cache(), *caps_, *map_, status);
  selectAreaOfMode();
  if (status.isFatal()) closeRuntime(status);
}

void tCachedEEPROMRuntimeManager::closeRuntime(tStatus2& status) {
  if (!cache_) return;
  onFreshStatus(status, [&](tStatus2& local) { strategy_->release(local); });
  cache_->close(status);
}

bool tCachedEEPROMRuntimeManager::isOpen(tStatus2& status) const {
  return status.isNotFatal() && cache_ && cache_->isOpen();
}

void tCachedEEPROMRuntimeManager::setCalibrationMode(uint32_t mode, tStatus2& status) {
  if (!requireDevice(status)) return;
  strategy_->setCalibrationMode(mode, status);
  selectAreaOfMode();
}

// The further external mode starts in the self-calibration area. An 834x strategy moves on to the external one with the
// first constant that it handles.
void tCachedEEPROMRuntimeManager::selectAreaOfMode() {
  map_->selectArea(getCalibrationMode() == kCalibrationModeExternal ? kAreaExternalCalibration : kAreaSelfCalibration);
}

uint32_t tCachedEEPROMRuntimeManager::getCalibrationMode() const {
  return strategy_ ? strategy_->getCalibrationMode() : kCalibrationModeSelf;
}

void tCachedEEPROMRuntimeManager::enableWrites(tStatus2& status) {
  if (requireDevice(status)) cache().enableWrites(status);
}

void tCachedEEPROMRuntimeManager::commit(tStatus2& status) {
  if (requireDevice(status)) cache().commitImage(status);
}

void tCachedEEPROMRuntimeManager::restoreExternalCalibration(tStatus2& status) {
  if (requireDevice(status)) strategy_->restoreExternalCalibration(status);
}

void tCachedEEPROMRuntimeManager::accessValue(const tCalibrationContext& item, nKVVALL100::iValue& value,
                                              tAccessKind kind, tStatus2& status) {
  if (requireDevice(status)) strategy_->accessValue(item, value, kind, status);
}

void tCachedEEPROMRuntimeManager::readBlock(uint32_t address, uint32_t count, uint8_t* buffer, tStatus2& status,
                                            uint32_t refresh) {
  if (requireDevice(status)) cache().readBytes(address, count, buffer, refresh, status);
}

void tCachedEEPROMRuntimeManager::writeBlock(uint32_t address, uint32_t count, const uint8_t* data, tStatus2& status,
                                             uint32_t writeThrough) {
  if (requireDevice(status)) cache().writeBytes(address, count, data, writeThrough, status);
}

void tCachedEEPROMRuntimeManager::writeChecksum(uint32_t toDevice, tStatus2& status) {
  if (requireDevice(status)) cache().updateChecksum(toDevice, status);
}

}  // namespace nKVSIGR100
