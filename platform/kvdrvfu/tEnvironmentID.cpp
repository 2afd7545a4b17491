#include "kvdrvfu/tEnvironmentID.h"

namespace nKVRTL100 {

tEnvironmentID::tEnvironmentID(tEnvironment kind, std::string_view hostName, tStatus2& status)
    : kind_(kind), name_(hostName) {
  checkAllocation(name_, status);
}

void tEnvironmentID::writeExternal(nKVOBM100::iObjectWriter& writer, int32_t& status) const {
  writeValue(writer, kind_, status);
  writeValue(writer, index_, status);
  writeValue(writer, name_, status);
}

void tEnvironmentID::readExternal(nKVOBM100::iObjectReader& reader, int32_t& status) {
  readValue(reader, kind_, status);
  readValue(reader, index_, status);
  readValue(reader, name_, status);
}

}  // namespace nKVRTL100
