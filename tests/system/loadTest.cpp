#include <set>

#include "kvoslu/eventLog.h"
#include "kvoslu/tHBVersion.h"
#include "tests/support/status.h"
#include "tests/system/runHost.h"

namespace {

using nHost::tLoadedLibrary;

std::vector<int32_t> takePackageEvents() {
  std::vector<int32_t> events;
  for (const auto& logged : takeEventLog().packageEvents) {
    EXPECT_EQ(logged.moduleName, "kvsigru.dll");
    EXPECT_EQ(logged.handlerName, "hbMain");
    int end = 0;
    std::sscanf(logged.build.c_str(), "%*s %*4d/%*2d/%*2d %*2d:%*2d:%*2d kvsigru/%*s%n", &end);
    EXPECT_EQ(end, std::ssize(logged.build)) << logged.build;
    events.push_back(logged.event);
  }
  return events;
}

int32_t lookUp(const std::string& name) {
  int32_t status = 0;
  tClass::forName(name, status);
  return status;
}

TEST(Load, ClassesResolveOnlyBetweenThePackageEvents) {
  takeEventLog();
  std::vector<std::string> names;
  {
    const tLoadedLibrary library;
    EXPECT_EQ(takePackageEvents(), (std::vector{0, 2}));
    names = library.classNames();
    EXPECT_EQ(names.size(), 152U);
    for (const auto& name : names) EXPECT_EQ(lookUp(name), 0) << name;
  }
  EXPECT_EQ(takePackageEvents(), (std::vector{3, 1}));
  for (const auto& name : names) EXPECT_EQ(lookUp(name), kStatusClassNotFound) << name;
}

TEST(Load, ClassesAreRegisteredInTheirOrder) {
  const std::vector<std::string> expected{
#include "tests/system/classNames.inc"
  };
  EXPECT_EQ(tLoadedLibrary().classNames(), expected);
}

TEST(Load, EveryClassCreatesItselfUnlessItIsAbstract) {
  const std::set<std::string_view> abstractClasses = {"nKVSIGR100::iBoardCalibrator832x",
                                                      "nKVSIGR100::iBoardCalibrator831x",
                                                      "nKVSIGR100::iStorageStrategy",
                                                      "nKVSIGX100::tChannelExpertScaler",
                                                      "nKVSIGX100::tScalingChannelExpert",
                                                      "nKVSIGR100::tBaseSIGCalibrationManager",
                                                      "nKVSIGR100::iEventGeneratorSupervisor",
                                                      "nKVSIGR100::iSupervisorStateTracker",
                                                      "nKVSIGR100::iEEPROMCalMap",
                                                      "nKVSIGR100::iRoutableRegistrar"};
  const tLoadedLibrary library;
  std::set<std::string_view> seen;
  for (const auto& name : library.classNames()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(seen.insert(name).second);
    if (abstractClasses.contains(name)) {
      int32_t status = 0;
      EXPECT_EQ(newInstanceAs<tObject>(name, status), nullptr);
      EXPECT_EQ(status, -88306);
      continue;
    }
    sweepAllocationFailures([&](tStatus2& status) {
      const auto object = newInstanceAs<tObject>(name, status);
      ASSERT_STATUS(status, object ? 0 : -50352);
      if (!object) return;
      const tClass own = object->getClass(status.code());
      EXPECT_EQ(own.getName(), name);
      EXPECT_NE(object->___KOBXDynamicCast(own.getID()), nullptr);
    });
  }
}

TEST(Load, VersionFunctionsAreExported) {
  const tLoadedLibrary library;
  auto* current = library.find<tHBVersion(int32_t&)>("_ZN10nKVSIGR10017getCurrentVersionERi");
  auto* oldest = library.find<tHBVersion(int32_t&)>("_ZN10nKVSIGR10026getOldestCompatibleVersionERi");
  auto* compare = library.find<void(const tHBVersion&, const tHBVersion&, int32_t&, const char*)>(
      "_ZN10nKVSIGR10014compareVersionERK10tHBVersionS2_RiPKc");
  ASSERT_TRUE(current && oldest && compare);

  int32_t status = 0;
  EXPECT_EQ(current(status).word, 0x1260C000u);
  EXPECT_EQ(oldest(status).word, 0x02204014u);
  compare(current(status), oldest(status), status, nullptr);
  EXPECT_EQ(status, 0);
  compare({0x02204013}, {0}, status, "test");
  EXPECT_EQ(status, -50253);
}

TEST(Host, PrintsTheClassesInOrder) {
  const tLoadedLibrary library;
  std::string expected;
  for (const auto& name : library.classNames()) expected += name + "\n";
  const tHostRun run = runHost("classes");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, expected);
}

TEST(Host, ExplainsItsUsage) {
  const struct {
    const char* arguments;
    int exitCode;
    const char* text;
  } cases[] = {{"--help", 0, "classes"}, {"", 2, "command is required"}, {"frobnicate", 2, "frobnicate"}};
  for (const auto& c : cases) {
    const tHostRun run = runHost(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
    EXPECT_TRUE(run.printed(c.text)) << run.output;
  }
}

}  // namespace
