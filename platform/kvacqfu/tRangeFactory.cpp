/*
 * Checks attribute values against the limits or lists that flyweights hold. The factory picks a
 * range by the flyweight's type and hands out one shared, stateless instance of it. When a value
 * is to be checked, the range receives the flyweight as an untyped pointer and casts it back, so
 * it must get the kind of flyweight that it was obtained for. Values that are not allowed end in a
 * tRefusal, which raises the error with the attribute, the value and what would have been allowed.
 */
#include "kvacqfu/tRangeFactory.h"

#include <algorithm>
#include <cmath>

#include "kvdiagu/tStatus2Description.h"

namespace nKVEXL200 {
namespace {

// The report of a value that a range does not allow. An item that cannot be stored is left out.
template <class T>
class tRefusal {
 public:
  tRefusal(tAttributeID id, const T& value) {
    description_.addReportItem(kTagProperty, nKVDIAG100::tPropertyIDReportable(id), dropped_);
    add(kTagRejectedValue, {&value, 1});
  }

  tRefusal& add(int32_t tag, std::span<const T> values) {
    description_.addReportItem(tag, nKVDIAG100::tIntrinsicTypeReportable<T>(values, dropped_), dropped_);
    return *this;
  }

  void raiseInto(tStatus2& status, const tRaiseSite& site = {}) const {
    raise(status, kStatusValueOutOfRange, description_, site);
  }

 private:
  nKVDIAG100::tStatus2Description description_;
  tStatus2 dropped_;
};

template <class T>
std::span<const T> listedValues(const void* flyweight) {
  const auto& list = *static_cast<const tDiscreteRangeFlyweight<T>*>(flyweight);
  return {list.values, list.count};
}

// Needs a list with at least one entry, since minmax has no result for an empty one, and a value
// other than NaN. The caller checks both.
double nearestEntry(std::span<const double> list, double value) {
  // Seen from far outside the list, all entries would round to one distance.
  const auto [lowest, highest] = std::ranges::minmax(list);
  // With the list 1, 2, 5 and the value 1e300, each distance would come out as 1e300 and the first
  // entry, 1, would win. Clamped to 5, the distances are 4, 3 and 0, and 5 wins.
  const double target = std::clamp(value, lowest, highest);
  return std::ranges::min(list, {}, [target](double entry) { return std::abs(entry - target); });
}

template <class T>
class tContinuousRange final : public iRange<T> {
 public:
  void coerce(T& value, tAttributeID id, const void* flyweight, tStatus2& status) const override {
    const auto& ends = *static_cast<const tContinuousRangeFlyweight<T>*>(flyweight);
    // Both ends are allowed. The test asks whether the value is inside, not whether it is outside:
    // NaN fails each comparison and so goes on to the refusal.
    if (ends.minimum <= value && value <= ends.maximum) return;
    tRefusal(id, value).add(kTagUpperEnd, {&ends.maximum, 1}).add(kTagLowerEnd, {&ends.minimum, 1}).raiseInto(status);
  }
};

template <class T>
class tDiscreteRange final : public iRange<T> {
 public:
  void coerce(T& value, tAttributeID id, const void* flyweight, tStatus2& status) const override {
    const auto list = listedValues<T>(flyweight);
    if constexpr (std::same_as<T, double>) {
      // An empty list and NaN skip the rounding and are refused by the search below, as NaN equals
      // no entry. Any other double has become an entry by then and is found.
      if (!list.empty() && !std::isnan(value)) value = nearestEntry(list, value);
    }
    if (std::ranges::find(list, value) == list.end()) tRefusal(id, value).add(kTagValidValues, list).raiseInto(status);
  }
};

class tStringListRange final : public iRange<tCaseInsensitiveBasicString> {
 public:
  void coerce(tCaseInsensitiveBasicString& value, tAttributeID id, const void* flyweight,
              tStatus2& status) const override {
    const auto list = listedValues<const char16_t*>(flyweight);
    // A match leaves the value in the caller's spelling, not the list's.
    if (std::ranges::any_of(list, [&](const char16_t* entry) { return value == entry; })) return;
    // A tRefusal reports the value and the list as one type, so the entries are turned into
    // strings like the value.
    tVector<tWString> allowed;
    for (const char16_t* entry : list) allowed.push_back(entry);
    tRefusal(id, tWString(value)).add(kTagValidValues, allowed).raiseInto(status);
  }
};

template <class Range>
const Range* sharedInstance(const tStatus2& status) {
  // One constant serves all attributes with this kind of range, which works only as long as the
  // ranges have no members of their own.
  static constexpr Range kRange{};
  return status.isFatal() ? nullptr : &kRange;
}

}  // namespace

// The flyweight has no name here because only its type counts: it selects T and the kind of range.
// Its limits are read at each check.
template <class T>
const iRange<T>* tRangeFactory::getRangeInstancePtr(const tContinuousRangeFlyweight<T>&, tStatus2& status) {
  return sharedInstance<tContinuousRange<T>>(status);
}

template <class T>
const iRange<T>* tRangeFactory::getRangeInstancePtr(const tDiscreteRangeFlyweight<T>&, tStatus2& status) {
  return sharedInstance<tDiscreteRange<T>>(status);
}

const iRange<tCaseInsensitiveBasicString>* tRangeFactory::getRangeInstancePtr(
    const tDiscreteRangeFlyweight<const char16_t*>&, tStatus2& status) {
  return sharedInstance<tStringListRange>(status);
}

// The templates are defined in this file, so other files can link only to the types listed here.
// The string list is an ordinary overload and needs no entry.
template const iRange<int32_t>* tRangeFactory::getRangeInstancePtr(const tContinuousRangeFlyweight<int32_t>&,
                                                                   tStatus2&);
template const iRange<uint32_t>* tRangeFactory::getRangeInstancePtr(const tContinuousRangeFlyweight<uint32_t>&,
                                                                    tStatus2&);
template const iRange<uint64_t>* tRangeFactory::getRangeInstancePtr(const tContinuousRangeFlyweight<uint64_t>&,
                                                                    tStatus2&);
template const iRange<double>* tRangeFactory::getRangeInstancePtr(const tContinuousRangeFlyweight<double>&, tStatus2&);
template const iRange<int32_t>* tRangeFactory::getRangeInstancePtr(const tDiscreteRangeFlyweight<int32_t>&, tStatus2&);
template const iRange<uint32_t>* tRangeFactory::getRangeInstancePtr(const tDiscreteRangeFlyweight<uint32_t>&,
                                                                    tStatus2&);
template const iRange<uint64_t>* tRangeFactory::getRangeInstancePtr(const tDiscreteRangeFlyweight<uint64_t>&,
                                                                    tStatus2&);
template const iRange<double>* tRangeFactory::getRangeInstancePtr(const tDiscreteRangeFlyweight<double>&, tStatus2&);

}  // namespace nKVEXL200
