#include "kvacqfu/values/tCalibrationContext.h"

#include <limits>

using nKVVALL100::tValuePtr;

void tCalibrationContext::clear(tStatus2& status) {
  values_.clear();
  checkAllocation(*this, status);
}

void tCalibrationContext::insertValue(tEntry entry, tStatus2& status) {
  if (status.isFatal()) return;
  values_.set(entry.first, std::move(entry.second));
  checkAllocation(*this, status);
}

void tCalibrationContext::setValue(uint32_t id, tValuePtr value, tStatus2& status) {
  insertValue({static_cast<int32_t>(id), std::move(value)}, status);
}

void tCalibrationContext::setI32Value(uint32_t id, int32_t value, tStatus2& status) {
  setValue(id, tValuePtr::of(value, status), status);
}

void tCalibrationContext::setU32Value(uint32_t id, uint32_t value, tStatus2& status) {
  setValue(id, tValuePtr::of(value, status), status);
}

void tCalibrationContext::setF64Value(uint32_t id, double value, tStatus2& status) {
  setValue(id, tValuePtr::of(value, status), status);
}

void tCalibrationContext::setStringValue(uint32_t id, const tCaseInsensitiveBasicString& value, tStatus2& status) {
  setValue(id, tValuePtr::of(value, status), status);
}

void tCalibrationContext::setF64VectorValue(uint32_t id, const tVector<double>& values, tStatus2& status) {
  setValue(id, tValuePtr::of(values, status), status);
}

void tCalibrationContext::setStringVectorValue(uint32_t id, const tVector<tCaseInsensitiveBasicString>& values,
                                               tStatus2& status) {
  setValue(id, tValuePtr::of(values, status), status);
}

bool tCalibrationContext::hasValue(int32_t id, tStatus2& status) const {
  return status.isNotFatal() && values_.find(id) != nullptr;
}

template <class T>
void tCalibrationContext::read(int32_t id, T& result, tStatus2& status) const {
  if (status.isFatal()) return;
  const tValuePtr* entry = values_.find(id);
  if (!entry || !entry->get()) return raise(status, allocationFailed() ? kStatusOutOfMemory : kStatusNotAvailable);
  T value = nKVVALL100::valueAs<T>(*entry->get(), status);
  if (status.isNotFatal()) result = std::move(value);
}

int32_t tCalibrationContext::getI32Value(int32_t id, tStatus2& status) const {
  int32_t value = -1;
  read(id, value, status);
  return value;
}

uint32_t tCalibrationContext::getU32Value(int32_t id, tStatus2& status) const {
  uint32_t value = std::numeric_limits<uint32_t>::max();
  read(id, value, status);
  return value;
}

double tCalibrationContext::getF64Value(int32_t id, tStatus2& status) const {
  double value = 0.0;
  read(id, value, status);
  return value;
}

tCaseInsensitiveBasicString tCalibrationContext::getStringValue(int32_t id, tStatus2& status) const {
  tCaseInsensitiveBasicString value;
  read(id, value, status);
  return value;
}

void tCalibrationContext::getF64VectorValue(int32_t id, tVector<double>& values, tStatus2& status) const {
  read(id, values, status);
}

void tCalibrationContext::getStringVectorValue(int32_t id, tVector<tCaseInsensitiveBasicString>& values,
                                               tStatus2& status) const {
  read(id, values, status);
}

void assignF64VectorValue(tValuePtr& target, const tVector<double>& values, tStatus2& status) {
  tValuePtr value = tValuePtr::of(values, status);
  if (status.isNotFatal()) target = std::move(value);
}
