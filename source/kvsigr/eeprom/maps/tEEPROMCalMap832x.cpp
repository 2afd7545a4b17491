#include "kvsigr/eeprom/maps/tEEPROMCalMap832x.h"

namespace nKVSIGR100 {
namespace {

struct tAreaAddresses {
  uint32_t base;
  uint32_t gainWords;
  uint32_t offsetWords;
  uint32_t acOffsetWords;
  uint32_t date;
  uint32_t temperature;
};

constexpr tAreaAddresses kAreas[] = {
    {.base = 32, .gainWords = 54, .offsetWords = 86, .acOffsetWords = 256, .date = 118, .temperature = 126},
    {.base = 140, .gainWords = 166, .offsetWords = 198, .acOffsetWords = 288, .date = 230, .temperature = 238},
};

constexpr uint32_t kChannelStride = 4;
constexpr uint32_t kUserStringAddress = 38;
constexpr uint32_t kPasswordAddress = 130;
constexpr uint32_t kReferenceAddress = 162;
constexpr uint32_t kVendorSignatureAddress = 246;

}  // namespace

uint32_t tEEPROMCalMap832x::selectArea(uint32_t area) {
  area_ = area == kAreaExternalCalibration ? kAreaExternalCalibration : kAreaSelfCalibration;
  return kAreas[area_].base;
}

uint32_t tEEPROMCalMap832x::getCoefficientAddress(uint32_t /*direction*/, uint32_t coefficient, uint32_t channel,
                                                  uint32_t /*gainCode*/, uint32_t mode, tStatus2& status) const {
  if (status.isFatal()) return 0;
  const tAreaAddresses& area = kAreas[area_];
  const uint32_t offsetWords = mode == kCoefficientModeAC ? area.acOffsetWords : area.offsetWords;
  return (coefficient == kCoefficientGain ? area.gainWords : offsetWords) + kChannelStride * channel;
}

uint32_t tEEPROMCalMap832x::getCalibrationDateAddress() const { return kAreas[area_].date; }
uint32_t tEEPROMCalMap832x::getCalibrationTemperatureAddress() const { return kAreas[area_].temperature; }
uint32_t tEEPROMCalMap832x::getPasswordAddress() const { return kPasswordAddress; }
uint32_t tEEPROMCalMap832x::getVendorSignatureAddress() const { return kVendorSignatureAddress; }
uint32_t tEEPROMCalMap832x::getStringFieldAddress() const { return kUserStringAddress; }
uint32_t tEEPROMCalMap832x::getCoefficientBlockAddress() const { return kAreas[area_].gainWords; }
uint32_t tEEPROMCalMap832x::getReferenceAddress() const { return kReferenceAddress; }

uint32_t tEEPROMCalMap832x::getReferenceAddressForRate(uint32_t /*mode*/, double /*sampleRate*/,
                                                       int32_t /*flag*/) const {
  return kReferenceAddress;
}

}  // namespace nKVSIGR100
