/*
 * Turns a compressed list of links into routing information that points into its own text. The
 * text is inflated first and then cut into views without copying, and one heap object holds both.
 * The caller gets that object as an opaque handle and the information as a pointer into it, so
 * both end together at cleanup.
 */
#include "kvrtu2u/tDecompressor.h"

#include <zlib.h>

namespace nKVRTU230 {
namespace {

using nKVRTU210::tLink;
using nKVRTU210::tTopographyInformation;

constexpr tHBVersion kKnownVersion{0x01004012};

// What a handle points to: the information, and the text that its names are views of.
struct tDecompression {
  // Must not be resized or replaced once the links are parsed, or their views would dangle.
  tString text;
  tTopographyInformation information;
};

// Both sizes must be exact.
void inflateText(std::span<const uint8_t> stream, uint32_t size, tString& text, int32_t& status) {
  if (!text.resize(size)) return raise(status, kStatusOutOfMemory);
  uLongf written = size;
  auto read = static_cast<uLong>(stream.size());
  const int result = uncompress2(reinterpret_cast<Bytef*>(text.data()), &written, stream.data(), &read);
  if (result == Z_MEM_ERROR) raise(status, kStatusOutOfMemory);
  // uncompress2 sets both counts to what it really wrote and consumed, so output that is too short
  // and bytes left over after the stream are both caught.
  if (result != Z_OK || written != size || read != stream.size()) raise(status, kStatusTopographyCorrupt);
}

void parseLinks(std::string_view text, tVector<tLink>& links, int32_t& status) {
  while (status >= 0 && !text.empty()) {
    const size_t space = text.find(' ');
    const size_t end = text.find('\n');
    // A missing space is npos, the largest value, so one comparison covers both that and a space
    // found only on a later line. The last line needs its newline too.
    if (end == text.npos || space > end) return raise(status, kStatusTopographyCorrupt);
    // In "a b\n" the space is at 1 and the end at 3, which gives "a" and 3 - 1 - 1 = 1 character,
    // "b".
    const tLink link{text.substr(0, space), text.substr(space + 1, end - space - 1)};
    if (!links.push_back(link)) raise(status, kStatusOutOfMemory);
    text.remove_prefix(end + 1);
  }
}

}  // namespace

const tTopographyInformation* tDecompressor::decompressTopography(
    const tHBVersion& version, uint32_t uncompressedSize, std::span<const uint8_t> stream,
    std::span<const uint32_t> layout, std::span<const char* const, nKVRTU210::kTerminalSetCount> terminalSetNames,
    void*& handle, int32_t& status) {
  if (version != kKnownVersion) raise(status, kStatusTopographyVersionUnknown);
  tOwned<tDecompression> result = create<tDecompression>(status);
  if (!result) return nullptr;
  tTopographyInformation& information = result->information;
  information.layout = layout;
  information.terminalSetNames = terminalSetNames;
  inflateText(stream, uncompressedSize, result->text, status);
  parseLinks(result->text, information.links, status);
  if (status < 0) return nullptr;
  // Ownership passes to the caller only after the last check; on the earlier returns the object is
  // freed here.
  handle = result.release();
  return &information;
}

void tDecompressor::cleanupTopographyDecompression(const tTopographyInformation*& information, void*& handle,
                                                   int32_t& /*status*/) {
  information = nullptr;
  // The handle is null before the object is freed at the end of this function, so a second cleanup
  // finds nothing to free.
  const tOwned<tDecompression> freed(static_cast<tDecompression*>(std::exchange(handle, nullptr)));
}

}  // namespace nKVRTU230
