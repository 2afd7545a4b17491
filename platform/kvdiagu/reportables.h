#pragma once

#include "kvdiagu/tStatus2.h"
#include "kvobmu/tGUID.h"

namespace nKVDIAG100 {

// Turns report values into the words of an error text.
class iReportableTranslator {
 public:
  virtual ~iReportableTranslator() = default;
  virtual nKVOBM100::tObject* getInterface(const nKVOBM100::tClass& requested, tStatus2& status) = 0;
  virtual tWString getText(double value, tStatus2& status) = 0;
  virtual tWString getText(uint32_t value, tStatus2& status) = 0;
  virtual tWString getText(int32_t value, tStatus2& status) = 0;
  virtual tWString getText(uint64_t value, tStatus2& status) = 0;
  virtual tWString getText(const tWString& value, tStatus2& status) = 0;
  virtual tWString getElementSeparator(tStatus2& status) = 0;
  virtual tWString getLeadingText(tStatus2& status) = 0;
  virtual tWString getRangeSeparator(tStatus2& status) = 0;
  virtual void prepare(tWString& out, tStatus2& status) = 0;
};

class iReportableTranslatorForEmptyContainers : public virtual nKVOBM100::tObject {
  KV_INTERFACE(nKVDIAG100::iReportableTranslatorForEmptyContainers, tObject);
  virtual tWString getEmptyText(tStatus2& status) = 0;
};

// The value of a report item.
class iVariantReportable : public virtual nKVOBM100::iCloneableExternalizable {
  KV_INTERFACE(nKVDIAG100::iVariantReportable, iCloneableExternalizable);
  // Appends to `out`.
  virtual void translate(iReportableTranslator& translator, tWString& out, tStatus2& status) const = 0;
  // Values of different classes differ, and NaN equals nothing.
  virtual bool isEqual(const iVariantReportable& other, tStatus2& status) const = 0;
};

// Gives a value class, which lists its `fields()` and has its own `appendText`, the operations of the interface.
template <class Self>
class tReportable : public iVariantReportable {
 public:
  void translate(iReportableTranslator& translator, tWString& out, tStatus2& status) const override;
  bool isEqual(const iVariantReportable& other, tStatus2& status) const override;
  iCloneable* clone(int32_t& status) const override;
  void writeExternal(nKVOBM100::iObjectWriter& writer, int32_t& status) const override;
  void readExternal(nKVOBM100::iObjectReader& reader, int32_t& status) override;

 private:
  const Self& self() const { return static_cast<const Self&>(*this); }
};

template <class T>
constexpr std::string_view intrinsicReportableName() {
  if (std::same_as<T, uint32_t>) return "nKVDIAG100::tIntrinsicTypeReportable<unsigned long>";
  if (std::same_as<T, int32_t>) return "nKVDIAG100::tIntrinsicTypeReportable<long>";
  if (std::same_as<T, uint64_t>) return "nKVDIAG100::tIntrinsicTypeReportable<unsigned __int64>";
  if (std::same_as<T, double>) return "nKVDIAG100::tIntrinsicTypeReportable<double>";
  return "nKVDIAG100::tIntrinsicTypeReportable<wstring>";
}

// One value or a list of uint32_t, int32_t, uint64_t, double or tWString.
template <class T>
class tIntrinsicTypeReportable : public tReportable<tIntrinsicTypeReportable<T>> {
  KV_CLASS_NAMED(intrinsicReportableName<T>(), iVariantReportable);
  tIntrinsicTypeReportable() = default;
  // Stays empty when the status holds an error.
  tIntrinsicTypeReportable(const T& value, tStatus2& status) {
    if (status.isNotFatal()) values.push_back(value);
    checkAllocation(values, status);
  }
  tIntrinsicTypeReportable(std::span<const T> list, tStatus2& status) : values(list) {
    checkAllocation(values, status);
  }

  bool allocationFailed() const { return values.allocationFailed(); }
  static auto fields(auto& self) { return std::tie(self.values); }
  void appendText(iReportableTranslator& translator, tWString& out, tStatus2& status) const;

  tVector<T> values;
};

template <std::same_as<double> T>
class tBoundedRangeReportable : public tReportable<tBoundedRangeReportable<T>> {
  KV_CLASS(nKVDIAG100::tBoundedRangeReportable<double>, iVariantReportable);
  tBoundedRangeReportable() = default;
  tBoundedRangeReportable(T low, T high) : low(low), high(high) {}

  static auto fields(auto& self) { return std::tie(self.low, self.high); }
  void appendText(iReportableTranslator& translator, tWString& out, tStatus2& status) const;

  T low{};
  T high{};
};

class tPropertyIDReportable : public tReportable<tPropertyIDReportable> {
  KV_CLASS(nKVDIAG100::tPropertyIDReportable, iVariantReportable);
  explicit tPropertyIDReportable(uint32_t propertyID = 0) : propertyID(propertyID) {}

  static auto fields(auto& self) { return std::tie(self.propertyID); }
  void appendText(iReportableTranslator& translator, tWString& out, tStatus2& status) const;

  uint32_t propertyID;
};

// One value or a list of values of the enumeration that a property takes.
class tEnumPropertyReportable : public tReportable<tEnumPropertyReportable> {
  KV_CLASS(nKVDIAG100::tEnumPropertyReportable, iVariantReportable);
  tEnumPropertyReportable() = default;
  tEnumPropertyReportable(uint32_t propertyID, std::span<const int32_t> list) : propertyID(propertyID), values(list) {}
  tEnumPropertyReportable(uint32_t propertyID, int32_t value) : propertyID(propertyID), values{value} {}

  bool allocationFailed() const { return values.allocationFailed(); }
  static auto fields(auto& self) { return std::tie(self.propertyID, self.values); }
  void appendText(iReportableTranslator& translator, tWString& out, tStatus2& status) const;

  uint32_t propertyID = 0;
  tVector<int32_t> values;
};

class tGUIDReportable : public tReportable<tGUIDReportable> {
  KV_CLASS(nKVDIAG100::tGUIDReportable, iVariantReportable);
  tGUIDReportable() = default;
  explicit tGUIDReportable(const nKVOBM100::tGUID& device) : words(device.words()) {}

  static auto fields(auto& self) { return std::tie(self.words[0], self.words[1], self.words[2], self.words[3]); }
  void appendText(iReportableTranslator& translator, tWString& out, tStatus2& status) const;

  nKVOBM100::tGUIDWords words{};
};

}  // namespace nKVDIAG100
