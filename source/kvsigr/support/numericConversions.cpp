#include "kvsigr/support/numericConversions.h"

#include <limits>

namespace nKVSIGR100 {

void roundTimeToSeconds(const tHBTimeAbsolute& max, const tHBTimeAbsolute& min, tHBTimeAbsolute& time,
                        int32_t& status) {
  // The seconds word is the floor of the time, so one rule serves both signs.
  constexpr uint64_t kHalfSecond = uint64_t{1} << 63;
  const bool up = time.fraction > kHalfSecond || (time.fraction == kHalfSecond && time.seconds % 2 != 0);
  const bool wraps = up && time.seconds == std::numeric_limits<int64_t>::max();
  time = {.seconds = static_cast<int64_t>(static_cast<uint64_t>(time.seconds) + (up ? 1 : 0))};
  if (wraps || time > max || time < min) raise(status, kStatusIntegerOverflow);
}

int64_t toWholeSeconds(tHBTimeAbsolute time) {
  using tLimits = std::numeric_limits<int64_t>;
  int32_t dropped = kStatusSuccess;
  roundTimeToSeconds({.seconds = tLimits::max()}, {.seconds = tLimits::min()}, time, dropped);
  return time.seconds;
}

uint32_t convertF64ToU32(double value, tStatus2& status) {
  const bool fits = value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<uint32_t>::max();
  return require(fits, kStatusNotAvailable, status) ? static_cast<uint32_t>(static_cast<int64_t>(value)) : 0;
}

std::optional<uint32_t> toMicrosecondWord(double seconds) {
  const double rounded = seconds * 1e6 + 0.5;
  if (!(rounded >= 0.0 && rounded < 0x1p32)) return std::nullopt;
  return static_cast<uint32_t>(rounded);
}

}  // namespace nKVSIGR100
