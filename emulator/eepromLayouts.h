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

namespace nTessera {
inline constexpr uint32_t kArea1Base = 832;
// For the channels 0 to 7, and 8 to 15.
inline constexpr uint32_t kReferenceAddresses[] = {1620, 1624};
inline constexpr tWordTable kAIWords = n831x::kAIWords;
}  // namespace nTessera

namespace n8347 {
inline constexpr uint32_t kArea1Base = 1596;
// The addresses at which the words of area 0 and of area 1 begin.
inline constexpr uint32_t kWordsAddresses[] = {60, 1644};
inline constexpr uint32_t kWordBytes = 3;
// Gain codes 8, 7, 5, 3.
inline constexpr uint32_t kRangeCount = 4;

// The board is calibrated apart for each coupling, and for the rates up to and above 102400 S/s.
struct tSignalPath {
  bool dcCoupled;
  bool highRate;

  constexpr uint32_t index() const { return 2 * dcCoupled + highRate; }
  // From the start of an area's words. There is room for 16 channels on every model.
  constexpr uint32_t gainOffset(uint32_t channel, uint32_t range) const {
    return kWordBytes * (2 * kRangeCount * (16 * index() + channel) + range);
  }
  constexpr uint32_t offsetOffset(uint32_t channel, uint32_t range) const {
    return gainOffset(channel, range) + kWordBytes * kRangeCount;
  }
  // For the channels 0 to 7 (group 0) or 8 to 15.
  constexpr uint32_t referenceAddress(uint32_t group) const {
    return kArea1Base + kReferenceOffset + 4 * (2 * index() + group);
  }
};
inline constexpr tSignalPath kSignalPaths[] = {{false, false}, {false, true}, {true, false}, {true, true}};
}  // namespace n8347

namespace nLumabox {
inline constexpr uint32_t kArea1Base = 112;
// The input offsets are those for AC coupling.
inline constexpr tWordTable kAIWords{20, 1};
inline constexpr tWordTable kAOWords{60, 1};
// One word for each input, outside both areas.
inline constexpr uint32_t kDCOffsetsAddress = 180;
}  // namespace nLumabox

}  // namespace nKVEMU100
