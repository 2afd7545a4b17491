#include "kvstrmu/tDMAConfigParamBlock.h"

namespace nKVSTRMDR100 {
namespace {

auto* findValue(auto& pairs, uint32_t attribute) {
  decltype(pairs.data()) value = nullptr;
  for (size_t i = 0; i + 1 < pairs.size() && !value; i += 2) {
    if (pairs[i] == attribute) value = &pairs[i + 1];
  }
  return value;
}

}  // namespace

void tDMAConfigParamBlock::store(tPairs& pairs, uint32_t attribute, uint32_t value, tStatus2& status) {
  if (status.isFatal()) return;
  if (uint32_t* stored = findValue(pairs, attribute)) {
    *stored = value;
  } else {
    require(pairs.append(std::array{attribute, value}), kStatusOutOfMemory, status);
  }
}

std::optional<uint32_t> tDMAConfigParamBlock::lookUp(const tPairs& pairs, uint32_t attribute) {
  const uint32_t* value = findValue(pairs, attribute);
  return value ? std::optional(*value) : std::nullopt;
}

void tDMAConfigParamBlock::writeExternal(nKVOBM100::iObjectWriter& writer, int32_t& status) const {
  nKVOBM100::writeValue(writer, choices_, status);
  nKVOBM100::writeValue(writer, numbers_, status);
}

void tDMAConfigParamBlock::readExternal(nKVOBM100::iObjectReader& reader, int32_t& status) {
  nKVOBM100::readValue(reader, choices_, status);
  nKVOBM100::readValue(reader, numbers_, status);
}

}  // namespace nKVSTRMDR100
