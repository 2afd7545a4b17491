#include "kvsigr/calibration/managers/tSIGLumaboxCalibrationManager.h"

#include "kvacqfu/calibration/procedureClassNames.h"
#include "kvdrvfu/tDriverBroker.h"
#include "kvsigcaps/readDeviceCaps.h"
#include "kvsigr/calibration/storage/tLumaboxEEPROMRuntimeManager.h"

namespace nKVSIGR100 {

using nKVTRM100::tCodeUnits;

tSIGLumaboxCalibrationManager::~tSIGLumaboxCalibrationManager() {
  framework_.reset();
  tStatus2 dropped;
  restoreOutputs(dropped);
}

void tSIGLumaboxCalibrationManager::initialize(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) {
  const tDeviceCaps* caps = readDeviceCaps(proxy, status);
  if (!caps) return;
  auto framework = newInstanceAs<nKVTRM110::iCalibrationManager>(nKVTRMP100::kCalibrationManagerClass, status);
  if (!framework) return;
  framework->initialize(proxy, status);
  auto client = nKVRTL120::tDriverBroker::attachDriverClient(proxy.getDeviceGUID(), proxy.getHostName(), status);
  if (status.isFatal()) return;

  framework_ = std::move(framework);
  driverClient_ = std::move(client);
  hasOutputs_ = caps->aoCaps != nullptr;
}

tObject* tSIGLumaboxCalibrationManager::getInterface(const tClass& requested, tStatus2& status) {
  return isReady(status) ? framework_->getInterface(requested, status) : nullptr;
}

void tSIGLumaboxCalibrationManager::openExternalCalibration(const tWString& password, uint32_t& /*sessionHandle*/,
                                                            tStatus2& status) {
  if (!isReady(status)) return;
  framework_->openExternalCalibration(password, sessionHandle_, status);
  if (hasOutputs_ && status.isNotFatal()) resetOutputs(status);
}

tLumaboxEEPROMRuntimeManager* tSIGLumaboxCalibrationManager::findEEPROM(tStatus2& status) const {
  tObject* storage = driverClient_->getInterface(tClass::of<nKVTRM110::iCalibrationStorage>(), status);
  return castTo<tLumaboxEEPROMRuntimeManager>(storage, status);
}

// The user measures the outputs with a meter, and must see them uncorrected.
void tSIGLumaboxCalibrationManager::resetOutputs(tStatus2& status) {
  auto* eeprom = findEEPROM(status);
  if (!eeprom) return;
  // Also after a reset that fails halfway.
  outputsMayBeNominal_ = true;
  eeprom->resetAOCoefficients(status);
}

// A session that commits nothing would leave the outputs uncorrected until the device is unplugged.
void tSIGLumaboxCalibrationManager::restoreOutputs(tStatus2& status) {
  if (!outputsMayBeNominal_) return;
  if (auto* eeprom = findEEPROM(status)) eeprom->restoreAOCoefficients(status);
  outputsMayBeNominal_ = status.isFatal();
}

void tSIGLumaboxCalibrationManager::closeExternalCalibration(int32_t action, uint32_t& /*sessionHandle*/,
                                                             tStatus2& status) {
  if (!isReady(status)) return;
  onFreshStatus(status, [&](tStatus2& local) { framework_->closeExternalCalibration(action, sessionHandle_, local); });
  onFreshStatus(status, [&](tStatus2& local) { restoreOutputs(local); });
}

tHBTimeAbsolute tSIGLumaboxCalibrationManager::getCalibrationDate(uint32_t kind, tStatus2& status) {
  return isReady(status) ? framework_->getCalibrationDate(kind, status) : tHBTimeAbsolute{};
}

double tSIGLumaboxCalibrationManager::getCalibrationTemperature(uint32_t kind, tStatus2& status) {
  return isReady(status) ? framework_->getCalibrationTemperature(kind, status) : 0.0;
}

void tSIGLumaboxCalibrationManager::changePassword(const tWString& oldPassword, const tCodeUnits& newPassword,
                                                   tStatus2& status) {
  if (isReady(status)) framework_->changePassword(oldPassword, newPassword, status);
}

tWString tSIGLumaboxCalibrationManager::getUserString(tStatus2& status) {
  return isReady(status) ? framework_->getUserString(status) : tWString();
}

void tSIGLumaboxCalibrationManager::setUserString(const tCodeUnits& text, tStatus2& status) {
  if (isReady(status)) framework_->setUserString(text, status);
}

uint32_t tSIGLumaboxCalibrationManager::getUserStringMaxLength(tStatus2& status) {
  return isReady(status) ? framework_->getUserStringMaxLength(status) : 0;
}

bool tSIGLumaboxCalibrationManager::isSelfCalibrationSupported(tStatus2& status) {
  return isReady(status) && framework_->isSelfCalibrationSupported(status);
}

void tSIGLumaboxCalibrationManager::selfCalibrate(tStatus2& status) {
  if (isReady(status)) framework_->selfCalibrate(status);
}

uint32_t tSIGLumaboxCalibrationManager::getCalibrationInterval(tStatus2& status) {
  return isReady(status) ? framework_->getCalibrationInterval(status) : 0;
}

void tSIGLumaboxCalibrationManager::restoreExternalCalibration(tStatus2& status) {
  if (!isReady(status)) return;
  framework_->restoreExternalCalibration(status);
  // Its commit has put stored words in force, which the readings of an open session must not include.
  if (hasOutputs_ && sessionHandle_ != nKVSMVAI100::kNoToken && status.isNotFatal()) resetOutputs(status);
}

}  // namespace nKVSIGR100
