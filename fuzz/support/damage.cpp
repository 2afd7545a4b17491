/*
 * Corrupts a byte image at places that the fuzzer's input picks. The span version makes up to 11
 * overwrites. The chip version may first fill the whole image with one value, runs the span
 * version on it, stores it again and mostly renews the checksum, so that damage also comes with a
 * matching checksum.
 */
#include "fuzz/support/damage.h"

#include <algorithm>

namespace {

// The dates, strings and pointers of every layout lie below this address.
constexpr size_t kHeaderSize = 320;

void overwrite(std::span<uint8_t> place, const void* source, size_t size) {
  // Clipped to the room that is left: an 8-byte value placed 3 bytes before the end writes 3
  // bytes.
  std::copy_n(static_cast<const uint8_t*>(source), std::min(size, place.size()), place.begin());
}

template <class T>
void overwrite(std::span<uint8_t> place, T value) {
  overwrite(place, &value, sizeof value);
}

}  // namespace

void damage(std::span<uint8_t> bytes, tInput& input) {
  for (uint32_t count = input.below(12); count > 0 && !bytes.empty(); --count) {
    // About half of the places fall in the header, which a large image would otherwise seldom have
    // hit.
    const size_t reach = input.oneIn(2) ? bytes.size() : std::min(bytes.size(), kHeaderSize);
    const auto place = bytes.subspan(input.below(reach));
    switch (input.below(5)) {
      case 0: overwrite(place, input.word()); break;
      case 1: overwrite(place, input.number()); break;
      case 2: overwrite(place, static_cast<float>(input.number())); break;
      case 3: {
        const auto run = place.first(std::min<size_t>(input.below(64), place.size()));
        std::ranges::fill(run, input.anyOf<uint8_t>({0x00, 0xFF, 0x7F, 0x80}));
        break;
      }
      default: {
        const auto given = input.bytes(input.below(12));
        overwrite(place, given.data(), given.size());
      }
    }
  }
}

void damage(nKVEMU100::tEEPROM& eeprom, tInput& input) {
  nKVEMU100::tBytes bytes = eeprom.storedBytes();
  if (bytes.empty()) return;
  if (input.oneIn(8)) std::ranges::fill(bytes, input.anyOf<uint8_t>({0x00, 0xFF}));
  damage(bytes, input);
  eeprom.storeBytes(0, bytes);
  if (!input.oneIn(4)) eeprom.storeChecksum();
}
