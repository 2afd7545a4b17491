#pragma once

#include "kvacqfu/attributeAccess.h"

// Attributes on the command line. What cannot be understood throws tUsageError.
namespace nHost {

// "[CHANNEL:]ID", where ID is a number or an attribute's name.
struct tAttributeAddress {
  explicit tAttributeAddress(std::string_view text);

  std::u16string channel;  // empty when none was given
  tAttributeID id = 0;
};

// The parts of a list that commas separate; none for an empty text.
std::vector<std::string> splitList(std::string_view text);

// A value of the same type as `model`. Integers are decimal, or hexadecimal after "0x".
nKVEXL200::tAnyAttributeValue parseValue(std::string_view text, const nKVEXL200::tAnyAttributeValue& model);

// Doubles have all their digits.
std::string formatValue(const nKVEXL200::tAnyAttributeValue& value);

}  // namespace nHost
