/*
 * Checks the text that tracing produces: the line prefix with its fixed columns and indentation
 * per thread, what the console destination prints, and the command line option that describes it.
 * Buffers carry a '#' behind their stated size to reveal a write past the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "kvsigr/support/trace.h"

namespace {

using namespace nKVSIGR100;
using namespace nKVSIGR100::nKVTRC000;

std::string prefixOf(const tTraceSite& site, uint32_t size = 100) {
  std::string buffer(size + 1, '#');
  const char* end = writeLinePrefix(buffer.data(), size, site);
  EXPECT_EQ(*end, '\0');
  EXPECT_EQ(buffer.back(), '#');
  return {buffer.c_str(), end};
}

TEST(Trace, ThePrefixHasFixedColumns) {
  EXPECT_EQ(prefixOf({"a.cpp", 7}), "[   kvsigru|                           a.cpp|0007] ");
  // The file column keeps the last 32 characters and the line column the last four digits.
  EXPECT_EQ(prefixOf({"source/kvsigr/support/tTimeoutTimer.cpp", 12345}),
            "[   kvsigru|kvsigr/support/tTimeoutTimer.cpp|2345] ");
  EXPECT_EQ(prefixOf({"a.cpp", 7}, 8), "[   kvs");
}

TEST(Trace, EachThreadHasItsOwnIndentation) {
  // This entry carries the thread's ID but is not marked as in use, so the 3 from the last slot
  // has to apply.
  threadIndentations[0] = {nOS::currentThreadID(), 9, false};
  threadIndentations[15] = {nOS::currentThreadID(), 3, true};
  EXPECT_TRUE(prefixOf({"", 1}).ends_with("|0001]    "));
  std::thread([] { EXPECT_TRUE(prefixOf({"", 1}).ends_with("|0001] ")); }).join();
  threadIndentations = {};
}

TEST(Trace, TheConsolePrintsTextsAsTheyAreUpTo511Characters) {
  // Static, because the hook is a plain function pointer and its lambda cannot capture anything.
  static std::vector<std::string> output;
  output.clear();
  const tOutputHook previous = setOutputHook([](const char* text) { output.emplace_back(text); });
  iTraceDestination& console = tTrace::getInstance().getDestination();
  console.write("100%s %n");
  console.write("0123456789abcdef", 12);
  console.write("all", 0xFFFFFFFF);
  console.write(std::string(600, 'x').c_str());
  setOutputHook(previous);
  EXPECT_EQ(output, (std::vector<std::string>{"100%s %n", "0123456789ab", "all", std::string(511, 'x')}));
}

TEST(Trace, TheOptionIsCutToFitButReportsItsWholeLength) {
  struct tCase {
    int32_t size;
    const char* text;
    ptrdiff_t stop;
  };
  const tConsoleTraceDestination console;
  // The length of 19 includes the NUL. A text that fits returns a pointer to its NUL, at 18; a cut
  // one returns the end of the buffer, as 5 does for " --d".
  for (const tCase& test :
       {tCase{5, " --d", 5}, tCase{19, " --destination trc", 18}, tCase{30, " --destination trc", 18}}) {
    std::string buffer(test.size + 1, '#');
    uint32_t length = 0;
    EXPECT_EQ(console.getOption(buffer.data(), test.size, &length) - buffer.data(), test.stop);
    EXPECT_STREQ(buffer.c_str(), test.text);
    EXPECT_EQ(buffer.back(), '#');
    EXPECT_EQ(length, 19U);
  }
  EXPECT_EQ(console.getOption(nullptr, 5, nullptr), nullptr);
}

}  // namespace
