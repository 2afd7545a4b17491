#pragma once

#include "kvcore.h"
#include "kvdiagu/tStatus2Description.h"

namespace nKVSIGR100::nKVQUOKKA_1_0 {

// Builds the report items of an error in the raising statement:
//   raise(status, kStatusOffsetOutOfLimits, tGenericStatusDescription().addU32Item(kTagChannelNumber, channel));
// A failure to add an item stays in the description and never reaches the status that is raised.
class tGenericStatusDescription : public nKVDIAG100::tStatus2Description {
 public:
  tGenericStatusDescription& addItem(int32_t tag, const nKVDIAG100::iVariantReportable& value);
  tGenericStatusDescription& addU32Item(int32_t tag, uint32_t value);
  tGenericStatusDescription& addU64Item(int32_t tag, uint64_t value);
  tGenericStatusDescription& addF64Item(int32_t tag, double value);
  tGenericStatusDescription& addWStringItem(int32_t tag, std::u16string_view value);
  tGenericStatusDescription& addI32ListItem(int32_t tag, std::span<const int32_t> values);
  tGenericStatusDescription& addF64ListItem(int32_t tag, std::span<const double> values);
  tGenericStatusDescription& addRangeItem(int32_t tag, double low, double high);
  tGenericStatusDescription& addPropertyIDItem(int32_t tag, uint32_t propertyID);
  tGenericStatusDescription& addEnumItem(int32_t tag, uint32_t propertyID, int32_t value);
  // As addEnumItem, but a value that is negative as an i32 becomes a plain u32.
  tGenericStatusDescription& addEnumOrValueItem(int32_t tag, uint32_t propertyID, uint32_t value);
  tGenericStatusDescription& addPropertyF64ValueItems(uint32_t propertyID, double value);
  tGenericStatusDescription& addDeviceItem(const tGUID& device);
  tGenericStatusDescription& addHeader(int32_t tag);
  tGenericStatusDescription& addLineBreak();

 private:
  tStatus2 itemStatus_;
};

void addF64ReportItem(int32_t tag, double value, nKVDIAG100::tStatus2Description& description, tStatus2& status);
void addF64VectorReportItem(int32_t tag, std::span<const double> values, nKVDIAG100::tStatus2Description& description,
                            tStatus2& status);

// The two range descriptions report a failure to add an item into the caller's status.
template <std::same_as<double> T>
class tContinuousRangeErrorDescription : public tGenericStatusDescription {
 public:
  tContinuousRangeErrorDescription(T value, uint32_t propertyID, T low, T high, tStatus2& status) {
    addReportItem(kTagProperty, nKVDIAG100::tPropertyIDReportable(propertyID), status);
    addF64ReportItem(kTagRejectedValue, value, *this, status);
    addF64ReportItem(kTagUpperEnd, high, *this, status);
    addF64ReportItem(kTagLowerEnd, low, *this, status);
  }
};

template <std::same_as<double> T>
class tDiscreteRangeErrorDescription : public tGenericStatusDescription {
 public:
  tDiscreteRangeErrorDescription(T value, uint32_t propertyID, std::span<const T> validValues, tStatus2& status) {
    addReportItem(kTagProperty, nKVDIAG100::tPropertyIDReportable(propertyID), status);
    addF64ReportItem(kTagRejectedValue, value, *this, status);
    addF64VectorReportItem(kTagValidValues, validValues, *this, status);
  }
};

class tConflictingAttributesStatusDescription : public tGenericStatusDescription {
 public:
  tConflictingAttributesStatusDescription& addConflictingAttributeF64(uint32_t propertyID, double value);
  tConflictingAttributesStatusDescription& addConflictingAttributeWString(uint32_t propertyID,
                                                                          std::u16string_view value);
};

}  // namespace nKVSIGR100::nKVQUOKKA_1_0

namespace nKVSIGR100 {
using nKVQUOKKA_1_0::tGenericStatusDescription;  // NOLINT(misc-unused-using-decls)
}
