/*
 * Strings, vectors and maps are tested for what they hold after an allocation fails, and the text
 * comparison for its order. A container records a failed allocation as a mark on itself, which
 * callers have to query.
 */
#include "kvoslu/tMap.h"
#include "tests/support/status.h"

namespace {

// The length forces an allocation for each copy of the string, which gives the failures something
// to hit.
constexpr const char* kLongText = "a text too long for the string's own storage";

TEST(Allocator, AnImpossibleSizeGivesNullAndAStatus) {
  int32_t status = 0;
  EXPECT_EQ(_memNewUsingCRT(SIZE_MAX, 0, &status), nullptr);
  EXPECT_EQ(status, -50352);
}

TEST(Containers, AFailedGrowthKeepsTheElementsAndMarksUntilAssigned) {
  tVector<int> values{1, 2};
  {
    // Kept in its own scope so that the comparisons below, which allocate too, run without the
    // failure.
    const tFailingAllocation failure(1);
    EXPECT_FALSE(values.push_back(3));
  }
  EXPECT_EQ(values, (tVector<int>{1, 2}));
  // A copy takes over the mark, even if copying itself succeeds.
  EXPECT_TRUE(tVector<int>(values).allocationFailed());
  values = {4};
  EXPECT_FALSE(values.allocationFailed());
}

TEST(Containers, ACopyIsCompleteOrMarkedAtAnyDepth) {
  tMap<tString, tVector<tString>> original;
  original.set(kLongText, {kLongText, kLongText});
  sweepAllocationFailures([&](tStatus2& status) {
    const auto copy = original;
    const auto* texts = copy.find(kLongText);
    // The check may report success only if the inner texts arrived in full, and it must not report
    // failure for a complete copy.
    EXPECT_EQ(checkAllocation(copy, status), texts && *texts == *original.find(kLongText));
  });
}

TEST(CompareNoCase, OrdersByFoldingWithinTheLatinRangesOnly) {
  const struct {
    std::u16string_view a, b;
    int32_t order;
  } cases[] = {
      {u"", u"", 0},
      {u"", u"a", -1},
      {u"a", u"B", -1},
      {u"ab", u"ABC", -1},
      {u"STRASSE", u"stra\u00DFe", 0},
      {u"\uFB03", u"FFI", 0},
      {u"\u0130", u"i\u0307", 0},
      {u"\u0130", u"i", 1},
      {u"\u00B5", u"\u03BC", 0},
      {u"\u039C", u"\u03BC", -1},
      {u"\u1E9B", u"\u1E60", 0},
      {u"\u1E9E", u"\u00DF", 1},
      {u"\u212A", u"k", 1},
      {u"\u1EA0", u"\u1EA1", -1},
      {u"\u216F\u24B6\uFF21", u"\u217F\u24D0\uFF41", 0},
      {u"\uFF21", u"a", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(compareNoCase(c.a, c.b), c.order) << &c - cases;
    // Swapping the arguments must flip the sign, and the result is exactly -1, 0 or 1.
    EXPECT_EQ(compareNoCase(c.b, c.a), -c.order) << &c - cases;
  }
}

}  // namespace
