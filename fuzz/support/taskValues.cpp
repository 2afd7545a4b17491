/*
 * Makes values for attribute writes and turns values into text for the notes. `anyValueFor` reads
 * the attribute's default to learn which type it holds, then draws a value of that type. Where the
 * attribute has a list of allowed values, a single integer, double or text mostly comes from that
 * list. Other texts come mainly from a fixed table of names.
 */
#include "fuzz/support/taskValues.h"

#include <sstream>

#include "kvacqfu/tAttribute.h"

namespace {

using namespace nKVEXL200;

// PXI_Trig1 and ai0 also stand here in another case. Dev1 and Master are the names under which the
// task fuzzer plugs in its boards, while Unknown is none of them.
constexpr std::u16string_view kTexts[] = {u"",
                                          u"None",
                                          u"OnboardClock",
                                          u"PXI_Clk10",
                                          u"PXIe_Clk100",
                                          u"PXI_Trig0",
                                          u"PXI_Trig1",
                                          u"pxi_trig1",
                                          u"PXI_Star",
                                          u"PFI0",
                                          u"UIO0",
                                          u"QELM0",
                                          u"RTUSTARTRIG",
                                          u"RTUSTARx",
                                          u"SyncPulse",
                                          u"SampleClockTimebase",
                                          u"ai/StartTrigger",
                                          u"ao/StartTrigger",
                                          u"ai/SampleClock",
                                          u"/Dev1/SyncPulse",
                                          u"/Dev1/SampleClockTimebase",
                                          u"/Dev1/PXI_Clk10",
                                          u"/Master/SyncPulse",
                                          u"/Master/SampleClockTimebase",
                                          u"/Master/ai/StartTrigger",
                                          u"/Master/ai/ReferenceTrigger",
                                          u"/Unknown/SyncPulse",
                                          u"ai0",
                                          u"AI0",
                                          u"ai1",
                                          u"ai2",
                                          u"ai15",
                                          u"Dev1/ai1",
                                          u"Master/ai0"};

// The attribute's list of allowed values; null when it has another kind of range, or none.
template <class Entry, class T>
const tDiscreteRangeFlyweight<Entry>* listOf(const tAttribute<T>& attribute) {
  // Has no entries and serves only to ask the factory for this kind of range.
  static constexpr tDiscreteRangeFlyweight<Entry> kAnyList{};
  tStatus2 status;
  // The kind of range is told by the address of its instance. This test has to come before the
  // cast below, which does not check the type of the flyweight itself.
  if (attribute.range != tRangeFactory::getRangeInstancePtr(kAnyList, status)) return nullptr;
  return static_cast<const tDiscreteRangeFlyweight<Entry>*>(attribute.flyweight);
}

// An entry of that list when there is one, else `other()`.
template <class T, class Entry = T, class Other>
auto anyListedOr(tAttributeBase& attribute, tInput& input, Other other) -> decltype(other()) {
  // `T` must be the attribute's own type, since the result of the cast is dereferenced at once.
  // `Entry` differs from it for texts, whose lists hold plain character pointers.
  const auto* list = listOf<Entry>(*castTo<tAttribute<T>>(&attribute));
  // One time in eight a listed attribute gets a free value too, so that values outside the list
  // are tried. An empty list must not get past here, because `below(0)` would divide by zero.
  if (!list || list->count == 0 || input.oneIn(8)) return other();
  return list->values[input.below(list->count)];
}

template <class Make>
auto anyList(tInput& input, Make make) {
  // 0 to 3 entries, so empty lists come up as well.
  std::vector<decltype(make())> list(input.below(4));
  for (auto& entry : list) entry = make();
  return list;
}

void print(std::ostream& out, const std::u16string& text) { out << '"' << narrowASCII(text) << "\" "; }
void print(std::ostream& out, double number) { out << number << ' '; }
template <class T>
void print(std::ostream& out, const std::vector<T>& list) {
  for (const T& entry : list) print(out, entry);
}

}  // namespace

std::u16string anyText(tInput& input) {
  // The string is built within this expression, while the widened temporary that the view comes
  // from still exists.
  return std::u16string(input.oneIn(16) ? widenBytes(input.text(16)).view() : input.anyOf(kTexts));
}

tAnyAttributeValue anyValueFor(tAttributeBase& attribute, tInput& input) {
  const auto number = [&] { return input.number(); };
  const auto text = [&] { return anyText(input); };
  // The visit passes the default value only for its type; the value itself is ignored.
  const auto make = [&]<class T>(const T&) -> tAnyAttributeValue {
    if constexpr (std::same_as<T, uint64_t>) {
      // `word` has 32 bits, so the complement is what reaches the upper half: 0 becomes 2^64 - 1.
      const uint64_t word = input.word();
      return input.oneIn(8) ? ~word : word;
    } else if constexpr (std::is_integral_v<T>) {
      // The cast may change the sign: UINT32_MAX becomes -1 in an int32_t.
      return anyListedOr<T>(attribute, input, [&] { return static_cast<T>(input.word()); });
    } else if constexpr (std::same_as<T, double>) {
      return anyListedOr<T>(attribute, input, number);
    } else if constexpr (std::same_as<T, std::u16string>) {
      return anyListedOr<tCaseInsensitiveBasicString, const char16_t*>(attribute, input, text);
    } else if constexpr (std::same_as<T, std::vector<double>>) {
      return anyList(input, number);
    } else {
      return anyList(input, text);
    }
  };
  return std::visit(make, readDefaultValue(attribute));
}

std::string describeValue(const tAnyAttributeValue& value) {
  std::ostringstream out;
  // 17 significant digits tell any two doubles apart, so a noted step can be repeated with exactly
  // the same number.
  out.precision(17);
  std::visit([&](const auto& held) { print(out, held); }, value);
  return out.str();
}
