#pragma once

#include "kvsigr/support/statusDescriptions.h"
#include "kvsigx/support/expertTypes.h"

namespace nKVSIGX100 {

// The report of an error that names attributes with their values:
//   raise(status, kStatusRangeLimitsInverted, tAttributeReport().addProperty(low.id, a).addProperty(high.id, b));
class tAttributeReport : public nKVSIGR100::tGenericStatusDescription {
 public:
  // The property's id, then the value as its type asks: an int32_t or enumerator as a value of that property's
  // enumeration.
  template <class T>
  tAttributeReport& addProperty(tAttributeID id, const T& value, int32_t valueTag = kTagValue,
                                int32_t propertyTag = kTagProperty) {
    addPropertyIDItem(propertyTag, id);
    if constexpr (std::same_as<T, double>) {
      addF64Item(valueTag, value);
    } else if constexpr (std::same_as<T, uint32_t>) {
      addU32Item(valueTag, value);
    } else if constexpr (std::same_as<T, uint64_t>) {
      addU64Item(valueTag, value);
    } else if constexpr (std::same_as<T, int32_t> || std::is_enum_v<T>) {
      addEnumItem(valueTag, id, value);
    } else {
      addWStringItem(valueTag, value);
    }
    return *this;
  }

  tAttributeReport& addLineBreak() {
    tGenericStatusDescription::addLineBreak();
    return *this;
  }
};

// Raises `code` with one item: a property's id under `tag`.
void raiseForProperty(tStatus2& status, int32_t code, int32_t tag, tAttributeID id, const tRaiseSite& site = {});

// kStatusRateNeedsChannelSetting: the rate can be had only with low-rate decimation, which is off.
void raiseRateNeedsDecimation(tStatus2& status, double rate, const tRaiseSite& site = {});

}  // namespace nKVSIGX100
