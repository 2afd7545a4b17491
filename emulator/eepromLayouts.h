#pragma once

#include "emulator/models.h"

// Where the boards themselves look for things in their EEPROMs. Every field is little-endian.
namespace nKVEMU100 {

enum class tEEPROMLayout { kNone, k831x, k832x, kTessera, k8347, kLumabox };

tEEPROMLayout eepromLayoutOf(const tModel& model);
uint32_t eepromSizeOf(tEEPROMLayout layout);

inline constexpr uint32_t kUnityGainWord = 1U << 23;

// Every layout but that of the 832x.
inline constexpr uint32_t kPasswordAddress = 12;
inline constexpr uint32_t kVendorCodeAddress = 22;
inline constexpr uint32_t kArea0Base = 44;
// Offsets in an area.
inline constexpr uint32_t kDateOffset = 0;
inline constexpr uint32_t kTemperatureOffset = 8;
inline constexpr uint32_t kCalDACCodeOffset = 12;
inline constexpr uint32_t kReferenceOffset = 16;

// The words of one direction in an area: for each channel a gain word for every range, then as many offset words.
struct tWordTable {
  uint32_t firstOffset;
  uint32_t rangeCount;

  constexpr uint32_t gainOffset(uint32_t channel, uint32_t range) const {
    return firstOffset + 4 * (2 * rangeCount * channel + range);
  }
  constexpr uint32_t offsetOffset(uint32_t channel, uint32_t range) const {
    return gainOffset(channel, range) + 4 * rangeCount;
  }
};

namespace n831x {
inline constexpr uint32_t kAreaSize = 212;
inline constexpr uint32_t kArea1Base = 256;
inline constexpr uint32_t kSecondReferenceAddress = 504;
// The ranges are those of the gain codes 11, 9, 8, 7 or 6, 5 or 4, 3.
inline constexpr tWordTable kAIWords{20, 6};
// Gain codes 14, 11, 8. On a board with four inputs the last two inputs have these bytes.
inline constexpr tWordTable kAOWords{116, 3};
}  // namespace n831x

namespace n832x {
// Addresses. The words are 4 bytes apart from channel to channel.
struct tArea {
  uint32_t gains;
  uint32_t dcOffsets;
  uint32_t acOffsets;
  uint32_t date;
  uint32_t temperature;
};
inline constexpr tArea kArea0{54, 86, 256, 118, 126};
inline constexpr tArea kArea1{166, 198, 288, 230, 238};
inline constexpr uint32_t kFormatVersionAddress = 5;
inline constexpr uint32_t kReferencePointerAddress = 11;
inline constexpr uint32_t kArea1PointerAddress = 23;
inline constexpr uint32_t kPasswordAddress = 130;
inline constexpr uint32_t kArea1Base = 140;
inline constexpr uint32_t kReferenceAddress = 162;
inline constexpr uint32_t kVendorCodeAddress = 246;
}  // namespace n832x

}  // namespace nKVEMU100
