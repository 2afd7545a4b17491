#include "kvdrvfu/tGeneralIdentifier.h"

namespace nKVRTL100 {

tGeneralIdentifier::tGeneralIdentifier(const tGUID& device, std::string_view primitiveName, uint32_t index,
                                       tStatus2& status)
    : device_(device), primitiveName_(primitiveName), index_(index) {
  checkAllocation(primitiveName_, status);
}

nKVOBM100::iCloneable* tGeneralIdentifier::clone(int32_t& status) const { return cloneByCopy(*this, status); }

void tGeneralIdentifier::writeExternal(nKVOBM100::iObjectWriter& writer, int32_t& status) const {
  writeValue(writer, device_, status);
  writeValue(writer, primitiveName_, status);
  writeValue(writer, index_, status);
}

void tGeneralIdentifier::readExternal(nKVOBM100::iObjectReader& reader, int32_t& status) {
  readValue(reader, device_, status);
  readValue(reader, primitiveName_, status);
  readValue(reader, index_, status);
}

}  // namespace nKVRTL100
