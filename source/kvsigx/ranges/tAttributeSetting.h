#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <variant>

#include "kvacqfu/attributeIDs.h"
#include "kvacqfu/attributeValues.h"
#include "kvacqfu/rangeFlyweights.h"

// The vocabulary of the range tables: one row gives one attribute its default and its allowed values.
namespace nKVSIGX100::nRanges {

template <class T>
using tInterval = nKVEXL200::tContinuousRangeFlyweight<T>;
template <class T>
using tList = nKVEXL200::tDiscreteRangeFlyweight<T>;

// std::monostate leaves the attribute's range as the expert built it.
template <class T>
using tAllowed = std::variant<std::monostate, tInterval<T>, tList<T>>;

template <class T>
struct tNumberSetting {
  T defaultValue{};
  tAllowed<T> allowed;
};

struct tTextSetting {
  const char16_t* defaultValue = nullptr;
  std::optional<tList<const char16_t*>> allowed;
};

// A string list starts as one empty string, never as an empty list.
struct tTextListSetting {};

// Attributes keep pointers into their rows, so a table of these must have static storage.
struct tAttributeSetting {
  tAttributeID id = 0;
  std::variant<tNumberSetting<int32_t>, tNumberSetting<uint32_t>, tNumberSetting<uint64_t>, tNumberSetting<double>,
               tTextSetting, tTextListSetting>
      setting;
};

// The rows of one range initializer, in the order in which they are applied.
using tAttributeSettings = std::span<const tAttributeSetting>;

// Carries a double as a template argument, which not every compiler takes bare.
struct tF64Constant {
  constexpr tF64Constant(double number) : value(number) {}
  double value;
};

template <class T, auto... values>
inline constexpr T kStoredValues[] = {values...};
template <tF64Constant... values>
inline constexpr double kStoredF64Values[] = {values.value...};

template <class T, size_t count>
constexpr tList<T> listOf(const T (&values)[count]) {
  return {values, count};
}

template <int32_t... values>
inline constexpr tList<int32_t> kEnumList = listOf(kStoredValues<int32_t, values...>);
template <uint32_t... values>
inline constexpr tList<uint32_t> kU32List = listOf(kStoredValues<uint32_t, values...>);
template <tF64Constant... values>
inline constexpr tList<double> kF64List = listOf(kStoredF64Values<values...>);

inline constexpr tInterval<double> kAnyFiniteValue{std::numeric_limits<double>::lowest(),
                                                   std::numeric_limits<double>::max()};
inline constexpr tList<uint32_t> kOffOrOn = kU32List<0, 1>;
inline constexpr tList<uint32_t> kOffOnly = kU32List<0>;

template <class T>
constexpr tAttributeSetting number(tAttributeID id, T defaultValue, tAllowed<T> allowed) {
  return {id, tNumberSetting<T>{defaultValue, allowed}};
}

constexpr tAttributeSetting choice(tAttributeID id, int32_t defaultValue, tList<int32_t> allowed) {
  return number<int32_t>(id, defaultValue, allowed);
}

constexpr tAttributeSetting u32(tAttributeID id, uint32_t defaultValue, tAllowed<uint32_t> allowed = {}) {
  return number(id, defaultValue, allowed);
}

constexpr tAttributeSetting u64(tAttributeID id, uint64_t defaultValue, tAllowed<uint64_t> allowed = {}) {
  return number(id, defaultValue, allowed);
}

constexpr tAttributeSetting f64(tAttributeID id, double defaultValue, tAllowed<double> allowed) {
  return number(id, defaultValue, allowed);
}

// An attribute whose default is the first, and mostly the only, value of its list.
template <class T>
constexpr tAttributeSetting firstOf(tAttributeID id, tList<T> allowed) {
  return number<T>(id, allowed.values[0], allowed);
}

constexpr tAttributeSetting text(tAttributeID id, const char16_t* defaultValue,
                                 std::optional<tList<const char16_t*>> allowed = {}) {
  return {id, tTextSetting{defaultValue, allowed}};
}

constexpr tAttributeSetting textList(tAttributeID id) { return {id, tTextListSetting{}}; }

// The rows of several tables, one after the other.
template <size_t... counts>
constexpr auto join(const std::array<tAttributeSetting, counts>&... parts) {
  std::array<tAttributeSetting, (counts + ...)> all;
  auto next = all.begin();
  ((next = std::copy(parts.begin(), parts.end(), next)), ...);
  return all;
}

}  // namespace nKVSIGX100::nRanges
