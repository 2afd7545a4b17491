#pragma once

#include <utility>

#include "kvacqfu/values/tValue.h"
#include "kvcore.h"
#include "kvoslu/tMap.h"

// One step of a calibration, described by values under attribute ids. A copy is deep; test it, or the list that holds
// it, with checkAllocation. Only clear works while the status holds an error.
class tCalibrationContext {
 public:
  using tEntry = std::pair<int32_t, nKVVALL100::tValuePtr>;

  tCalibrationContext() = default;
  explicit tCalibrationContext(tStatus2& status) { checkAllocation(*this, status); }

  bool allocationFailed() const { return values_.allocationFailed(); }
  void clear(tStatus2& status);

  // In the order of their ids.
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }
  size_t size() const { return values_.size(); }

  // Storing an id again replaces its value, whatever the type. An empty pointer stores the id alone.
  void insertValue(tEntry entry, tStatus2& status);
  void setValue(uint32_t id, nKVVALL100::tValuePtr value, tStatus2& status);
  void setI32Value(uint32_t id, int32_t value, tStatus2& status);
  void setU32Value(uint32_t id, uint32_t value, tStatus2& status);
  void setF64Value(uint32_t id, double value, tStatus2& status);
  void setStringValue(uint32_t id, const tCaseInsensitiveBasicString& value, tStatus2& status);
  void setF64VectorValue(uint32_t id, const tVector<double>& values, tStatus2& status);
  void setStringVectorValue(uint32_t id, const tVector<tCaseInsensitiveBasicString>& values, tStatus2& status);

  bool hasValue(int32_t id, tStatus2& status) const;

  // A missing id, or one without a value, gives kStatusNotAvailable (kStatusOutOfMemory in a context that lost content)
  // and all bits set, 0.0 or an empty text; a list stays as it is. Another type converts as in convertContent.
  int32_t getI32Value(int32_t id, tStatus2& status) const;
  uint32_t getU32Value(int32_t id, tStatus2& status) const;
  double getF64Value(int32_t id, tStatus2& status) const;
  tCaseInsensitiveBasicString getStringValue(int32_t id, tStatus2& status) const;
  void getF64VectorValue(int32_t id, tVector<double>& values, tStatus2& status) const;
  void getStringVectorValue(int32_t id, tVector<tCaseInsensitiveBasicString>& values, tStatus2& status) const;

 private:
  template <class T>
  void read(int32_t id, T& result, tStatus2& status) const;

  tMap<int32_t, nKVVALL100::tValuePtr> values_;
};

// Leaves `target` as it is on a failure.
void assignF64VectorValue(nKVVALL100::tValuePtr& target, const tVector<double>& values, tStatus2& status);
