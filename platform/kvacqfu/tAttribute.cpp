#include "kvacqfu/tAttribute.h"

#include <cmath>
#include <tuple>

namespace nKVEXL200 {

template <class T>
tAttribute<T>::tAttribute(tAttributeID id) : tAttributeBase(id) {}

template <class T>
tAttribute<T>::~tAttribute() = default;

template <class T>
const void* tAttribute<T>::___KOBXDynamicCast(const nKVOBM100::tClassID& wanted) const {
  return wanted == ___classID ? this : tAttributeBase::___KOBXDynamicCast(wanted);
}

template <class T>
void tAttribute<T>::importUserDesiredValue(nKVOBM100::iObjectReader& reader, tStatus2& status) {
  const tAttributeID savedID = reader.readU32(status.code());
  if (!require(savedID == id, kStatusObjectStreamWrongType, status)) return;
  const bool userSet = reader.readU8(status.code()) != 0;
  T value{};
  nKVOBM100::readValue(reader, value, status.code());
  if (userSet) {
    setUserValue(value, status);
  } else if (isUserSet()) {
    resetToDefault(status);
  }
}

template <class T>
void tAttribute<T>::exportUserDesiredValue(nKVOBM100::iObjectWriter& writer, tStatus2& status) const {
  writer.writeU32(id, status.code());
  writer.writeU8(isUserSet(), status.code());
  nKVOBM100::writeValue(writer, desiredValue, status.code());
}

template <class T>
void tAttribute<T>::resetToDefault(tStatus2& status) {
  write(defaultValue, kAttributeStateDefault, status);
  if (status.isNotFatal()) onChangedByUser();
}

template <class T>
void tAttribute<T>::setDefaultValue(const T& value, tStatus2& status) {
  constexpr bool kHoldsText = std::same_as<T, tCaseInsensitiveBasicString> || std::same_as<T, tStringList>;
  if (status.isFatal() && !kHoldsText) return;
  state = kAttributeStateDefault;
  applied = false;
  for (T* slot : {&defaultValue, &desiredValue, &actualValue}) {
    *slot = value;
    checkValueAllocation(*slot, status);
  }
}

template <class T>
bool tAttribute<T>::setCoercedValue(const T& value, tStatus2& status) {
  return write(value, kAttributeStateCoerced, status);
}

template <class T>
void tAttribute<T>::setUserValue(const T& value, tStatus2& status) {
  if constexpr (std::same_as<T, double>) {
    if (!range && std::isnan(value)) setStatusAndDescription(kStatusValueOutOfRange, status);
  }
  write(value, kAttributeStateUserSet, status);
  if (status.isNotFatal()) onChangedByUser();
}

template <class T>
bool tAttribute<T>::setActualValue(const T& value, tStatus2& status) {
  if (!checkValueAllocation(value, status) || value == actualValue) return false;
  T copy = value;
  if (!checkValueAllocation(copy, status)) return false;
  actualValue = std::move(copy);
  return true;
}

template <class T>
bool tAttribute<T>::write(const T& value, tAttributeState newState, tStatus2& status) {
  if (status.isFatal()) return false;
  if (!committalStrategy) return store(value, newState, status);

  std::tuple saved(state, applied, desiredValue, actualValue);
  if (!checkValueAllocation(std::get<2>(saved), status) || !checkValueAllocation(std::get<3>(saved), status)) {
    return false;
  }
  store(value, newState, status);
  const bool changed = _invokeCommittalStrategy(status);
  if (status.isNotFatal()) return changed;
  std::tie(state, applied, desiredValue, actualValue) = std::move(saved);
  return false;
}

template <class T>
bool tAttribute<T>::store(const T& value, tAttributeState newState, tStatus2& status) {
  if (!requireUnlocked(status) || !checkValueAllocation(value, status)) return false;
  if (newState == kAttributeStateCoerced && isCoerced() && desiredValue == value) return false;

  T desired = value;
  T actual = value;
  if (!checkValueAllocation(desired, status) || !checkValueAllocation(actual, status)) return false;
  // A default may lie outside its own range.
  if (range && newState != kAttributeStateDefault) range->coerce(actual, id, flyweight, status);
  if (status.isFatal()) return false;

  state = newState;
  applied = false;
  desiredValue = std::move(desired);
  actualValue = std::move(actual);
  return true;
}

template class tAttribute<int32_t>;
template class tAttribute<uint32_t>;
template class tAttribute<uint64_t>;
template class tAttribute<double>;
template class tAttribute<tCaseInsensitiveBasicString>;
template class tAttribute<tVector<double>>;
template class tAttribute<tStringList>;

}  // namespace nKVEXL200
