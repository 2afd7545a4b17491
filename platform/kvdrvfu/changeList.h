#pragma once

#include <span>

#include "kvdrvfu/tEnvironmentID.h"
#include "kvdrvfu/tPrimitiveSettings.h"

namespace nKVRTL100 {

struct tPrimitiveChange {
  enum class tKind { kAdd, kRemove, kChange };

  tKind kind;
  uint32_t primitiveID;
  tOwned<iPrimitiveSettings> settings;  // null for a removal
  tString supervisorClassName;          // empty unless the primitive is added
};

// Changes to a runtime's primitives, in order. The list keeps copies of the records as they are at the call. A record
// without a runtime primitive id gives kStatusUnknownPrimitive.
class iRuntimeSpecificationChangeList {
 public:
  virtual ~iRuntimeSpecificationChangeList() = default;
  virtual void addPrimitive(const iPrimitiveSettings& settings, std::string_view supervisorClassName,
                            const tEnvironmentID& environment, tStatus2& status) = 0;
  virtual void removePrimitive(uint32_t primitiveID, const tEnvironmentID& environment, tStatus2& status) = 0;
  virtual void changePrimitive(const iPrimitiveSettings& settings, const tEnvironmentID& environment, uint32_t flag,
                               tStatus2& status) = 0;
  virtual void clear(tStatus2& status) = 0;
  virtual std::span<const tPrimitiveChange> changes() const = 0;
};

struct tRuntimeSpecificationChangeListFactory {
  static iRuntimeSpecificationChangeList* createChangeList(tStatus2& status);
  // Nulls the pointer. Does nothing while the status holds an error.
  static void destroyChangeList(iRuntimeSpecificationChangeList*& list, tStatus2& status);
};

}  // namespace nKVRTL100
