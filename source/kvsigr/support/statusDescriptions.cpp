#include "kvsigr/support/statusDescriptions.h"

namespace nKVSIGR100::nKVQUOKKA_1_0 {

using nKVDIAG100::tIntrinsicTypeReportable;

tGenericStatusDescription& tGenericStatusDescription::addItem(int32_t tag,
                                                              const nKVDIAG100::iVariantReportable& value) {
  addReportItem(tag, value, itemStatus_);
  return *this;
}

tGenericStatusDescription& tGenericStatusDescription::addU32Item(int32_t tag, uint32_t value) {
  return addItem(tag, tIntrinsicTypeReportable<uint32_t>(value, itemStatus_));
}

tGenericStatusDescription& tGenericStatusDescription::addU64Item(int32_t tag, uint64_t value) {
  return addItem(tag, tIntrinsicTypeReportable<uint64_t>(value, itemStatus_));
}

tGenericStatusDescription& tGenericStatusDescription::addF64Item(int32_t tag, double value) {
  return addItem(tag, tIntrinsicTypeReportable<double>(value, itemStatus_));
}

tGenericStatusDescription& tGenericStatusDescription::addWStringItem(int32_t tag, std::u16string_view value) {
  return addItem(tag, tIntrinsicTypeReportable<tWString>(tWString(value), itemStatus_));
}

tGenericStatusDescription& tGenericStatusDescription::addI32ListItem(int32_t tag, std::span<const int32_t> values) {
  return addItem(tag, tIntrinsicTypeReportable<int32_t>(values, itemStatus_));
}

tGenericStatusDescription& tGenericStatusDescription::addF64ListItem(int32_t tag, std::span<const double> values) {
  return addItem(tag, tIntrinsicTypeReportable<double>(values, itemStatus_));
}

tGenericStatusDescription& tGenericStatusDescription::addRangeItem(int32_t tag, double low, double high) {
  return addItem(tag, nKVDIAG100::tBoundedRangeReportable<double>(low, high));
}

tGenericStatusDescription& tGenericStatusDescription::addPropertyIDItem(int32_t tag, uint32_t propertyID) {
  return addItem(tag, nKVDIAG100::tPropertyIDReportable(propertyID));
}

tGenericStatusDescription& tGenericStatusDescription::addEnumItem(int32_t tag, uint32_t propertyID, int32_t value) {
  return addItem(tag, nKVDIAG100::tEnumPropertyReportable(propertyID, value));
}

tGenericStatusDescription& tGenericStatusDescription::addEnumOrValueItem(int32_t tag, uint32_t propertyID,
                                                                         uint32_t value) {
  const auto enumerated = static_cast<int32_t>(value);
  return enumerated >= 0 ? addEnumItem(tag, propertyID, enumerated) : addU32Item(tag, value);
}

tGenericStatusDescription& tGenericStatusDescription::addPropertyF64ValueItems(uint32_t propertyID, double value) {
  return addPropertyIDItem(kTagProperty, propertyID).addF64Item(kTagValue, value);
}

tGenericStatusDescription& tGenericStatusDescription::addDeviceItem(const tGUID& device) {
  return addItem(kTagDevice, nKVDIAG100::tGUIDReportable(device));
}

tGenericStatusDescription& tGenericStatusDescription::addHeader(int32_t tag) {
  tStatus2Description::addHeader(tag, itemStatus_);
  return *this;
}

tGenericStatusDescription& tGenericStatusDescription::addLineBreak() {
  tStatus2Description::addLineBreak(itemStatus_);
  return *this;
}

void addF64ReportItem(int32_t tag, double value, nKVDIAG100::tStatus2Description& description, tStatus2& status) {
  addF64VectorReportItem(tag, {&value, 1}, description, status);
}

void addF64VectorReportItem(int32_t tag, std::span<const double> values, nKVDIAG100::tStatus2Description& description,
                            tStatus2& status) {
  description.addReportItem(tag, tIntrinsicTypeReportable<double>(values, status), status);
}

tConflictingAttributesStatusDescription& tConflictingAttributesStatusDescription::addConflictingAttributeF64(
    uint32_t propertyID, double value) {
  addPropertyIDItem(kTagProperty, propertyID).addF64Item(kTagConflictingValue, value);
  return *this;
}

tConflictingAttributesStatusDescription& tConflictingAttributesStatusDescription::addConflictingAttributeWString(
    uint32_t propertyID, std::u16string_view value) {
  addPropertyIDItem(kTagProperty, propertyID).addWStringItem(kTagConflictingValue, value);
  return *this;
}

}  // namespace nKVSIGR100::nKVQUOKKA_1_0
