#pragma once

#include "kvcore.h"

namespace nKVRTL100 {

// Where a primitive runs. A failed copy of the name is not reported; it shows in allocationFailed.
class tEnvironmentID : public virtual nKVOBM100::iExternalizable {
  KV_CLASS(nKVRTL100::tEnvironmentID, iExternalizable);
  enum tEnvironment : int32_t { kNone = 0, kUserMode = 1, kKernelMode = 2 };

  tEnvironmentID() = default;
  // Both constructors store their arguments whatever the status holds.
  tEnvironmentID(tEnvironment kind, uint32_t index, tStatus2& /*status*/) : kind_(kind), index_(index) {}
  tEnvironmentID(tEnvironment kind, std::string_view hostName, tStatus2& status);

  tEnvironment getKind() const { return kind_; }
  uint32_t getIndex() const { return index_; }
  const tString& getName() const { return name_; }
  bool allocationFailed() const { return name_.allocationFailed(); }

  void writeExternal(nKVOBM100::iObjectWriter& writer, int32_t& status) const override;
  void readExternal(nKVOBM100::iObjectReader& reader, int32_t& status) override;

 private:
  tEnvironment kind_ = kNone;
  uint32_t index_ = 0;
  tString name_;
};

}  // namespace nKVRTL100
