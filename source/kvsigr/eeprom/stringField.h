#pragma once

#include <array>

#include "kvsigr/eeprom/iDirectEEPROMAccessor.h"

// The password, the vendor code and the user string of every family: up to four UTF-16LE characters, then zeros.
namespace nKVSIGR100 {

inline constexpr uint32_t kStringFieldBytes = 10;
inline constexpr uint32_t kStringFieldMaxLength = 4;
inline constexpr const char16_t* kVendorCode = u"KRVA";

using tStringField = std::array<uint8_t, kStringFieldBytes>;

// A text ends at its first NUL or after four characters, in both directions.
tStringField encodeStringField(std::u16string_view text);
tWString decodeStringField(const tStringField& field, tStatus2& status);

// Without refresh; the empty text on an error.
tWString readStringField(iDirectEEPROMAccessor& eeprom, uint32_t address, tStatus2& status);
// Leaves the checksum to the caller.
void writeStringField(iDirectEEPROMAccessor& eeprom, uint32_t address, std::u16string_view text, tStatus2& status,
                      uint32_t writeThrough = kEEPROMWriteThrough);

}  // namespace nKVSIGR100
