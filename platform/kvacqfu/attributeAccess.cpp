/*
 * Carries attribute values between their typed form and one variant. Each entry point takes a
 * tAttributeBase, finds its concrete type by trying casts in a fixed order, and runs a generic
 * lambda on the typed attribute. Reads copy the value into the variant; a write first converts the
 * variant to the attribute's own type and then passes it on as the user's value.
 */
#include "kvacqfu/attributeAccess.h"

#include <cmath>
#include <limits>
#include <utility>

#include "kvacqfu/tAttribute.h"

namespace nKVEXL200 {
namespace {

template <class T>
concept tNumber = std::is_arithmetic_v<T>;

// Tries one type per step and recurses on the rest. The last type is taken by static_cast without
// a test, so the list must cover the type of each attribute passed in.
template <class T, class... Others, class Visit>
auto visitAs(tAttributeBase& attribute, Visit visit) {
  if constexpr (sizeof...(Others) == 0) {
    return visit(static_cast<tAttribute<T>&>(attribute));
  } else {
    auto* typed = castTo<tAttribute<T>>(&attribute);
    return typed ? visit(*typed) : visitAs<Others...>(attribute, visit);
  }
}

// Calls `visit` with the attribute as the tAttribute<T> that it is.
template <class Visit>
auto visitAttribute(tAttributeBase& attribute, Visit visit) {
  // A new attribute type needs an entry here, a toAny overload and an alternative in the variant.
  // tStringList, being last, is the type assumed when no other cast succeeds.
  return visitAs<int32_t, uint32_t, uint64_t, double, tCaseInsensitiveBasicString, tVector<double>, tStringList>(
      attribute, visit);
}

tAnyAttributeValue toAny(tNumber auto value) { return value; }
// Text and lists are copied into standard containers, so the result does not depend on the
// attribute's storage.
tAnyAttributeValue toAny(const tCaseInsensitiveBasicString& text) { return std::u16string(text.view()); }
tAnyAttributeValue toAny(const tVector<double>& list) { return std::vector<double>(list.begin(), list.end()); }
tAnyAttributeValue toAny(const tStringList& list) { return std::vector<std::u16string>(list.begin(), list.end()); }

template <tNumber To, tNumber From>
bool canHold(From value) {
  using tLimits = std::numeric_limits<To>;
  if constexpr (std::is_floating_point_v<To>) {
    // A floating-point target takes any number, though a uint64_t above 2^53 may be rounded.
    return true;
  } else if constexpr (std::is_floating_point_v<From>) {
    // The upper bound is exclusive because the largest uint64_t has no exact double, while 2^64
    // has. For int32_t, 2147483647.0 passes and 2147483648.0 fails; 2.5 fails the trunc test, and
    // so does NaN, which equals nothing.
    return value == std::trunc(value) && value >= tLimits::min() && value < std::ldexp(1.0, tLimits::digits);
  } else {
    // Compares the mathematical values, so -1 is refused for uint32_t instead of becoming
    // 4294967295.
    return std::in_range<To>(value);
  }
}

// The list that a value stands for: itself, or a list of just this element.
template <class Value>
auto asList(const Value& value) {
  if constexpr (tNumber<Value> || std::same_as<Value, std::u16string>) {
    // The span points at the caller's value, which must outlive it.
    return std::span<const Value>(&value, 1);
  } else {
    return std::span(value);
  }
}

// Answers the status code of the conversion.
template <class To, class From>
int32_t convert(const From& from, To& to) {
  if constexpr (tNumber<To> && tNumber<From>) {
    if (!canHold<To>(from)) return kStatusValueOutOfRange;
    to = static_cast<To>(from);
    return kStatusSuccess;
  } else if constexpr (std::same_as<To, tCaseInsensitiveBasicString> && std::same_as<From, std::u16string>) {
    to = std::u16string_view(from);
    return kStatusSuccess;
  } else {
    return kStatusInterfaceCastFailed;
  }
}

template <class Element, class From>
int32_t convert(const From& from, tVector<Element>& to) {
  int32_t code = kStatusSuccess;
  for (const auto& given : asList(from)) {
    Element element{};
    raise(code, convert(given, element));
    // A refused element is appended with its initial value, so two texts offered to a list of
    // doubles give two zeros along with the error code.
    to.push_back(std::move(element));
  }
  return code;
}

}  // namespace

tAnyAttributeValue readAttribute(tAttributeBase& attribute, tStatus2& status) {
  return visitAttribute(attribute, [&](auto& typed) { return toAny(typed.getValue(status)); });
}

tAnyAttributeValue readDesiredValue(tAttributeBase& attribute) {
  return visitAttribute(attribute, [](auto& typed) { return toAny(typed.desiredValue); });
}

tAnyAttributeValue readDefaultValue(tAttributeBase& attribute) {
  return visitAttribute(attribute, [](auto& typed) { return toAny(typed.defaultValue); });
}

void writeAttribute(tAttributeBase& attribute, const tAnyAttributeValue& value, tStatus2& status) {
  visitAttribute(attribute, [&]<class T>(tAttribute<T>& typed) {
    T converted{};
    // T comes from the attribute and the type of given from the variant, so each pairing of the
    // two picks its own convert at compile time.
    const int32_t code = std::visit([&](const auto& given) { return convert(given, converted); }, value);
    // The refusal is reported first; setUserValue is then called in either case, with the same
    // status.
    if (code != kStatusSuccess) typed.setStatusAndDescription(code, status);
    typed.setUserValue(converted, status);
  });
}

}  // namespace nKVEXL200
