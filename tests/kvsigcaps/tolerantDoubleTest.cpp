/*
 * Compares a number that carries its own tolerance with plain and with tolerant numbers. A helper
 * tries five operators on a pair and spells those that hold as one string, so a single expected
 * text also checks that they agree with each other.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "kvsigcaps/tTolerantDouble.h"

namespace nKVSIGR100 {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

template <class Other>
std::string operatorsThatHold(const tTolerantDouble& a, const Other& b) {
  return std::string(a == b ? "==" : "") + (a != b ? "!=" : "") + (a > b ? " >" : "") + (a >= b ? " >=" : "") +
         (a <= b ? " <=" : "");
}

constexpr const char* kClose = "== >= <=";
constexpr const char* kAbove = "!= > >=";
// The helper does not try <, so a smaller value shows only as != and <=.
constexpr const char* kBelow = "!= <=";
constexpr const char* kUnordered = "!=";

TEST(TolerantDouble, IsCloseOnlyStrictlyInsideItsTolerance) {
  // 0.5 and 0.75 differ by exactly the tolerance and so are not close. Equal values are close even
  // with tolerance 0, and at infinity, where their difference is NaN. NaN itself satisfies nothing
  // but !=.
  const struct {
    tTolerantDouble a;
    double b;
    const char* expected;
  } cases[] = {
      {{204800.0001, 0.000191}, 204800, kClose},
      {{204799.9999, 0.000191}, 204800, kClose},
      {{204800.0002, 0.000191}, 204800, kAbove},
      {{0.5, 0.25}, 0.75, kBelow},
      {{1.0, 0.0}, 1.0, kClose},
      {{kInfinity, 1.0}, kInfinity, kClose},
      {{kNaN, 1.0}, kNaN, kUnordered},
      {{1.0, 1.0}, kNaN, kUnordered},
  };
  for (const auto& [a, b, expected] : cases) {
    EXPECT_EQ(operatorsThatHold(a, b), expected) << a.value << " against " << b;
    EXPECT_EQ(operatorsThatHold(a, tTolerantDouble{b, a.tolerance}), expected) << a.value << " against " << b;
  }
}

TEST(TolerantDouble, UsesTheSmallerOfTwoTolerances) {
  EXPECT_EQ(operatorsThatHold({1.0, 0.001}, tTolerantDouble{1.0005, 0.01}), kClose);
  // 0.002 lies inside the larger tolerance and outside the smaller, so the result shows which one
  // was used.
  EXPECT_EQ(operatorsThatHold({1.0, 0.001}, tTolerantDouble{1.002, 0.01}), kBelow);
  EXPECT_EQ(operatorsThatHold({1.002, 0.01}, tTolerantDouble{1.0, 0.001}), kAbove);
}

}  // namespace
}  // namespace nKVSIGR100
