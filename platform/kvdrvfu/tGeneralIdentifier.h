#pragma once

#include "kvcore.h"

namespace nKVRTL100 {

// One primitive instance of a device. By default the zero GUID, the empty name and index 0.
class tGeneralIdentifier : public virtual nKVOBM100::iCloneable, public virtual nKVOBM100::iExternalizable {
  KV_CLASS(nKVRTL100::tGeneralIdentifier, iCloneable, iExternalizable);
  tGeneralIdentifier() = default;
  tGeneralIdentifier(const tGUID& device, std::string_view primitiveName, uint32_t index, tStatus2& status);

  const tGUID& getDeviceGUID() const { return device_; }
  const tString& getPrimitiveName() const { return primitiveName_; }
  uint32_t getIndex() const { return index_; }
  bool allocationFailed() const { return primitiveName_.allocationFailed(); }

  iCloneable* clone(int32_t& status) const override;
  // The GUID, the name as a narrow text, the index.
  void writeExternal(nKVOBM100::iObjectWriter& writer, int32_t& status) const override;
  void readExternal(nKVOBM100::iObjectReader& reader, int32_t& status) override;

 private:
  tGUID device_;
  tString primitiveName_;
  uint32_t index_ = 0;
};

}  // namespace nKVRTL100
