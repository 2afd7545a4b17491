#include "emulator/factoryContents.h"

namespace nKVEMU100 {
namespace {

constexpr std::u16string_view kVendorCode = u"KRVA";
constexpr float kReferenceVolts = 5.0F;
constexpr uint32_t kTemperatureBCD = 0x250000;
constexpr uint32_t kTemperatureWholeDegrees = 25;
constexpr uint8_t kFormatVersion832x = 5;

void storeStrings(tEEPROM& eeprom) {
  eeprom.storeText(kPasswordAddress, kFactoryPassword);
  eeprom.storeText(kVendorCodeAddress, kVendorCode);
}

void storeAreaHeader(tEEPROM& eeprom, uint32_t base) {
  eeprom.store(base + kDateOffset, kFactoryCalibrationDate);
  eeprom.store(base + kTemperatureOffset, kTemperatureBCD);
  eeprom.store(base + kCalDACCodeOffset, kFactoryCalDACCode);
}

void storeUnityGains(tEEPROM& eeprom, uint32_t base, const tWordTable& words, uint32_t channelCount) {
  for (uint32_t channel = 0; channel < channelCount; ++channel) {
    for (uint32_t range = 0; range < words.rangeCount; ++range) {
      eeprom.store(base + words.gainOffset(channel, range), kUnityGainWord);
    }
  }
}

void store831x(tEEPROM& eeprom, const tModel& model) {
  storeStrings(eeprom);
  for (const uint32_t base : {kArea0Base, n831x::kArea1Base}) {
    storeAreaHeader(eeprom, base);
    eeprom.store(base + kReferenceOffset, kReferenceVolts);
    storeUnityGains(eeprom, base, n831x::kAIWords, model.aiChannelCount);
    storeUnityGains(eeprom, base, n831x::kAOWords, model.aoChannelCount);
  }
  eeprom.store(n831x::kSecondReferenceAddress, kReferenceVolts);
}

void store832x(tEEPROM& eeprom, const tModel& model) {
  eeprom.store(n832x::kFormatVersionAddress, kFormatVersion832x);
  eeprom.store<uint16_t>(n832x::kReferencePointerAddress, n832x::kReferenceAddress);
  eeprom.store<uint16_t>(n832x::kArea1PointerAddress, n832x::kArea1Base);
  eeprom.store(n832x::kReferenceAddress, kReferenceVolts);
  eeprom.storeText(n832x::kPasswordAddress, kFactoryPassword);
  eeprom.storeText(n832x::kVendorCodeAddress, kVendorCode);
  for (const n832x::tArea& area : {n832x::kArea0, n832x::kArea1}) {
    eeprom.store(area.date, kFactoryCalibrationDate);
    eeprom.store(area.temperature, kTemperatureWholeDegrees);
    for (uint32_t channel = 0; channel < model.aiChannelCount; ++channel) {
      eeprom.store(area.gains + 4 * channel, kUnityGainWord);
    }
  }
}

}  // namespace

void storeFactoryContents(tEEPROM& eeprom, const tModel& model) {
  switch (eeprom.layout()) {
    case tEEPROMLayout::kNone: return;
    case tEEPROMLayout::k831x: store831x(eeprom, model); break;
    case tEEPROMLayout::k832x: store832x(eeprom, model); break;
    default: storeStrings(eeprom);
  }
  eeprom.storeChecksum();
}

}  // namespace nKVEMU100
