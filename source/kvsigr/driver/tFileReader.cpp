/*
 * Loads a file into memory by seeking to its end for the size, then back to the start to read that
 * many bytes at once.
 */
#include "kvsigr/driver/tFileReader.h"

#include <limits>

#include "kvsigr/support/os/files.h"

namespace nKVSIGR100 {

template <class Char>
tVector<uint8_t> tFileReader::read(const Char* path, tStatus2& status) const {
  if (status.isFatal()) return {};
  const nOS::tFile file = nOS::openRegularFile(path);
  if (!require(file != nullptr, openFailed, status)) return {};

  if (!require(nOS::seekTo(file, SEEK_END), seekFailed, status)) return {};
  const int64_t size = nOS::positionOf(file);
  // A block's size has 32 bits. With a header of 8 bytes, the largest file is 4294967295 - 8 =
  // 4294967287 bytes.
  const int64_t largestSize = std::numeric_limits<uint32_t>::max() - headerSize;
  if (!require(size >= 0 && size <= largestSize, kStatusFileTellFailed, status)) return {};
  if (!require(nOS::seekTo(file, SEEK_SET), seekFailed, status)) return {};

  tVector<uint8_t> bytes(static_cast<size_t>(size));
  // An empty file gives an empty vector without an error; the caller decides whether that is
  // acceptable.
  if (!checkAllocation(bytes, status) || bytes.empty()) return {};
  const size_t count = std::fread(bytes.data(), 1, bytes.size(), file.get());
  if (!require(count == bytes.size(), kStatusFileReadShort, status)) return {};
  return bytes;
}

// The template's body is visible only here, so both character types are instantiated for callers
// elsewhere.
template tVector<uint8_t> tFileReader::read(const char*, tStatus2&) const;
template tVector<uint8_t> tFileReader::read(const char16_t*, tStatus2&) const;

}  // namespace nKVSIGR100
