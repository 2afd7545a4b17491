/*
 * Covers the routing graphs of the board classes and the counted sharing behind them. The first
 * reference inflates a compressed graph, further ones share the result, and the last release frees
 * it. Board classes are reached by name through their topography objects, while damaged data and a
 * failed lock are tried on tSharedTopography directly. References are counted by class, so each
 * test has to give back what it took, or the next one would start with a graph already loaded.
 */
#include <barrier>
#include <thread>

#include "kvsigr/routing/tSharedTopography.h"
#include "tests/support/status.h"

namespace nKVSIGR100 {
namespace {

using namespace nKVRTU210;
using nKVRTU230::iReferenceCountingTopography;

// The class is looked up by its name, such as "nPXI831x::tTopography". A fresh instance holds no
// reference, so its information is null until someone adds one.
tInstance<iReferenceCountingTopography> topographyOf(const std::string& board) {
  int32_t status = 0;
  auto topography = newInstanceAs<iReferenceCountingTopography>(board + "::tTopography", status);
  EXPECT_EQ(status, 0) << board;
  return topography;
}

// Words below the first tag are printed as numbers and the tags as letters by their distance from
// it, so kLayoutTagU + 2 becomes "S". A word beyond the fifth tag would index past the end of the
// letters.
std::string layoutText(const tTopographyInformation& information) {
  std::string text;
  for (const uint32_t word : information.layout) {
    text += (word < kLayoutTagU ? std::to_string(word) : std::string(1, "UGSXI"[word - kLayoutTagU])) + " ";
  }
  return text;
}

std::string setsText(const tTopographyInformation& information) {
  std::string text;
  for (size_t i = 0; i < information.terminalSetNames.size(); ++i) {
    const std::string name = information.terminalSetNames[i];
    // Unused places carry this placeholder name. They are skipped but still counted, so the
    // printed index is the real position, as in "30=RTUSTARTRIG".
    if (name != "RTUThisIsNotATerminalSet") text += std::to_string(i) + "=" + name + " ";
  }
  return text;
}

TEST(Topography, EachClassHandsOverItsOwnGraphAndTables) {
  const std::string sets832x = "0=AI 1=CTR0 2=CTR1 3=TKC/AI 4=TKC/AO 5=TKC/CTR0 6=TKC/CTR1 7=TRIGBUS ";
  // AO in second place moves the sets after it up by one compared with the 832x, so TRIGBUS goes
  // from 7 to 8.
  const std::string sets831x = "0=AI 1=AO 2=CTR0 3=CTR1 4=TKC/AI 5=TKC/AO 6=TKC/CTR0 7=TKC/CTR1 8=TRIGBUS ";
  const std::string star = "30=RTUSTARTRIG ";
  const std::string master = "31=RTUSTARTRIGMASTER ";
  const struct {
    std::string board, layout, sets;
    tLink link;
  } cases[] = {
      {"nPCI832x", "0 U U 17 G S 1 3 4 2 ", sets832x, {"QELM7", "SyncPulse"}},
      {"nPXI832x", "0 U U G X 17 G I 1 3 4 2 ", sets832x + star + master, {"SyncPulse", "PXI_Trig0"}},
      {"nKV_832x_FPGA", "0 U U ", "", {"AnalogChannel", "UIO0Select"}},
      {"nPXI831x", "0 U U G X 17 G I 1 2 3 4 ", sets831x + star + master, {"DividedSampleClockTimebase", "PXI_Star"}},
      {"nKV_831x_FPGA", "0 U U ", "", {"SampleClockTimebase", "DividedSampleClockTimebase"}},
      {"nKV_831x_EZKFPGA", "0 U U ", "", {"PXI_Clk10", "RefClock"}},
      {"nPCI831x", "0 U U 17 G S 1 2 3 4 ", sets831x, {"QELM3", "ao/StartTrigger"}},
      {"nPXI831xEKZ", "0 U U 17 G I G X 1 2 3 4 ", sets831x + star, {"PXI_Trig3", "ao/StartTrigger"}},
      {"nLumabox", "0 U U 2 ", "0=AI 1=AO ", {"AnalogChannel", "ai/StartTrigger"}},
  };
  const tLeakCheck leakCheck;
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.board);
    int32_t status = 0;
    const auto topography = topographyOf(expected.board);
    topography->addReference(status);
    // The pointer is valid just while a reference is held, so all comparisons come before the
    // release.
    const tTopographyInformation* information = topography->getTopographyInformation();
    ASSERT_NE(information, nullptr) << status;
    EXPECT_EQ(layoutText(*information), expected.layout);
    EXPECT_EQ(information->terminalSetNames.size(), 32U);
    EXPECT_EQ(setsText(*information), expected.sets);
    EXPECT_EQ(std::ranges::count(information->links, expected.link), 1);
    topography->releaseReference(status);
  }
}

