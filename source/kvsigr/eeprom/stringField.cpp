#include "kvsigr/eeprom/stringField.h"

#include <bit>

namespace nKVSIGR100 {
namespace {

static_assert(std::endian::native == std::endian::little);
using tUnits = std::array<char16_t, kStringFieldBytes / sizeof(char16_t)>;

std::u16string_view cutToField(std::u16string_view text) {
  return text.substr(0, std::min<size_t>(text.find(u'\0'), kStringFieldMaxLength));
}

}  // namespace

tStringField encodeStringField(std::u16string_view text) {
  tUnits units{};
  std::ranges::copy(cutToField(text), units.begin());
  return std::bit_cast<tStringField>(units);
}

tWString decodeStringField(const tStringField& field, tStatus2& status) {
  if (status.isFatal()) return {};
  const auto units = std::bit_cast<tUnits>(field);
  tWString text(cutToField({units.data(), units.size()}));
  checkAllocation(text, status);
  return text;
}

tWString readStringField(iDirectEEPROMAccessor& eeprom, uint32_t address, tStatus2& status) {
  tStringField field{};
  eeprom.readBlock(address, kStringFieldBytes, field.data(), status, kEEPROMNoRefresh);
  return decodeStringField(field, status);
}

void writeStringField(iDirectEEPROMAccessor& eeprom, uint32_t address, std::u16string_view text, tStatus2& status,
                      uint32_t writeThrough) {
  eeprom.writeBlock(address, kStringFieldBytes, encodeStringField(text).data(), status, writeThrough);
}

}  // namespace nKVSIGR100
