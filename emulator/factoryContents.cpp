/*
 * Fills an EEPROM with the calibration that suits an ideal board. The layout selects a routine,
 * which writes the same date, temperature and unity gains to both calibration areas, along with
 * the identifying strings and the references that the layout has. Offset words are not written, so
 * they keep what the EEPROM held. The checksum comes last, once the other fields are in place.
 */
#include "emulator/factoryContents.h"

namespace nKVEMU100 {
namespace {

constexpr std::u16string_view kVendorCode = u"KRVA";
constexpr float kReferenceVolts = 5.0F;
constexpr float kACReferenceVolts834x = 2.5F;
// The digits 2 and 5 sit in the third byte, whereas the 832x stores 25 as a plain integer.
constexpr uint32_t kTemperatureBCD = 0x250000;
constexpr uint32_t kTemperatureWholeDegrees = 25;
constexpr uint8_t kFormatVersion832x = 5;

void storeStrings(tEEPROM& eeprom) {
  eeprom.storeText(kPasswordAddress, kFactoryPassword);
  eeprom.storeText(kVendorCodeAddress, kVendorCode);
}

// The reference is left to the callers because its place differs: the 8347 group's words already
// begin at 44 + 16 = 60.
void storeAreaHeader(tEEPROM& eeprom, uint32_t base) {
  eeprom.store(base + kDateOffset, kFactoryCalibrationDate);
  eeprom.store(base + kTemperatureOffset, kTemperatureBCD);
  eeprom.store(base + kCalDACCodeOffset, kFactoryCalDACCode);
}

void storeUnityGains(tEEPROM& eeprom, uint32_t base, const tWordTable& words, uint32_t channelCount) {
  for (uint32_t channel = 0; channel < channelCount; ++channel) {
    for (uint32_t range = 0; range < words.rangeCount; ++range) {
      // Channel 1 of the 831x inputs starts at 20 + 4 * 12 = 68 in its area, because the six
      // offset words of channel 0 lie between the gains.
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
  // Lies beyond area 1, which ends at 256 + 212 = 468, so it is written once.
  eeprom.store(n831x::kSecondReferenceAddress, kReferenceVolts);
}

void store832x(tEEPROM& eeprom, const tModel& model) {
  eeprom.store(n832x::kFormatVersionAddress, kFormatVersion832x);
  // The type is given because the constant has 32 bits; four bytes from address 11 would spill
  // over the two after the pointer.
  eeprom.store<uint16_t>(n832x::kReferencePointerAddress, n832x::kReferenceAddress);
  eeprom.store<uint16_t>(n832x::kArea1PointerAddress, n832x::kArea1Base);
  eeprom.store(n832x::kReferenceAddress, kReferenceVolts);
  eeprom.storeText(n832x::kPasswordAddress, kFactoryPassword);
  eeprom.storeText(n832x::kVendorCodeAddress, kVendorCode);
  for (const n832x::tArea& area : {n832x::kArea0, n832x::kArea1}) {
    eeprom.store(area.date, kFactoryCalibrationDate);
    eeprom.store(area.temperature, kTemperatureWholeDegrees);
    for (uint32_t channel = 0; channel < model.aiChannelCount; ++channel) {
      // The gains of area 0 run from 54 to the DC offsets at 86, which leaves room for 8 channels.
      eeprom.store(area.gains + 4 * channel, kUnityGainWord);
    }
  }
}

void storeTessera(tEEPROM& eeprom, const tModel& model) {
  storeStrings(eeprom);
  for (const uint32_t base : {kArea0Base, nTessera::kArea1Base}) {
    storeAreaHeader(eeprom, base);
    storeUnityGains(eeprom, base, nTessera::kAIWords, model.aiChannelCount);
  }
  // With 16 channels of 48 bytes, the words of area 1 end at 832 + 20 + 768 = 1620, exactly where
  // these begin.
  for (const uint32_t address : nTessera::kReferenceAddresses) eeprom.store(address, kACReferenceVolts834x);
}

void store8347Path(tEEPROM& eeprom, const n8347::tSignalPath& path, uint32_t channelCount) {
  const nKVRTL100::tFieldBlock unity(kUnityGainWord);
  for (const uint32_t words : n8347::kWordsAddresses) {
    for (uint32_t channel = 0; channel < channelCount; ++channel) {
      for (uint32_t range = 0; range < n8347::kRangeCount; ++range) {
        // Little-endian, the unity word is 00 00 80 00, so its first three bytes carry the whole
        // value. For DC coupling at the high rate (index 3), channel 1 and range 2 lie at 60 + 3 *
        // (8 * 49 + 2) = 1242 in area 0.
        eeprom.storeBytes(words + path.gainOffset(channel, range), unity.bytes().first(n8347::kWordBytes));
      }
    }
  }
  // Both groups are written whatever the channel count. They exist once per path, between area 1's
  // header and its words: the last ends at 1644.
  for (const uint32_t group : {0, 1}) {
    eeprom.store(path.referenceAddress(group), path.dcCoupled ? kReferenceVolts : kACReferenceVolts834x);
  }
}

void store8347(tEEPROM& eeprom, const tModel& model) {
  storeStrings(eeprom);
  for (const uint32_t base : {kArea0Base, n8347::kArea1Base}) storeAreaHeader(eeprom, base);
  for (const n8347::tSignalPath& path : n8347::kSignalPaths) store8347Path(eeprom, path, model.aiChannelCount);
}

// These devices have no temperature sensor, calibration DAC or internal reference.
void storeLumabox(tEEPROM& eeprom, const tModel& model) {
  storeStrings(eeprom);
  for (const uint32_t base : {kArea0Base, nLumabox::kArea1Base}) {
    eeprom.store(base + kDateOffset, kFactoryCalibrationDate);
    storeUnityGains(eeprom, base, nLumabox::kAIWords, model.aiChannelCount);
    // One range makes 8 bytes per channel: output 0 of area 0 has its gain at 104 and its offset
    // at 108, and area 1 begins at 112.
    storeUnityGains(eeprom, base, nLumabox::kAOWords, model.aoChannelCount);
  }
}

}  // namespace

void storeFactoryContents(tEEPROM& eeprom, const tModel& model) {
  switch (eeprom.layout()) {
    // Returns instead of breaking, because an EEPROM of size 0 has no place for a checksum.
    case tEEPROMLayout::kNone: return;
    case tEEPROMLayout::k831x: store831x(eeprom, model); break;
    case tEEPROMLayout::k832x: store832x(eeprom, model); break;
    case tEEPROMLayout::kTessera: storeTessera(eeprom, model); break;
    case tEEPROMLayout::k8347: store8347(eeprom, model); break;
    case tEEPROMLayout::kLumabox: storeLumabox(eeprom, model); break;
  }
  eeprom.storeChecksum();
}

}  // namespace nKVEMU100
