#include "kvsigr/calibration/storage/tTesseraEEPROMRuntimeManager.h"

#include "kvsigcaps/readDeviceCaps.h"

namespace nKVSIGR100 {
namespace {

template <class Interface>
tInstance<Interface> createNamed(const char* className, tStatus2& status) {
  if (!require(className && *className, kStatusCalibrationDescriptorIncomplete, status)) return nullptr;
  return newInstanceAs<Interface>(className, status);
}

}  // namespace

void tTesseraEEPROMRuntimeManager::initializeFromDevice(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) {
  const tDeviceCaps* caps = readDeviceCaps(proxy, status);
  if (!caps) return;
  const tCalibrationDescriptor* descriptor = caps->calibrationDescriptor;
  if (!require(descriptor && descriptor->classNames, kStatusCalibrationDescriptorIncomplete, status)) return;

  calMap_ = createNamed<iEEPROMCalMap>(descriptor->calibrationMapClassName, status);
  storageStrategy_ = createNamed<iStorageStrategy>(descriptor->classNames->storageStrategy, status);
  if (status.isFatal()) return;
  calMap_->setLayoutDescriptor(caps, status);
  attachDevice(proxy, *caps, getEEPROMLayout(*caps), *calMap_, *storageStrategy_, status);
}

}  // namespace nKVSIGR100
