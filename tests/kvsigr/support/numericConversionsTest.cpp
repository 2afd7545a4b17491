/*
 * Checks rounding of a time to whole seconds within limits, and conversion of a double to a 32-bit
 * word. Both tests run tables whose rows sit at the edges: halves, range limits and errors present
 * on entry.
 */
#include <cmath>
#include <limits>

#include "kvsigr/support/numericConversions.h"
#include "tests/support/status.h"

namespace {

using namespace nKVSIGR100;

constexpr uint64_t kHalf = uint64_t{1} << 63;
constexpr int64_t kLatest = std::numeric_limits<int64_t>::max();
constexpr int64_t kEarliest = std::numeric_limits<int64_t>::min();

// The fraction counts upwards from the floor in units of 2^-64 s, so -2.5 becomes -3 seconds plus
// a fraction of 2^63.
tHBTimeAbsolute timeOf(double seconds) {
  const double whole = std::floor(seconds);
  return {static_cast<uint64_t>(std::ldexp(seconds - whole, 64)), static_cast<int64_t>(whole)};
}

TEST(RoundTimeToSeconds, GoesToTheNearestSecondAndAHalfToTheEvenOne) {
  struct tCase {
    tHBTimeAbsolute time;
    int64_t rounded;
    int32_t code = 0;
    int64_t min = kEarliest, max = kLatest;
  };
  // The rounded value is stored even when it breaks a limit: 10.6 within 10 to 10 gives 11 and an
  // overflow. Rounding up from the latest second wraps to the earliest.
  const tCase cases[] = {
      {timeOf(2.5), 2},
      {timeOf(3.5), 4},
      {timeOf(-2.5), -2},
      {timeOf(-3.5), -4},
      {timeOf(2.7), 3},
      {timeOf(-2.2), -2},
      {timeOf(-7), -7},
      {timeOf(-0.3), 0},
      {{kHalf + 1, 2}, 3},
      {{kHalf - 1, 3}, 3},
      {{1, kEarliest}, kEarliest},
      {{kHalf + 1, kLatest}, kEarliest, kStatusIntegerOverflow},
      {timeOf(10.4), 10, 0, 10, 10},
      {timeOf(10.6), 11, kStatusIntegerOverflow, 10, 10},
      {timeOf(9.4), 9, kStatusIntegerOverflow, 10, 10},
  };
  for (const tCase& test : cases) {
    SCOPED_TRACE(&test - cases);
    int32_t status = 0;
    tHBTimeAbsolute time = test.time;
    roundTimeToSeconds({0, test.max}, {0, test.min}, time, status);
    EXPECT_EQ(time, (tHBTimeAbsolute{0, test.rounded}));
    EXPECT_EQ(status, test.code);
    EXPECT_EQ(toWholeSeconds(test.time), test.rounded);
  }
}

TEST(ConvertF64ToU32, CutsTowardZeroAndRefusesWhatDoesNotFit) {
  struct tCase {
    double value;
    uint32_t word;
    int32_t code = 0;
    int32_t entry = 0;
  };
  // Negative values give their two's complement word, so -1.5 is cut to -1 and becomes 0xFFFFFFFF.
  // The range applies before the cut: 4294967295.5 is refused although its whole part would fit.
  const tCase cases[] = {
      {1.9, 1},
      {-1.5, 0xFFFFFFFF},
      {4294967295.0, 0xFFFFFFFF},
      {-2147483648.0, 0x80000000},
      {4294967295.5, 0, kStatusNotAvailable},
      {-2147483648.5, 0, kStatusNotAvailable},
      {std::nan(""), 0, kStatusNotAvailable},
      {5.0, 0, -1, -1},
  };
  for (const tCase& test : cases) {
    SCOPED_TRACE(test.value);
    tStatus2 status;
    raise(status, test.entry);
    EXPECT_EQ(convertF64ToU32(test.value, status), test.word);
    EXPECT_STATUS(status, test.code);
  }
}

}  // namespace
