#pragma once

#include "kvacqfu/attributeValues.h"
#include "kvacqfu/tAttributeBase.h"
#include "kvacqfu/tRangeFactory.h"

namespace nKVEXL200 {

using tStringList = tVector<tCaseInsensitiveBasicString>;

template <class T>
constexpr std::string_view attributeClassName() {
  if (std::same_as<T, int32_t>) return "nKVEXL200::tAttribute<long>";
  if (std::same_as<T, uint32_t>) return "nKVEXL200::tAttribute<unsigned long>";
  if (std::same_as<T, uint64_t>) return "nKVEXL200::tAttribute<unsigned __int64>";
  if (std::same_as<T, double>) return "nKVEXL200::tAttribute<double>";
  if (std::same_as<T, tCaseInsensitiveBasicString>) return "nKVEXL200::tAttribute<tCaseInsensitiveBasicString>";
  if (std::same_as<T, tVector<double>>) return "nKVEXL200::tAttribute<vector<double>>";
  return "nKVEXL200::tAttribute<vector<tCaseInsensitiveBasicString>>";
}

// An attribute of one of the seven types at the end of this file. Construction cannot fail:
//   tAttribute<double> sampleRate{kAttributeSampleRate};
// Unless noted, a write does nothing while the status holds an error, and a write that fails changes nothing.
template <class T>
class tAttribute : public tAttributeBase {
 public:
  using tValue = T;
  static constexpr nKVOBM100::tClassID ___classID{attributeClassName<T>()};

  explicit tAttribute(tAttributeID id = 0);
  const void* ___KOBXDynamicCast(const nKVOBM100::tClassID& wanted) const override;
  ~tAttribute() override;
  void importUserDesiredValue(nKVOBM100::iObjectReader& reader, tStatus2& status) override;
  void exportUserDesiredValue(nKVOBM100::iObjectWriter& writer, tStatus2& status) const override;
  void resetToDefault(tStatus2& status) override;

  // The actual value, after the retrieval strategy; also when the status holds an error.
  const T& getValue(tStatus2& status) {
    _invokeRetrievalStrategy(status);
    return actualValue;
  }

  // Sets all three values, unchecked. Strings and string lists are set even when the status holds an error.
  void setDefaultValue(const T& value, tStatus2& status);

  // An expert's write, which overrides a user's. The range coerces or refuses the value; a committed task refuses it
  // unless the committal strategy takes it. Answers whether anything changed.
  bool setCoercedValue(const T& value, tStatus2& status);

  // The user's write, under the same rules.
  void setUserValue(const T& value, tStatus2& status);

  // Writes only the actual value, unchecked, and answers whether it differed (strings ignoring case).
  bool setActualValue(const T& value, tStatus2& status);

  // Takes a tContinuousRangeFlyweight or tDiscreteRangeFlyweight, which must outlive the attribute.
  template <class Flyweight>
  void setRange(const Flyweight& allowed, tStatus2& status) {
    if (status.isFatal()) return;
    flyweight = &allowed;
    range = tRangeFactory::getRangeInstancePtr(allowed, status);
  }
  template <class Flyweight>
  void setRange(const Flyweight&& temporary, tStatus2& status) = delete;

  static bool checkValueAllocation(const T& value, tStatus2& status, const tRaiseSite& site = {}) {
    return require(!hasAllocationFailed(value), kStatusOutOfMemory, status, site);
  }

  T defaultValue{};
  T desiredValue{};  // what the user or the expert asked for
  T actualValue{};   // what is in force
  const iRange<T>* range = nullptr;
  const void* flyweight = nullptr;

 private:
  bool write(const T& value, tAttributeState newState, tStatus2& status);
  bool store(const T& value, tAttributeState newState, tStatus2& status);
};

// The compiler's text for this function, which differs for every class.
template <class Class>
constexpr std::string_view nameOfInstantiation() {
  return __PRETTY_FUNCTION__;
}

// Holds a value of one enumeration of attributeValues.h.
template <class Enumeration>
class tAttributeEnum : public tAttribute<int32_t> {
 public:
  static constexpr nKVOBM100::tClassID ___classID{nameOfInstantiation<Enumeration>()};

  using tAttribute::tAttribute;
  const void* ___KOBXDynamicCast(const nKVOBM100::tClassID& wanted) const override {
    return wanted == ___classID ? this : tAttribute::___KOBXDynamicCast(wanted);
  }
};

class iAttributeObserver {
 public:
  virtual ~iAttributeObserver() = default;
  virtual void onChanged(tAttributeBase& attribute) = 0;
};

// Tells its observer of every write and reset by the user.
template <class T>
class tAttributeObservable : public tAttribute<T> {
 public:
  static constexpr nKVOBM100::tClassID ___classID{nameOfInstantiation<tAttributeObservable>()};

  using tAttribute<T>::tAttribute;
  const void* ___KOBXDynamicCast(const nKVOBM100::tClassID& wanted) const override {
    return wanted == ___classID ? this : tAttribute<T>::___KOBXDynamicCast(wanted);
  }

  iAttributeObserver* observer = nullptr;

 private:
  void onChangedByUser() override {
    if (observer) observer->onChanged(*this);
  }
};

using tStringAttribute = tAttribute<tCaseInsensitiveBasicString>;
using tStringListAttribute = tAttribute<tStringList>;

// A null attribute, or one of another class, gives null and kStatusInterfaceCastFailed.
template <class T, class Status>
tAttribute<T>* castToAttribute(tAttributeBase* attribute, Status& status) {
  return castTo<tAttribute<T>>(attribute, status);
}

template <class Enumeration, class Status>
tAttributeEnum<Enumeration>* castToAttributeEnum(tAttributeBase* attribute, Status& status) {
  return castTo<tAttributeEnum<Enumeration>>(attribute, status);
}

// Lookup and cast in one, on anything that has a getAttribute:
//   auto* gain = getAttributeAs<tAttribute<double>>(channel, kAttributeAIGain, status);
template <std::derived_from<tAttributeBase> Attribute, class Provider>
Attribute* getAttributeAs(Provider& provider, tAttributeID id, tStatus2& status) {
  return castTo<Attribute>(provider.getAttribute(id, status), status);
}

extern template class tAttribute<int32_t>;
extern template class tAttribute<uint32_t>;
extern template class tAttribute<uint64_t>;
extern template class tAttribute<double>;
extern template class tAttribute<tCaseInsensitiveBasicString>;
extern template class tAttribute<tVector<double>>;
extern template class tAttribute<tStringList>;

}  // namespace nKVEXL200
