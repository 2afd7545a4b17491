#pragma once

#include "kvacqfu/attributeIDs.h"
#include "kvacqfu/rangeFlyweights.h"
#include "kvcore.h"

namespace nKVEXL200 {

// One way of checking values. It keeps no state: what is allowed stands in the flyweight.
template <class T>
class iRange {
 public:
  // Leaves in `value` what the attribute will hold, or raises kStatusValueOutOfRange. `flyweight` is the one that the
  // factory was given for this range.
  virtual void coerce(T& value, tAttributeID id, const void* flyweight, tStatus2& status) const = 0;

 protected:
  ~iRange() = default;
};

// The ranges live as long as the platform. Null while the status holds an error.
//
// Every range refuses NaN. A list of doubles takes its nearest entry, the earlier one of two; the other ranges refuse
// what they do not contain. Strings are compared ignoring case.
class tRangeFactory {
 public:
  // T is int32_t, uint32_t, uint64_t or double.
  template <class T>
  static const iRange<T>* getRangeInstancePtr(const tContinuousRangeFlyweight<T>& flyweight, tStatus2& status);
  template <class T>
  static const iRange<T>* getRangeInstancePtr(const tDiscreteRangeFlyweight<T>& flyweight, tStatus2& status);

  static const iRange<tCaseInsensitiveBasicString>* getRangeInstancePtr(
      const tDiscreteRangeFlyweight<const char16_t*>& flyweight, tStatus2& status);
};

}  // namespace nKVEXL200
