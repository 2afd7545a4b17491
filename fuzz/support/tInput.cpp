/*
 * Draws bytes, words, numbers and texts from the front of the fuzzer's data. The draws go through
 * `bytes`, which shortens `rest_`, so the order of calls decides what each value becomes.
 */
#include "fuzz/support/tInput.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::span<const uint8_t> tInput::bytes(size_t count) {
  const auto taken = rest_.first(std::min(count, rest_.size()));
  rest_ = rest_.subspan(taken.size());
  return taken;
}

uint32_t tInput::word() {
  switch (below(8)) {
    case 0:
    case 1: return below(3);
    case 2:
    case 3: return raw<uint8_t>();
    case 4: return below(4200);
    case 5: {
      // Within 2 of a power of two: a shift of 8 gives 254 to 258. With a shift of 0 the unsigned
      // sum can wrap, 1 + 0 - 2 being UINT32_MAX.
      const uint32_t powerOfTwo = 1U << below(32);
      return powerOfTwo + below(5) - 2;
    }
    case 6: return UINT32_MAX - below(70);
    default: return raw<uint32_t>();
  }
}

double tInput::number() {
  using tLimits = std::numeric_limits<double>;
  const double sign = oneIn(4) ? -1 : 1;
  switch (below(8)) {
    case 0:
    case 1:
      return sign * anyOf({0.0, 0.001, 0.002, 0.004, 0.01, 0.1, 0.316, 0.9, 1.0, 3.0, 5.0, 10.0, 20.0, 30.0, 42.4});
    case 2:
    case 3: return anyOf({100., 800., 1000., 1600., 25600., 44100., 51200., 96000., 102400., 204800., 1e7, 13107200.});
    case 4: return sign * word();
    // Sixteenths of a decade from 1e-6 to about 8.7e8; a draw of 96 gives 1.
    case 5: return sign * std::pow(10.0, below(240) / 16.0 - 6);
    case 6: return sign * anyOf({tLimits::quiet_NaN(), tLimits::infinity(), tLimits::max(), tLimits::denorm_min()});
    default: return raw<double>();
  }
}

std::string tInput::text(size_t maximumLength) {
  const auto taken = bytes(below(maximumLength + 1));
  // Ends at the first NUL, but the bytes after it are used up all the same.
  return {taken.begin(), std::ranges::find(taken, 0)};
}
