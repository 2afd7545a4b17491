#pragma once

#include "kvcore.h"

namespace nKVSIGR100 {

// Reads a whole regular file that is to be sent in one parameter block.
struct tFileReader {
  // Empty on any error: one of the two codes below, kStatusFileTellFailed when the size is unknown or does not fit the
  // block, kStatusFileReadShort or kStatusOutOfMemory. Char is char or char16_t.
  template <class Char>
  tVector<uint8_t> read(const Char* path, tStatus2& status) const;

  int32_t openFailed = kStatusOpenFailed;
  int32_t seekFailed = kStatusFileSeekFailed;
  uint32_t headerSize = 0;  // what the block holds besides the file
};

}  // namespace nKVSIGR100
