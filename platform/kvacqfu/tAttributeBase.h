#pragma once

#include "kvacqfu/attributeIDs.h"
#include "kvcore.h"

namespace nKVEXL200 {

class iPrimitiveSettingsBroker;
class tAttributeBase;

enum tAttributeState : int32_t {
  kAttributeStateDefault = 0,
  kAttributeStateUserSet = 1,
  kAttributeStateCoerced = 2,  // written by an expert through setCoercedValue
  kAttributeStateUnset = 3,    // as constructed
};

// Refreshes an attribute's actual value before every read.
class iAttributeRetrievalStrategy {
 public:
  virtual ~iAttributeRetrievalStrategy() = default;
  virtual void retrieve(tAttributeBase& attribute, tStatus2& status) = 0;
};

// Carries a new value to a task that may be committed, and answers whether that changed anything. After an error the
// attribute takes the value back.
class iAttributeCommittalStrategy {
 public:
  virtual ~iAttributeCommittalStrategy() = default;
  virtual bool commit(tAttributeBase& attribute, tStatus2& status) = 0;
};

// A task attribute of any type; tAttribute<T> holds the values. It is a plain member of its expert, owns nothing that
// it points to, and is used by one thread at a time.
class tAttributeBase {
 public:
  static constexpr nKVOBM100::tClassID ___classID{"nKVEXL200::tAttributeBase"};

  tAttributeBase(const tAttributeBase&) = delete;
  tAttributeBase& operator=(const tAttributeBase&) = delete;

  virtual const void* ___KOBXDynamicCast(const nKVOBM100::tClassID& wanted) const;
  virtual ~tAttributeBase() = default;
  tAttributeID getID(tStatus2&) const { return id; }

  // The saved form is the id (u32), whether the user set the value (u8), and the desired value. Importing another
  // attribute's entry gives kStatusObjectStreamWrongType.
  virtual void importUserDesiredValue(nKVOBM100::iObjectReader& reader, tStatus2& status) = 0;
  virtual void exportUserDesiredValue(nKVOBM100::iObjectWriter& writer, tStatus2& status) const = 0;

  // The user takes a value back: the default is in force again. Refused like a write while the task is committed.
  virtual void resetToDefault(tStatus2& status) = 0;

  bool isDefault() const { return state == kAttributeStateDefault; }
  bool isUserSet() const { return state == kAttributeStateUserSet; }
  bool isCoerced() const { return state == kAttributeStateCoerced; }

  // Both do nothing without a strategy, or while the status holds an error.
  void _invokeRetrievalStrategy(tStatus2& status) {
    if (retrievalStrategy && status.isNotFatal()) retrievalStrategy->retrieve(*this, status);
  }
  bool _invokeCommittalStrategy(tStatus2& status);

  // Raises `code` with a description that names this attribute.
  void setStatusAndDescription(int32_t code, tStatus2& status, const tRaiseSite& site = {}) const;

  const tAttributeID id;
  iPrimitiveSettingsBroker* owner = nullptr;  // asked whether the task is committed
  iAttributeCommittalStrategy* committalStrategy = nullptr;
  iAttributeRetrievalStrategy* retrievalStrategy = nullptr;
  // Set by the expert that has consumed the value; cleared by every write but that of the actual value alone.
  bool applied = false;
  tAttributeState state = kAttributeStateUnset;

 protected:
  explicit tAttributeBase(tAttributeID id) : id(id) {}

  // A committed task can be changed only through a committal strategy: kStatusAttributeLockedWhileCommitted.
  bool requireUnlocked(tStatus2& status) const;
  virtual void onChangedByUser() {}
};

// Marks the attributes as consumed, unless the status holds an error.
template <std::derived_from<tAttributeBase>... Attributes>
void markApplied(const tStatus2& status, Attributes&... attributes) {
  if (status.isNotFatal()) ((attributes.applied = true), ...);
}

template <std::derived_from<tAttributeBase>... Attributes>
bool allApplied(const Attributes&... attributes) {
  return (attributes.applied && ...);
}

}  // namespace nKVEXL200
