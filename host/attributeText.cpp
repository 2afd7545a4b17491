/*
 * Converts between text on the command line and attribute values. `parseValue` and `formatValue`
 * visit the variant and pass the type it holds to `parse` and `format`, which handle a list by
 * calling themselves for its elements. An address uses the same number parser and falls back on a
 * search by name.
 */
#include "host/attributeText.h"

#include <charconv>

#include "host/tCommand.h"
#include "kvdiagu/tStatus2Description.h"

namespace nHost {
namespace {

template <class Number>
std::optional<Number> toNumber(std::string_view text) {
  Number value{};
  const char* first = text.data();
  const char* end = first + text.size();
  std::from_chars_result result{};
  if constexpr (std::is_integral_v<Number>) {
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    // `from_chars` does not accept the prefix, so it is skipped by hand. It has to come first:
    // "-0x10" is read as decimal, stops at the x and is refused.
    result = std::from_chars(first + (hexadecimal ? 2 : 0), end, value, hexadecimal ? 16 : 10);
  } else {
    result = std::from_chars(first, end, value);
  }
  // `from_chars` stops without an error at the first character that does not fit, so "12x" is
  // refused only by the comparison with the end.
  return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

template <class T>
T parse(std::string_view text) {
  if constexpr (std::is_arithmetic_v<T>) {
    if (const auto number = toNumber<T>(text)) return *number;
    throw tUsageError("Not a number that the attribute can hold: " + std::string(text));
  } else if constexpr (std::same_as<T, std::u16string>) {
    return std::u16string(widenBytes(text).view());
  } else {
    T list;
    // An empty text gives an empty list, but the empty part in "1,,2" throws when the elements are
    // numbers.
    for (const std::string& element : splitList(text)) list.push_back(parse<typename T::value_type>(element));
    return list;
  }
}

template <class T>
std::string format(const T& value) {
  if constexpr (std::same_as<T, double>) {
    return nKVDIAG100::toText(value);
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::same_as<T, std::u16string>) {
    return narrowASCII(value);
  } else {
    std::string text;
    // The first element is told by its address, since an equal value may occur again later.
    for (const auto& element : value) text += (&element == value.data() ? "" : ",") + format(element);
    return text;
  }
}

}  // namespace

tAttributeAddress::tAttributeAddress(std::string_view text) {
  if (const size_t colon = text.find(':'); colon != text.npos) {
    channel = parse<std::u16string>(text.substr(0, colon));
    text.remove_prefix(colon + 1);
  }
  auto found = toNumber<tAttributeID>(text);
  if (!found) found = nKVACQA100::findAttributeID(text);
  if (!found) throw tUsageError("Neither an attribute's name nor a number: " + std::string(text));
  id = *found;
}

std::vector<std::string> splitList(std::string_view text) {
  // Starts with one empty part, so that `back()` is valid from the first character on. "a,"
  // therefore gives "a" and an empty part.
  std::vector<std::string> parts(text.empty() ? 0 : 1);
  for (const char c : text) {
    if (c == ',') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

nKVEXL200::tAnyAttributeValue parseValue(std::string_view text, const nKVEXL200::tAnyAttributeValue& model) {
  return std::visit([&]<class T>(const T&) { return nKVEXL200::tAnyAttributeValue(parse<T>(text)); }, model);
}

std::string formatValue(const nKVEXL200::tAnyAttributeValue& value) {
  return std::visit([](const auto& typed) { return format(typed); }, value);
}

}  // namespace nHost
