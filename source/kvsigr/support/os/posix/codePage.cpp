// UTF-8 by hand: the C library's conversions follow the locale of the host process, which a plug-in must not set.

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "kvsigr/support/os/operatingSystem.h"

namespace nKVSIGR100::nOS {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kEndOfSurrogates = 0xE000;
constexpr char32_t kFirstOfPairs = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// The smallest code point that needs 1, 2 and 3 continuation bytes.
constexpr std::array<char32_t, 3> kUTF8Thresholds = {0x80, 0x800, kFirstOfPairs};

bool isSurrogate(char32_t point) { return point >= kHighSurrogates && point < kEndOfSurrogates; }

int continuationBytes(char32_t point) {
  return static_cast<int>(std::ranges::upper_bound(kUTF8Thresholds, point) - kUTF8Thresholds.begin());
}

// Each decode steps over one code point; it answers none for a malformed one, and never reads past the NUL.
std::optional<char32_t> decode(const char*& text) {
  const auto lead = static_cast<uint8_t>(*text++);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return std::nullopt;

  char32_t point = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(*text++);
    if (std::countl_one(next) != 1) return std::nullopt;
    point = point << 6 | (next & 0x3F);
  }
  if (continuationBytes(point) != length - 1 || isSurrogate(point) || point > kLastCodePoint) return std::nullopt;
  return point;
}

std::optional<char32_t> decode(const char16_t*& text) {
  const char32_t high = *text++;
  if (!isSurrogate(high)) return high;
  const char32_t low = *text++;
  if (high >= kLowSurrogates || !isSurrogate(low) || low < kLowSurrogates) return std::nullopt;
  return kFirstOfPairs + ((high - kHighSurrogates) << 10 | (low - kLowSurrogates));
}

// Counts every unit, and stores those that fit.
template <class Char>
struct tOutput {
  void put(char32_t unit) {
    if (length < capacity) buffer[length] = static_cast<Char>(unit);
    ++length;
  }

  Char* buffer;
  uint32_t capacity;
  uint32_t length = 0;
};

void encode(char32_t point, tOutput<char>& out) {
  const int following = continuationBytes(point);
  if (following == 0) return out.put(point);
  out.put(0xFF80 >> following | point >> 6 * following);
  for (int i = following - 1; i >= 0; --i) out.put(0x80 | (point >> 6 * i & 0x3F));
}

void encode(char32_t point, tOutput<char16_t>& out) {
  if (point < kFirstOfPairs) return out.put(point);
  out.put(kHighSurrogates + ((point - kFirstOfPairs) >> 10));
  out.put(kLowSurrogates + (point & 0x3FF));
}

template <class From, class To>
uint32_t transcode(uint32_t codePage, const From* text, tOutput<To> out) {
  if (codePage != kActiveCodePage) return 0;
  while (const std::optional<char32_t> point = decode(text)) {
    encode(*point, out);
    if (*point == 0) return out.capacity == 0 || out.length <= out.capacity ? out.length : 0;
  }
  return 0;
}

}  // namespace

uint32_t convertText(uint32_t codePage, const char* text, char16_t* buffer, uint32_t capacity) {
  return transcode(codePage, text, tOutput<char16_t>{buffer, capacity});
}

uint32_t convertText(uint32_t codePage, const char16_t* text, char* buffer, uint32_t capacity) {
  return transcode(codePage, text, tOutput<char>{buffer, capacity});
}

}  // namespace nKVSIGR100::nOS
