#include "kvsigr/eeprom/tEEPROM832xRuntimeManager.h"

#include "kvsigr/eeprom/maps/tEEPROMCalMap832x.h"
#include "kvsigr/eeprom/stringField.h"
#include "kvsigr/settings/tEEPROM832xSettings.h"
#include "kvsigr/support/registry.h"

namespace nKVSIGR100 {
namespace {

constexpr tEEPROMProtocol kEEPROMProtocol832x{
    .primitive = tPrimitiveRuntime::kindOf<tEEPROM832xSettings>(kPrimitiveEEPROM832x), .hasFlagWord = false};

constexpr tSetting kDefaultPasswordSetting{.valueName = u"DefaultPassword", .defaultValue = u"WQ"};

constexpr uint32_t kFormatVersionAddress = 5;
constexpr uint8_t kOldestUsableFormatVersion = 4;
constexpr uint8_t kCurrentFormatVersion = 5;

constexpr uint8_t kErasedByte = 0xFF;
constexpr uint32_t kErasedWord = 0xFFFFFFFF;

void clearDateIfErased(tEEPROM832xRuntimeManager& eeprom, uint32_t address, tStatus2& status) {
  const uint32_t low = eeprom.readEEPROMU32(address, status);
  const uint32_t high = eeprom.readEEPROMU32(address + sizeof low, status);
  if (low == kErasedWord && high == kErasedWord) eeprom.writeEEPROMU64(address, 0, status);
}

void clearStringIfErased(tEEPROM832xRuntimeManager& eeprom, uint32_t address, tStatus2& status) {
  tStringField field{};
  eeprom.readBlock(address, kStringFieldBytes, field.data(), status);
  if (std::ranges::count(field, kErasedByte) != kStringFieldBytes) return;
  for (uint32_t i = 0; i < kStringFieldBytes; ++i) eeprom.writeEEPROMU8(address + i, 0, status);
}

void rewriteFixedFields(tEEPROM832xRuntimeManager& eeprom, tStatus2& status) {
  const tWString password = readSetting(kDefaultPasswordSetting, status);
  if (!require(password.size() <= kStringFieldMaxLength, kStatusPasswordTooLong, status)) return;

  const tEEPROMCalMap832x selfArea;
  tEEPROMCalMap832x externalArea;
  externalArea.selectArea(kAreaExternalCalibration);

  clearDateIfErased(eeprom, selfArea.getCalibrationDateAddress(), status);
  eeprom.writeEEPROMU64(externalArea.getCalibrationDateAddress(), 0, status);
  writeStringField(eeprom, selfArea.getPasswordAddress(), password, status);
  writeStringField(eeprom, selfArea.getVendorSignatureAddress(), kVendorCode, status);
  eeprom.writeEEPROMU32(selfArea.getCalibrationTemperatureAddress(), 0, status);
  // The upper half of the external date once more. That area's temperature, which follows it, is left as it is.
  eeprom.writeEEPROMU32(externalArea.getCalibrationDateAddress() + sizeof(uint32_t), 0, status);
  clearStringIfErased(eeprom, selfArea.getStringFieldAddress(), status);
}

}  // namespace

tEEPROM832xRuntimeManager::tEEPROM832xRuntimeManager(std::string_view hostName, const tGUID& device, tStatus2& status)
    : tEEPROMRuntimeManager(kEEPROMProtocol832x, hostName, device, status) {}

void tEEPROM832xRuntimeManager::writeEEPROMU64(uint32_t address, uint64_t value, tStatus2& status) {
  const tFieldBlock block(value);
  writeBlock(address, block.getSize(), block.bytes().data(), status);
}

void tEEPROM832xRuntimeManager::checkEEPROMFormat(tStatus2& status) {
  const tWString vendorCode = readStringField(*this, tEEPROMCalMap832x().getVendorSignatureAddress(), status);
  const uint8_t version = readEEPROMU8(kFormatVersionAddress, status);
  const bool hasUsableFields = vendorCode == kVendorCode && version >= kOldestUsableFormatVersion;
  if (hasUsableFields && version != kErasedByte) return;

  if (!hasUsableFields) rewriteFixedFields(*this, status);
  writeEEPROMU8(kFormatVersionAddress, kCurrentFormatVersion, status);
  writeEEPROMChecksum(kEEPROMChecksumSelector, status);
}

}  // namespace nKVSIGR100
