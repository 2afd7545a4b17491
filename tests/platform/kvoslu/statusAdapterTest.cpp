/*
 * Checks that tStatusAdapter gives a tStatus record, a tStatus2 object and a bare int32_t the same
 * behaviour, and that records cut and print their texts within bounds. The rule behind the first
 * tests is that an error replaces success or a warning, a warning replaces only success, and
 * otherwise the earlier code stays. Two helpers gather an adapter's predicates and its error site,
 * so that one comparison covers them all.
 */
#include <array>
#include <string>

#include "kvdiagu/tStatus2Description.h"
#include "kvoslu/printHook.h"
#include "kvoslu/tStatusAdapter.h"
#include "tests/support/status.h"

namespace {

// The order is fatal, not fatal, warning, not warning, success; the arrays in kSteps follow it.
std::array<bool, 5> predicatesOf(tStatusAdapter status) {
  return {status.isFatal(), status.isNotFatal(), status.isWarning(), status.isNotWarning(), status.isSuccess()};
}

// Gives "component|file|line", and "||0" when there is no site. Both texts must be non-null, even
// without a site, because they go into a std::string.
std::string siteOf(tStatusAdapter status) {
  return std::string(status.getComponent()) + "|" + status.getFile() + "|" + std::to_string(status.getLine());
}

TEST(StatusAdapter, EveryKindFollowsTheRaiseRule) {
  struct tStep {
    int32_t raised;
    bool taken;
    int32_t code;
    std::array<bool, 5> predicates;
  };
  // The steps build on each other: 0 raises nothing, 5 is the first warning, 6 cannot replace it,
  // -1 outranks it, and neither -2 nor 7 replaces -1.
  constexpr tStep kSteps[] = {
      {0, false, 0, {false, true, false, true, true}},    {5, true, 5, {false, true, true, false, false}},
      {6, false, 5, {false, true, true, false, false}},   {-1, true, -1, {true, false, false, true, false}},
      {-2, false, -1, {true, false, false, true, false}}, {7, false, -1, {true, false, false, true, false}},
  };
  tStatus record;
  tStatus2 object;
  int32_t code = 0;
  const std::pair<tStatusAdapter, const char*> kinds[] = {
      {record, "part|a.cpp|4"}, {object, "part|a.cpp|4"}, {code, "||0"}};

  for (const auto& [status, siteOfError] : kinds) {
    uint32_t line = 0;
    for (const tStep& step : kSteps) {
      EXPECT_EQ(status.set(step.raised, "part", "a.cpp", ++line), step.taken) << line;
      EXPECT_EQ(status.getCode(), step.code) << line;
      EXPECT_EQ(predicatesOf(status), step.predicates) << line;
    }
    EXPECT_EQ(siteOf(status), siteOfError);
    status.clear();
    EXPECT_TRUE(status.isSuccess());
    EXPECT_EQ(siteOf(status), "||0");
  }
}

TEST(StatusAdapter, NoStatusDropsEverythingAndAnswersFalse) {
  const tStatusAdapter none;
  EXPECT_FALSE(none.set(-1, "part", "a.cpp", 1));
  EXPECT_EQ(none.getCode(), 0);
  // Even isNotFatal and isSuccess are false here, so without a status the pairs of predicates are
  // not opposites.
  EXPECT_EQ(predicatesOf(none), (std::array<bool, 5>{}));
  EXPECT_EQ(siteOf(none), "||0");
}

TEST(StatusAdapter, RaiseRecordsTheCallersStatement) {
  tStatus record;
  raise(record, -1);
  // This has to stay directly below the raise, since it expects the number of the line above.
  EXPECT_EQ(record.line, __LINE__ - 1U);
  EXPECT_TRUE(std::string_view(record.file).ends_with("statusAdapterTest.cpp")) << record.file;
}

TEST(StatusAdapter, MergeKeepsTheSiteAndIntoAStatusObjectTheDescription) {
  tStatus2 source;
  raise(source, -3, nKVDIAG100::tStatus2Description(), {"part", "a.cpp", 9});
  tStatus2 object;
  tStatus record;
  for (const tStatusAdapter target : {tStatusAdapter(object), tStatusAdapter(record)}) {
    EXPECT_TRUE(mergeStatusIntoAdapter(target, source));
    EXPECT_EQ(target.getCode(), -3);
    EXPECT_EQ(siteOf(target), "part|a.cpp|9");
    // The target already holds -3, so merging the same error again changes nothing and answers
    // false.
    EXPECT_FALSE(mergeStatusIntoAdapter(target, source));
  }
  EXPECT_NE(object.getDescription(), nullptr);
}

TEST(StatusRecord, CutsLongTexts) {
  const std::string head(49, 'h');
  const std::string tail(49, 't');
  // 49 + 2 + 49 = 100 characters are kept whole. With 101 the middle gives way to "..", which
  // makes 49 + 2 + 49 = 100 again and keeps both ends of the path.
  const std::pair<std::string, std::string> paths[] = {{head + "xy" + tail, head + "xy" + tail},
                                                       {head + "xyz" + tail, head + ".." + tail}};
  for (const auto& [path, stored] : paths) {
    tStatus record;
    // A frame left from before must not pass for the trace of the new error, so setting the status
    // has to zero it.
    record.stack[0] = 1;
    setStatusWithLocation(record, -1, "0123456789ab", path.c_str(), 1);
    EXPECT_STREQ(record.component, "012345678");
    EXPECT_EQ(record.file, stored);
    EXPECT_EQ(record.stack[0], 0U);
  }
}

TEST(StatusRecord, AShortRecordCarriesOnlyItsCode) {
  // With this structSize the record counts as too short for component, file and line, so the
  // adapter neither writes nor reports them.
  tStatus record{.structSize = 100, .component = "old", .file = "old.cpp", .line = 3};
  const tStatusAdapter status(record);
  EXPECT_TRUE(status.set(-1, "part", "a.cpp", 9));
  EXPECT_EQ(siteOf(status), "||0");
  std::array<char, 200> text{};
  status.toString(text.data(), text.size());
  EXPECT_STREQ(text.data(), "\ntStatus contents:\n\tcode = -1\n");

  status.clear();
  EXPECT_EQ(record.code, 0);
  // The larger size makes the fields visible again. Their old values show that neither set nor
  // clear touched them.
  record.structSize = 208;
  EXPECT_EQ(siteOf(status), "old|old.cpp|3");
}

TEST(StatusRecord, PrintsUpToTheEndOfItsStackOrReportsTheCut) {
  const std::string heading =
      "\ntStatus contents:\n\tcode = -7\n\tcomponent name = part\n\tfile name: a.cpp\n\tline number = 9\n\tstack "
      "trace:\n";
  // Printing includes the first zero frame and ends there, so the 5 behind it does not appear. Ten
  // nonzero frames end with the last one.
  const tStatus oneFrame{.code = -7, .component = "part", .file = "a.cpp", .line = 9, .stack = {0x7FF612345ABC, 0, 5}};
  tStatus tenFrames = oneFrame;
  std::ranges::fill(tenFrames.stack, 1);
  std::string tenLines;
  for (int i = 0; i < 10; ++i) tenLines += "\t\t0x0000000000000001\n";

  const std::pair<tStatus, std::string> cases[] = {
      {{}, "\ntStatus contents:\n\tcode = 0\n"},
      {oneFrame, heading + "\t\t0x00007ff612345abc\n\t\t0x0000000000000000\n"},
      {tenFrames, heading + tenLines},
  };
  for (const auto& [record, expected] : cases) {
    const auto length = static_cast<uint32_t>(expected.size());
    std::string text(length + 2, '#');
    // Sizes must rise: text[size] still has its '#' only because no earlier call was allowed to
    // write that far.
    for (uint32_t size = 0; size <= length; ++size) {
      ASSERT_EQ(statusToString(record, text.data(), size), -1) << size;
      ASSERT_EQ(text[size], '#');
    }
    // One more than the length is the smallest size that fits, as the terminating zero needs a
    // place. The answer does not count it.
    EXPECT_EQ(statusToString(record, text.data(), length + 1), static_cast<int32_t>(length));
    EXPECT_EQ(text.c_str(), expected);
  }
}

// Some runtimes answer the length that a cut text would have had.
TEST(PrintHook, OneThatAnswersTheUncutLengthCannotOverrunTheBuffer) {
  const tPrintHook previous = setPrintHook([](char* buffer, size_t size, const char*, va_list) {
    std::fill_n(buffer, size, 'x');
    return static_cast<int32_t>(size + 5);
  });
  std::string text(20, '#');
  // Given 4 characters, the hook claims 9. Were that taken as progress, the next part would land
  // behind the buffer's end, so the claim has to count as a cut.
  EXPECT_EQ(statusToString({.code = -7}, text.data(), 4), -1);
  setPrintHook(previous);
  EXPECT_EQ(text, "xxxx" + std::string(16, '#'));
}

}  // namespace
