/*
 * Checks the helpers that stand between the driver and its platform: the device tree search, the
 * install folder, settings, text conversion and the critical section. Most of them take a status
 * that they both obey and report through, so the tests vary what it holds on entry. Values are put
 * in place by scoped settings and nodes on the stack, while the device tree itself is shared by
 * the whole process.
 */
#include <mutex>
#include <thread>

#include "kvsigr/support/deviceTreeSearch.h"
#include "kvsigr/support/os/operatingSystem.h"
#include "kvsigr/support/registry.h"
#include "kvsigr/support/textConversion.h"
#include "tests/support/status.h"
#include "tests/support/tScopedSetting.h"

namespace {

using namespace nKVSIGR100;
using namespace std::literals;

constexpr tSetting kSetting{u"SampleSetting", u"a default of some length"};

// Its kind would qualify, but it yields no ID, so the search has to step past it instead of
// reading a missing value.
struct tNodeWithoutID : iDevNode {
  tDevNodeKind getKind() const override { return tDevNodeKind::kAcquisitionBoard; }
  std::optional<tDevNodeID> getProperty(uint32_t) const override { return std::nullopt; }
  uint32_t getU32Attribute(uint32_t, int32_t&) const override { return 0; }
};

TEST(DeviceTreeSearch, PassesOverWhatIsNoReadableDevice) {
  iDeviceTree& tree = iDeviceTree::getDeviceTree();
  const tNodeWithoutID withoutID;
  tree.addNode(nullptr);
  tree.addNode(&withoutID);
  // Three nodes share the ID 1, 2, 3, 4. The bus is passed over for its kind, and the USB device
  // wins over its twin because it was created first, so the order of these lines matters.
  const tDeviceTreeNode bus({1, 2, 3, 4}, 0, tDevNodeKind::kBus);
  const tDeviceTreeNode board({1, 2, 3, 5}, 0);
  const tDeviceTreeNode usb({1, 2, 3, 4}, 0, tDevNodeKind::kAcquisitionUSB);
  const tDeviceTreeNode twin({1, 2, 3, 4}, 0);
  const tDeviceTreeNode user({9, 2, 3, 4}, 0, tDevNodeKind::kUser);

  struct tCase {
    tDevNodeID id;
    int32_t entry;
    const iDevNode* found;
    int32_t code;
  };
  // A search without a match raises 50002, which does not displace an earlier warning 5. An error
  // on entry gives null even for an ID that exists.
  const tCase cases[] = {
      {{1, 2, 3, 4}, 0, &usb, 0}, {{1, 2, 3, 5}, 0, &board, 0},  {{9, 2, 3, 4}, 5, &user, 5},
      {{}, 0, nullptr, 50002},    {{4, 3, 2, 1}, 5, nullptr, 5}, {{1, 2, 3, 4}, -1, nullptr, -1},
  };
  for (const tCase& test : cases) {
    SCOPED_TRACE(&test - cases);
    tStatus2 status;
    raise(status, test.entry);
    // Starts at a real node, so that a null result must have been written by the search.
    const iDevNode* node = &bus;
    findDeviceTreeNodeByID(test.id, node, status);
    EXPECT_EQ(node, test.found);
    EXPECT_STATUS(status, test.code);
  }
  tree.removeNode(nullptr);
  // The tree outlives this test, so it must not keep a pointer to a local node.
  tree.removeNode(&withoutID);
}

TEST(InstallFolder, IsReadInBothWidthsWithoutTrailingNULs) {
  // The s suffix keeps the two NULs as part of the value; a plain C string would end before them.
  const tScopedSetting path("Path", "/opt/Korvath/Measura/\0\0"s);
  tStatus2 status;
  raise(status, 5, {"part", "a.cpp", 9});
  tString narrow;
  tWString wide;
  readInstallFolder(narrow, status);
  readInstallFolder(wide, status);
  EXPECT_EQ(narrow.view(), "/opt/Korvath/Measura/");
  EXPECT_TRUE(wide == u"/opt/Korvath/Measura/");
  EXPECT_STATUS(status, 5);
  // Success leaves an earlier warning alone, including the line it was raised at.
  EXPECT_EQ(status.getLine(), 9U);
}

TEST(InstallFolder, IsNeverTheWorkingDirectory) {
  // An absent value and an empty one both have to fail, and the old text has to go, so that no
  // caller builds a path from it.
  for (const tScopedSetting::tValue& value : {tScopedSetting::tValue(), tScopedSetting::tValue("")}) {
    const tScopedSetting path("Path", value);
    tStatus2 narrowStatus;
    tStatus2 wideStatus;
    raise(wideStatus, 5);
    tString narrow = "old";
    tWString wide = u"old";
    readInstallFolder(narrow, narrowStatus);
    readInstallFolder(wide, wideStatus);
    EXPECT_TRUE(narrow.empty() && wide.empty());
    EXPECT_STATUS(narrowStatus, kStatusOpenFailed);
    EXPECT_STATUS(wideStatus, kStatusOpenFailed);
    EXPECT_STREQ(wideStatus.getComponent(), "kvsigru");
    EXPECT_TRUE(std::string_view(wideStatus.getFile()).ends_with("registry.cpp"));
  }
}

TEST(Setting, HasItsDefaultOnlyWhileItIsAbsent) {
  tStatus2 status;
  EXPECT_TRUE(readSetting(kSetting, status) == kSetting.defaultValue);
  // The literal is split because a hex escape takes as many hex digits as follow; unsplit, the 4
  // and 2 would belong to \xAC.
  const tScopedSetting outer("SampleSetting",
                             "\xE2\x82\xAC"
                             "42");
  const std::pair<tScopedSetting::tValue, const char16_t*> cases[] = {{"", u""}, {std::nullopt, kSetting.defaultValue}};
  for (const auto& [value, expected] : cases) {
    const tScopedSetting inner("SampleSetting", value);
    EXPECT_TRUE(readSetting(kSetting, status) == expected);
  }
  // The inner values are gone by now, so the outer one has to be visible again.
  EXPECT_TRUE(readSetting(kSetting, status) == u"\u20AC42");
  EXPECT_OK(status);
}

TEST(TextConversion, EndsAtTheFirstNUL) {
  const std::pair<std::string_view, std::u16string_view> cases[] = {
      {"Dev1/ai0", u"Dev1/ai0"}, {"", u""}, {"ab\0cd"sv, u"ab\0cd"sv}};
  for (const auto& [narrowInput, wideInput] : cases) {
    tStatus2 status;
    tWString wide = u"old";
    tString narrow = "old";
    toWideString(tString(narrowInput), wide, status);
    toNarrowString(tWString(wideInput), narrow, status);
    // data() is compared as a C string, so for "ab\0cd" the expected result is "ab".
    EXPECT_TRUE(wide == wideInput.data());
    EXPECT_EQ(narrow.view(), narrowInput.data());
    EXPECT_OK(status);
  }
}

TEST(TextConversion, KnowsTheCodePageOfEachLanguage) {
  // The position in the array is the index passed in, so 4 has to give 932 and 5 has to give 949.
  constexpr uint32_t kCodePages[] = {0, 1252, 1252, 1252, 932, 949, 936, 65535};
  for (uint32_t index = 0; index < std::size(kCodePages); ++index)
    EXPECT_EQ(codePageForIndex(index), kCodePages[index]);
}

TEST(PlatformUtilities, LeaveTheirOutputAloneUnderAnError) {
  const tScopedSetting path("Path", "/opt/");
  tStatus2 status;
  raise(status, -1);
  tString narrow = "old";
  tWString wide = u"old";
  readInstallFolder(narrow, status);
  toNarrowString(u"new", narrow, status);
  readInstallFolder(wide, status);
  toWideString("new", wide, status);
  EXPECT_TRUE(narrow == "old" && wide == u"old");
  EXPECT_STATUS(status, -1);
}

TEST(PlatformUtilities, ReportEveryFailedAllocation) {
  const tScopedSetting path("Path", "/opt/Korvath/Measura/");
  const tDeviceTreeNode board({1, 2, 3, 4}, 0);
  // The calls share one status, so a failure in one is still there at the end and a single check
  // covers them. The board is created outside the sweep and is therefore not hit by the failures.
  sweepAllocationFailures([&](tStatus2& status) {
    tString narrow;
    tWString wide;
    const iDevNode* node = nullptr;
    readInstallFolder(narrow, status);
    toWideString(narrow.c_str(), wide, status);
    const tWString setting = readSetting(kSetting, status);
    findDeviceTreeNodeByID({1, 2, 3, 4}, node, status);
    if (status.getCode() == kStatusOutOfMemory) return;
    EXPECT_OK(status);
    EXPECT_TRUE(wide == u"/opt/Korvath/Measura/" && setting == kSetting.defaultValue && node == &board);
  });
}

TEST(CriticalSection, ExcludesOtherThreadsButNotItsHolder) {
  nOS::tCriticalSection section;
  int count = 0;
  const auto countUp = [&] {
    for (int i = 0; i < 200; ++i) {
      const std::scoped_lock outer(section);
      // The second lock by the same thread would deadlock if the section were not recursive.
      const std::scoped_lock inner(section);
      const int before = count;
      // Yielding between the read and the write invites the other thread in. Without exclusion
      // updates would get lost, and the count would fall short of 2 * 200.
      std::this_thread::yield();
      count = before + 1;
    }
  };
  std::thread other(countUp);
  countUp();
  other.join();
  EXPECT_EQ(count, 400);
}

}  // namespace
