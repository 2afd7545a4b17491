#include "kvsigr/calibration/managers/tSimulatedCalibrationManager.h"

#include "kvsigr/eeprom/stringField.h"

namespace nKVSIGR100 {
namespace {

constexpr uint32_t kSimulatedCalibrationInterval = 12;

}  // namespace

void tSimulatedCalibrationManager::bindDevice(const tGUID& /*device*/, const tDeviceCaps* caps,
                                              const nKVRTL120::tDriverProxy& /*proxy*/, tStatus2& /*status*/) {
  caps_ = caps;
}

void tSimulatedCalibrationManager::openExternalCalibration(const tWString& /*password*/, uint32_t& sessionHandle,
                                                           tStatus2& status) {
  if (requireBound(status) && token_.acquire(*this, status)) sessionHandle = token_.get();
}

void tSimulatedCalibrationManager::closeExternalCalibration(int32_t /*action*/, uint32_t& sessionHandle,
                                                            tStatus2& status) {
  requireBound(status);
  if (sessionHandle != token_.get()) return raise(status, kStatusInvalidSessionHandle);
  token_.release(status);
  sessionHandle = nKVSMVAI100::kNoToken;
}

tHBTimeAbsolute tSimulatedCalibrationManager::getCalibrationDate(uint32_t /*kind*/, tStatus2& status) {
  requireBound(status);
  return {};
}

double tSimulatedCalibrationManager::getCalibrationTemperature(uint32_t /*kind*/, tStatus2& status) {
  if (!requireBound(status)) return 0.0;
  require(caps_->family == kFamily831x || caps_->family == kFamily834x, kStatusTemperatureNotSupported, status);
  return 0.0;
}

void tSimulatedCalibrationManager::changePassword(const tWString& /*oldPassword*/,
                                                  const nKVTRM100::tCodeUnits& newPassword, tStatus2& status) {
  if (requireBound(status)) checkNewPassword(newPassword, status);
}

tWString tSimulatedCalibrationManager::getUserString(tStatus2& status) {
  requireBound(status);
  return {};
}

void tSimulatedCalibrationManager::setUserString(const nKVTRM100::tCodeUnits& text, tStatus2& status) {
  if (requireBound(status)) checkUserString(text, status);
}

uint32_t tSimulatedCalibrationManager::getUserStringMaxLength(tStatus2& status) {
  requireBound(status);
  return caps_ ? kStringFieldMaxLength : 0;
}

bool tSimulatedCalibrationManager::isSelfCalibrationSupported(tStatus2& status) {
  requireBound(status);
  return caps_ && caps_->calibrationDescriptor->selfCalibrationSupported;
}

void tSimulatedCalibrationManager::selfCalibrate(tStatus2& status) {
  require(isSelfCalibrationSupported(status), kStatusCalibrationNotSupported, status);
}

uint32_t tSimulatedCalibrationManager::getCalibrationInterval(tStatus2& status) {
  return requireBound(status) ? kSimulatedCalibrationInterval : 0;
}

void tSimulatedCalibrationManager::adjustTimebase(double referenceHertz, tStatus2& status) {
  if (requireBound(status)) checkTimebaseReference(*caps_, referenceHertz, status);
}

void tSimulatedCalibrationManager::adjustAI(double referenceVolts, tStatus2& status) {
  if (requireBound(status)) checkAIReference(*caps_, referenceVolts, status);
}

void tSimulatedCalibrationManager::adjustAO(const tAOAdjustment& adjustment, tStatus2& status) {
  if (requireBound(status)) checkAOAdjustment(*caps_, adjustment, status);
}

}  // namespace nKVSIGR100
