#pragma once

#include "kvoslu/tHBVersion.h"
#include "kvrtu2u/iTopography.h"

namespace nKVRTU230 {

class tDecompressor {
 public:
  // Inflates a zlib stream of lines "source destination". The two tables must outlive the result. A failure gives null
  // and leaves the handle alone: kStatusTopographyVersionUnknown, kStatusTopographyCorrupt or kStatusOutOfMemory.
  static const nKVRTU210::tTopographyInformation* decompressTopography(
      const tHBVersion& version, uint32_t uncompressedSize, std::span<const uint8_t> stream,
      std::span<const uint32_t> layout, std::span<const char* const, nKVRTU210::kTerminalSetCount> terminalSetNames,
      void*& handle, int32_t& status);

  // Frees both and sets them to null, whatever the status holds.
  static void cleanupTopographyDecompression(const nKVRTU210::tTopographyInformation*& information, void*& handle,
                                             int32_t& status);
};

}  // namespace nKVRTU230