TEST(Topography, InstancesOfOneClassShareOneCount) {
  const tLeakCheck leakCheck;
  int32_t status = kStatusWarningEndOfData;
  const auto first = topographyOf("nPXI831x");
  const auto second = cloneAs<iReferenceCountingTopography>(*first, status);
  // A release without a reference is ignored. If it took the count below zero, the add further
  // down would not bring the graph in.
  first->releaseReference(status);
  int32_t failed = kStatusGenericFailure;
  // An add under an error is not counted either, whereas the warning in status does not hinder the
  // calls.
  first->addReference(failed);
  EXPECT_EQ(first->getTopographyInformation(), nullptr);

  first->addReference(status);
  const tTopographyInformation* information = second->getTopographyInformation();
  EXPECT_NE(information, nullptr);
  EXPECT_EQ(topographyOf("nPCI831x")->getTopographyInformation(), nullptr);
  // Counts two references over both instances. The next release leaves one, and the one under an
  // error is ignored, so the graph stays until the third.
  second->addReference(status);
  first->releaseReference(status);
  first->releaseReference(failed);
  EXPECT_EQ(first->getTopographyInformation(), information);
  first->releaseReference(status);
  EXPECT_EQ(second->getTopographyInformation(), nullptr);
  EXPECT_EQ(status, kStatusWarningEndOfData);
}

TEST(Topography, TheNextReferenceRepeatsAFailedDecompression) {
  const auto topography = topographyOf("nLumabox");
  sweepAllocationFailures([&](tStatus2& status) {
    topography->addReference(status.code());
    // A failed inflation leaves no information, yet the reference was counted. That is why the
    // next add has to try again, and why two releases are needed to reach zero.
    EXPECT_STATUS(status, topography->getTopographyInformation() ? 0 : kStatusOutOfMemory);
    int32_t next = 0;
    topography->addReference(next);
    topography->releaseReference(next);
    EXPECT_NE(topography->getTopographyInformation(), nullptr) << "the first reference still counts";
    topography->releaseReference(next);
    EXPECT_EQ(next, 0);
  });
}

TEST(Topography, ManyThreadsInflateOnceAndFreeOnce) {
  const tLeakCheck leakCheck;
  const auto topography = topographyOf("nPCI831x");
  const auto requestsFor = [&](int threadCount) {
    // Comparing the number of allocation requests shows whether the graph was inflated more than
    // once: eight threads must cause as many as one.
    const uint64_t before = allocatorStatistics().requests;
    std::barrier together(threadCount);
    const auto work = [&] {
      int32_t status = 0;
      // Lets the threads start together, so that their first references compete for the inflation.
      together.arrive_and_wait();
      topography->addReference(status);
      for (int i = 0; i < 2000; ++i) {
        topography->addReference(status);
        EXPECT_NE(topography->getTopographyInformation(), nullptr);
        topography->releaseReference(status);
      }
      // Each thread keeps its outer reference until all have finished their loops. Without this
      // wait the count could fall to zero early, and a slower thread would inflate the graph
      // again.
      together.arrive_and_wait();
      topography->releaseReference(status);
      EXPECT_EQ(status, 0);
    };
    std::vector<std::thread> threads;
    while (std::ssize(threads) < threadCount) threads.emplace_back(work);
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(topography->getTopographyInformation(), nullptr);
    return allocatorStatistics().requests - before;
  };
  EXPECT_EQ(requestsFor(8), requestsFor(1));
}

// "A B\n", and "AB\n", which is no link.
constexpr uint8_t kOneLink[] = {0x78, 0xDA, 0x73, 0x54, 0x70, 0xE2, 0x02, 0x00, 0x01, 0xF6, 0x00, 0xAE};
constexpr uint8_t kNoLink[] = {0x78, 0xDA, 0x73, 0x74, 0xE2, 0x02, 0x00, 0x01, 0x54, 0x00, 0x8E};

TEST(Topography, ADamagedGraphIsRefusedAndAHeldOneIsFreedAtUnload) {
  const std::span<const uint8_t> good = kOneLink;
  // The size given with a graph must match the inflated text exactly: 4 fits "A B\n", while 3 and
  // 5 are refused. A stream without its last byte is refused as well, and so is a text of the
  // right size whose line holds no link.
  const struct {
    tCompressedGraph graph;
    int32_t code;
  } cases[] = {
      {{good, 4}, 0},
      {{good, 3}, kStatusTopographyCorrupt},
      {{good, 5}, kStatusTopographyCorrupt},
      {{good.first(good.size() - 1), 4}, kStatusTopographyCorrupt},
      {{kNoLink, 3}, kStatusTopographyCorrupt},
  };
  const tLeakCheck leakCheck;
  for (const auto& [graph, code] : cases) {
    const tTopographyData data{.graph = graph};
    // The reference is not released here, so in the good case the destructor has to free the graph
    // before the leak check ends.
    tSharedTopography topography(data);
    int32_t status = 0;
    topography.addReference(status);
    EXPECT_EQ(status, code);
    EXPECT_EQ(topography.information() != nullptr, code == 0);
  }
}

TEST(Topography, ALockThatDidNotOpenIsReportedOnEveryCall) {
  const tTopographyData data{.graph = {kOneLink, 4}};
  // Must be armed before the topography is constructed, since it is the opening of its lock that
  // has to fail. The error then replaces even the warning in added.
  const tFailingAllocation failure(1);
  tSharedTopography topography(data);
  int32_t added = kStatusWarningEndOfData;
  int32_t released = 0;
  topography.addReference(added);
  topography.releaseReference(released);
  EXPECT_EQ(added, kStatusOutOfMemory);
  EXPECT_EQ(released, kStatusOutOfMemory);
  EXPECT_EQ(topography.information(), nullptr);
}

}  // namespace
}  // namespace nKVSIGR100
