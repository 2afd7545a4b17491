#include "kvdrvfu/tPrimitiveSettings.h"

namespace nKVRTL100 {

void tPrimitiveSettings::setRuntimePrimitiveID(uint32_t id, tStatus2& status) {
  if (status.isNotFatal()) runtimePrimitiveID_ = id;
}

uint32_t tPrimitiveSettings::getRuntimePrimitiveID(tStatus2& status) const {
  return status.isFatal() ? kNoPrimitiveID : runtimePrimitiveID_;
}

void tPrimitiveSettings::writeExternal(nKVOBM100::iObjectWriter& writer, int32_t& status) const {
  if (status >= 0) writeValue(writer, runtimePrimitiveID_, status);
}

void tPrimitiveSettings::readExternal(nKVOBM100::iObjectReader& reader, int32_t& status) {
  if (status >= 0) readValue(reader, runtimePrimitiveID_, status);
}

}  // namespace nKVRTL100
