/*
 * Checks the clock, the lock and the device tree where time and threads matter. While a
 * tVirtualClock exists, the time functions read it and sleeping moves it, so hours pass without
 * waiting. The lock and tree tests bring in a second thread and fix the order of events with joins
 * and promises.
 */
#include <ctime>
#include <future>
#include <thread>

#include "kvoslu/deviceTree.h"
#include "kvoslu/iSync.h"
#include "kvoslu/tVirtualClock.h"
#include "tests/support/status.h"

namespace {

using enum tTimerTimeUnit;

TEST(Clock, TheSystemsDateCountsFrom1904) {
  // From 1904 to 1970 there are 66 years with 17 leap days, 1904 to 1968, which makes 24107 days.
  constexpr int64_t kSecondsBefore1970 = (66 * 365 + 17) * int64_t{86400};
  const int64_t before = std::time(nullptr);
  const int64_t now = tOSLSysInfo::getTime().seconds - kSecondsBefore1970;
  EXPECT_GE(now, before);
  EXPECT_LE(now, std::time(nullptr) + 1);  // the C library's clock may lag by a tick
}

TEST(Clock, TheNewestVirtualClockServesAndMovesBySleeping) {
  int32_t status = 0;
  const tVirtualClock outer({.fraction = 3ULL << 62, .seconds = 100});
  {
    const tVirtualClock inner({.seconds = 7});
    tTimerTimeWasterSleep().sleep(2, kHour, status);
    // 7 s plus 2 * 3600 s. The outer clock stands still meanwhile.
    EXPECT_EQ(tOSLSysInfo::getTime(), (tHBTimeAbsolute{.seconds = 7207}));
  }
  tTimerTimeWasterSleep().sleep(1500, kMillisecond, status);
  // The fraction counts in units of 2^-64 s, so the clock began at 100.75 s. Adding 1.5 s gives
  // 102.25 s, with a carry into the seconds.
  EXPECT_EQ(tOSLSysInfo::getTime(), (tHBTimeAbsolute{.fraction = 1ULL << 62, .seconds = 102}));
  EXPECT_EQ(tTimerTimebaseEfficient().getCounterValue(nullptr), 1'500'000U);
}

TEST(Clock, AVirtualClockServesEveryThread) {
  const tVirtualClock clock;
  const auto sleeper = [] {
    int32_t status = 0;
    for (int i = 0; i < 1000; ++i) tTimerTimeWasterSleep().sleep(3000, kNanosecond, status);
  };
  {
    const std::jthread first(sleeper);
    const std::jthread second(sleeper);
  }
  // Both threads have been joined at the brace above. 2 * 1000 sleeps of 3 microseconds make 6000,
  // and a lost update would leave less.
  EXPECT_EQ(clock.elapsedMicroseconds(), 6000U);
}

// Needs a thread of its own because the owner could simply acquire again. It does not wait, and it
// releases what it got, so the lock is left as it was.
int32_t tryFromAnotherThread(iSync& sync) {
  int32_t status = 0;
  std::thread([&] {
    sync.acquire(0, &status);
    if (status == 0) sync.release(nullptr);
  }).join();
  return status;
}

TEST(Sync, KeepsOtherThreadsOutUntilTheLastRelease) {
  const tLeakCheck leakCheck;
  int32_t status = 0;
  iSync* sync = syncOpen({}, &status);
  ASSERT_NE(sync, nullptr);
  sync->acquire(iSync::kWaitForever, &status);
  sync->acquire(iSync::kWaitForever, &status);
  sync->release(nullptr);
  EXPECT_EQ(tryFromAnotherThread(*sync), kStatusSyncTimedOut);
  sync->release(nullptr);

  status = -1;
  // With an error already in status acquire takes nothing, which the other thread proves by
  // getting the lock.
  sync->acquire(iSync::kWaitForever, &status);
  EXPECT_EQ(tryFromAnotherThread(*sync), 0);
  syncClose(sync, nullptr);
}

// Holds up one removal until it is told to go on.
struct tHoldingObserver : iDevObserverDeviceRemoved {
  void deviceRemoved(const iDevNode* node) override {
    removed.set_value(node);
    // Blocks the thread that removes the node. Both promises can be fulfilled once, so one
    // observer serves one removal.
    goOn.get_future().wait();
  }

  std::promise<const iDevNode*> removed;
  std::promise<void> goOn;
};

TEST(DeviceTree, AnObserverKeepsARemovedNodeAliveButUnlisted) {
  iDeviceTree& tree = iDeviceTree::getDeviceTree();
  const tDeviceTreeNode staying({1, 0, 0, 0}, 0x7001);
  auto leaving = std::make_unique<tDeviceTreeNode>(tDevNodeID{2, 0, 0, 0}, 0x7002);
  tHoldingObserver observer;
  ASSERT_TRUE(tree.registerObserver(iDeviceTree::kRemovalOfAnyDevice, observer));

  // Joined at the end of the test, before observer and leaving are destroyed. Without the
  // set_value on goOn that join would never return.
  const std::jthread unplug([&] { leaving.reset(); });
  const iDevNode* removed = observer.removed.get_future().get();
  int32_t status = 0;
  EXPECT_EQ(removed->getU32Attribute(kDevNodeAttributeProductID, status), 0x7002U);
  EXPECT_EQ(tree.getNodeList(iDeviceTree::kAllNodes, status), tVector<const iDevNode*>{&staying});
  observer.goOn.set_value();
  tree.unregisterObserver(observer);
}

}  // namespace
