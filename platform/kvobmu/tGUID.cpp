#include "kvobmu/tGUID.h"

#include <cstdio>

namespace nKVOBM100 {

tString tGUID::toString(int32_t& status) const {
  if (status < 0) return {};
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "{%08X-%08X-%08X-%08X}", words_[0], words_[1], words_[2], words_[3]);
  tString text(buffer);
  if (text.allocationFailed()) raise(status, kStatusOutOfMemory);
  return text;
}

void tGUID::writeExternal(iObjectWriter& writer, int32_t& status) const {
  for (const uint32_t word : words_) writeValue(writer, word, status);
}

void tGUID::readExternal(iObjectReader& reader, int32_t& status) {
  for (uint32_t& word : words_) readValue(reader, word, status);
}

}  // namespace nKVOBM100
