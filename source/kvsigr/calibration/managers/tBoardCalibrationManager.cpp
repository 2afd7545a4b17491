#include "kvsigr/calibration/managers/tBoardCalibrationManager.h"

#include "kvsigr/eeprom/stringField.h"
#include "kvsigr/support/hostNames.h"
#include "kvsigr/support/numericConversions.h"
#include "kvsigr/support/registry.h"

namespace nKVSIGR100 {
namespace {

using nKVSMVAI100::kNoToken;
using nKVTRM100::tCodeUnits;

constexpr tSetting kVendorPasswordSetting{.valueName = u"VendorPassword", .defaultValue = kVendorCode};

// The empty setting admits nobody, not even on a board whose vendor field is blank.
bool isAdmittedVendorPassword(const tWString& password, tStatus2& status) {
  return !password.empty() && password == readSetting(kVendorPasswordSetting, status);
}

}  // namespace

void tBoardCalibrationManager::bindDevice(const tGUID& /*device*/, const tDeviceCaps* caps,
                                          const nKVRTL120::tDriverProxy& proxy, tStatus2& status) {
  if (!require(!isBound(), kStatusStateTransitionNotAllowed, status)) return;
  map_ = createMap(*caps, status);
  proxy_ = proxy.clone(status);
  if (status.isNotFatal()) caps_ = caps;
}

bool tBoardCalibrationManager::checkPassword(tEEPROMRuntimeManager& eeprom, const tWString& password,
                                             tStatus2& status) const {
  checkAllocation(password, status);
  const bool matches = password == readStringField(eeprom, map_->getPasswordAddress(), status) ||
                       (password == readStringField(eeprom, map_->getVendorSignatureAddress(), status) &&
                        isAdmittedVendorPassword(password, status));
  return require(matches, kStatusIncorrectPassword, status);
}

void tBoardCalibrationManager::openExternalCalibration(const tWString& password, uint32_t& sessionHandle,
                                                       tStatus2& status) {
  if (!requireBound(status) || !require(sessionHandle != kNoToken, kStatusInvalidSessionHandle, status)) return;
  if (token_.isHeld()) {
    withEEPROM(status, [&](tEEPROMRuntimeManager& eeprom) {
      if (checkPassword(eeprom, password, status)) raise(status, kStatusCalibrationSessionAlreadyOpen);
    });
    return;
  }

  beginSession(password, status);
  if (status.isFatal()) return destroyRuntimes();
  sessionHandle = token_.get();
  sessionHasRuntimes_ = true;
  lastAdjustmentFailed_ = false;
}

void tBoardCalibrationManager::beginSession(const tWString& password, tStatus2& status) {
  createRuntimes(tStartMode::kExternalCalibration, status);
  withEEPROM(status, [&](tEEPROMRuntimeManager& eeprom) {
    if (checkPassword(eeprom, password, status) && token_.acquire(*this, status)) prepareSession(status);
  });
  // A caller who is told that the open failed will never close.
  if (status.isFatal() && token_.isHeld()) {
    token_.release(status);
    abandonStagedWords(status);
  }
}

void tBoardCalibrationManager::closeExternalCalibration(int32_t action, uint32_t& sessionHandle, tStatus2& status) {
  if (!requireBound(status)) return;
  if (!require(token_.isHeld() && sessionHandle == token_.get(), kStatusInvalidSessionHandle, status)) return;
  token_.release(status);
  sessionHandle = kNoToken;

  if (requireSession(status)) finishSession(action == nKVTRM100::kCloseActionKeep && !lastAdjustmentFailed_, status);
  sessionHasRuntimes_ = false;
  abandonStagedWords(status);
  destroyRuntimes();
}

bool tBoardCalibrationManager::requireSession(tStatus2& status) const {
  return requireBound(status) && require(sessionHasRuntimes_, kStatusInvalidInternalArgument, status);
}

void tBoardCalibrationManager::abandonStagedWords(tStatus2& status) {
  onFreshStatus(status, [&](tStatus2& local) { dropStagedWords(local); });
}

void tBoardCalibrationManager::selfCalibrate(tStatus2& status) {
  if (!requireBound(status)) return;
  if (!require(isHostLocal(proxy_->getHostName().c_str(), status), kStatusNotAvailable, status)) return;

  if (std::exchange(sessionHasRuntimes_, false)) {
    // Or the self-calibration would store what the session has adjusted so far.
    abandonStagedWords(status);
  } else {
    createRuntimes(tStartMode::kSelfCalibration, status);
  }
  if (status.isNotFatal()) runSelfCalibration(status);
  if (status.isFatal()) abandonStagedWords(status);
  destroyRuntimes();
}

void tBoardCalibrationManager::copyExternalArea(tEEPROMRuntimeManager& eeprom, bool hasAreaWord,
                                                std::span<uint8_t> coefficients, tStatus2& status) const {
  std::array<uint8_t, sizeof(uint64_t)> date{};
  const auto coefficientBytes = static_cast<uint32_t>(coefficients.size());

  map_->selectArea(kAreaExternalCalibration);
  eeprom.readBlock(map_->getCalibrationDateAddress(), date.size(), date.data(), status);
  const uint32_t temperatureWord = eeprom.readEEPROMU32(map_->getCalibrationTemperatureAddress(), status);
  const uint32_t areaWord = hasAreaWord ? eeprom.readEEPROMU32(map_->getAreaWordAddress(), status) : 0;
  eeprom.readBlock(map_->getCoefficientBlockAddress(), coefficientBytes, coefficients.data(), status);

  map_->selectArea(kAreaSelfCalibration);
  eeprom.writeBlock(map_->getCalibrationDateAddress(), date.size(), date.data(), status);
  eeprom.writeEEPROMU32(map_->getCalibrationTemperatureAddress(), temperatureWord, status);
  if (hasAreaWord) eeprom.writeEEPROMU32(map_->getAreaWordAddress(), areaWord, status);
  eeprom.writeBlock(map_->getCoefficientBlockAddress(), coefficientBytes, coefficients.data(), status);
}

void tBoardCalibrationManager::selectAreaOfKind(uint32_t kind) const {
  map_->selectArea(kind == nKVTRM100::kCalibrationKindSelf ? kAreaSelfCalibration : kAreaExternalCalibration);
}

uint64_t tBoardCalibrationManager::currentCalibrationDate() {
  return static_cast<uint64_t>(toWholeSeconds(tOSLSysInfo::getTime()));
}

tHBTimeAbsolute tBoardCalibrationManager::getCalibrationDate(uint32_t kind, tStatus2& status) {
  tHBTimeAbsolute date;
  withEEPROM(status, [&](tEEPROMRuntimeManager& eeprom) {
    selectAreaOfKind(kind);
    const uint32_t low = eeprom.readEEPROMU32(map_->getCalibrationDateAddress(), status);
    const uint64_t high = eeprom.readEEPROMU32(map_->getCalibrationDateAddress() + sizeof low, status);
    if (status.isNotFatal()) date.seconds = static_cast<int64_t>(high << 32 | low);
  });
  return date;
}

// The string fields lie outside the calibration areas, where no board stages a write.
void tBoardCalibrationManager::storeString(tEEPROMRuntimeManager& eeprom, uint32_t address, const tCodeUnits& text,
                                           tStatus2& status) const {
  writeStringField(eeprom, address, {text.data(), text.size()}, status, kEEPROMStaged);
  eeprom.writeEEPROMChecksum(kEEPROMChecksumSelector, status);
}

void tBoardCalibrationManager::changePassword(const tWString& oldPassword, const tCodeUnits& newPassword,
                                              tStatus2& status) {
  if (!requireBound(status) || !checkNewPassword(newPassword, status)) return;
  withEEPROM(status, [&](tEEPROMRuntimeManager& eeprom) {
    if (checkPassword(eeprom, oldPassword, status))
      storeString(eeprom, map_->getPasswordAddress(), newPassword, status);
  });
}

tWString tBoardCalibrationManager::getUserString(tStatus2& status) {
  tWString text;
  withEEPROM(status, [&](tEEPROMRuntimeManager& eeprom) {
    text = readStringField(eeprom, map_->getStringFieldAddress(), status);
  });
  return text;
}

void tBoardCalibrationManager::setUserString(const tCodeUnits& text, tStatus2& status) {
  if (!requireBound(status) || !checkUserString(text, status)) return;
  withEEPROM(status,
             [&](tEEPROMRuntimeManager& eeprom) { storeString(eeprom, map_->getStringFieldAddress(), text, status); });
}

uint32_t tBoardCalibrationManager::getUserStringMaxLength(tStatus2& status) {
  requireBound(status);
  return isBound() ? kStringFieldMaxLength : 0;
}

bool tBoardCalibrationManager::isSelfCalibrationSupported(tStatus2& status) {
  requireBound(status);
  return isBound() && caps_->calibrationDescriptor->selfCalibrationSupported;
}

uint32_t tBoardCalibrationManager::getCalibrationInterval(tStatus2& status) {
  requireBound(status);
  return isBound() ? caps_->calibrationDescriptor->calibrationInterval : 0;
}

}  // namespace nKVSIGR100
