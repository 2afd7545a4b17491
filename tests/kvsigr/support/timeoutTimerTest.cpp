/*
 * Checks the timeout timer against a clock whose counter, resolution and failures the tests set by
 * hand. The fixture installs that clock before the timer is used, and the counter moves only when
 * a test changes it or the timer sleeps. This makes the expected times exact, including the extra
 * step that guards against a timeout ending early.
 */
#include <gtest/gtest.h>

#include <limits>

#include "kvoslu/statusCodes.h"
#include "kvoslu/tVirtualClock.h"
#include "kvsigr/support/tTimeoutTimer.h"

namespace {

using namespace nKVSIGR100;
using enum tTimerTimeUnit;

// Wakes the sleeper after at most 100 steps.
struct tScriptedClock : iClock {
  tResolution getResolution() const override { return resolution; }
  uint64_t getCounterValue(int32_t& status) const override {
    raise(status, counterCode);
    return counter;
  }
  bool canSleepNow() const override { return canSleep; }
  void sleep(uint64_t duration, tTimerTimeUnit, int32_t& status) override {
    raise(status, sleepCode);
    // Advances even when the sleep reports an error, so a test can see from the counter that a
    // sleep was tried.
    counter += std::min<uint64_t>(duration, 100);
  }
  tHBTimeAbsolute getTime() const override { return {}; }

  tResolution resolution;
  uint64_t counter = 1000;
  int32_t counterCode = 0;
  int32_t sleepCode = 0;
  bool canSleep = true;
};

struct TimeoutTimer : testing::Test {
  void startWith(uint64_t microseconds) {
    timer.setTimeout(microseconds, kMicrosecond);
    timer.start();
  }

  tScriptedClock clock;
  // Declared after the clock and before the timer, so the clock is in place for as long as the
  // timer lives.
  tScopedClock scope{clock};
  tTimeoutTimer timer;
};

TEST_F(TimeoutTimer, AddsStepsSoThatTheWholeTimeoutElapses) {
  constexpr uint64_t kLongest = std::numeric_limits<uint64_t>::max();
  struct tCase {
    iClock::tResolution resolution;
    uint64_t value;
    tTimerTimeUnit unit;
    uint64_t timeout;
  };
  // One step is added because the first may already be partly over: 21 ms at a step of 10 ms gives
  // 31. 20.5 ms is no whole number of milliseconds and ends at 20 + 2 * 10 = 40. The longest
  // timeout stays as it is instead of wrapping.
  constexpr tCase kCases[] = {
      {{kMicrosecond, 1}, 125000, kMicrosecond, 125001},     {{kMicrosecond, 1}, 3, kMillisecond, 3001},
      {{kMillisecond, 10}, 20500, kMicrosecond, 40},         {{kMillisecond, 10}, 21000, kMicrosecond, 31},
      {{kMicrosecond, 1}, kLongest, kMicrosecond, kLongest},
  };
  for (const tCase& test : kCases) {
    clock.resolution = test.resolution;
    timer.setTimeout(test.value, test.unit);
    EXPECT_EQ(timer.getRemainingTime(test.resolution.unit, nullptr), test.timeout) << test.value;
  }
}

TEST_F(TimeoutTimer, MeasuresFromTheFirstStartInAnyUnit) {
  clock.resolution = {kMicrosecond, 10};
  startWith(5000);
  clock.counter += 250;
  // Neither the new timeout nor the second start may affect the running timer. It has used 250 *
  // 10 = 2500 of 5010 microseconds, and the 2510 left round up to 3 ms. The timebase, 12500
  // microseconds, rounds down to 12 ms.
  startWith(1);
  EXPECT_EQ(getTimebaseTime({}, kMillisecond, nullptr), 12U);
  EXPECT_EQ(timer.getElapsedTime(kNanosecond, nullptr), 2'500'000U);
  EXPECT_EQ(timer.getRemainingTime(kMillisecond, nullptr), 3U);
  clock.counter += 250;
  EXPECT_FALSE(timer.isExpired(nullptr));
  clock.counter += 1;
  EXPECT_TRUE(timer.isExpired(nullptr));
}

TEST_F(TimeoutTimer, SleepsAgainWhenWokenEarly) {
  startWith(250);
  EXPECT_TRUE(timer.sleepUntilExpired());
  // The timeout is 251 steps and takes three sleeps, of 100, 100 and 51.
  EXPECT_EQ(clock.counter, 1251U);
}

TEST_F(TimeoutTimer, GivesUpWhenItCannotSleep) {
  timer.setTimeout(250, kMicrosecond);
  // The timer was not started, so there is no end to wait for.
  EXPECT_FALSE(timer.sleepUntilExpired());
  timer.start();
  clock.canSleep = false;
  EXPECT_FALSE(timer.sleepUntilExpired());
  EXPECT_EQ(clock.counter, 1000U);

  clock.canSleep = true;
  clock.sleepCode = -1;
  EXPECT_FALSE(timer.sleepUntilExpired());
  // One sleep was tried and failed, and no second one followed.
  EXPECT_EQ(clock.counter, 1100U);
}

TEST_F(TimeoutTimer, AFailingCounterCountsAsExpired) {
  startWith(250);
  clock.counter += 10;
  clock.counterCode = -1;
  int32_t status = 0;
  EXPECT_EQ(timer.getElapsedTime(kMicrosecond, &status), 0U);
  EXPECT_EQ(status, -1);
  // Only 10 of 251 steps have passed, but a loop that polls the timer must not run forever on a
  // broken counter.
  EXPECT_TRUE(timer.isExpired(nullptr));
  EXPECT_FALSE(timer.sleepUntilExpired());
}

TEST_F(TimeoutTimer, ACounterThatWentBackwardsOnlyWarns) {
  startWith(250);
  clock.counter -= 1;
  int32_t status = 0;
  // The elapsed time counts as 0, so the whole 251 steps remain.
  EXPECT_EQ(timer.getRemainingTime(kMicrosecond, &status), 251U);
  EXPECT_EQ(status, kStatusWarningCounterWentBackwards);
}

TEST(WaitNinePeriods, SleepsOnceForEachPeriod) {
  const tVirtualClock clock;
  waitNinePeriods(125000, kMicrosecond);
  EXPECT_EQ(clock.sleepCount(), 9U);
  EXPECT_EQ(clock.elapsedMicroseconds(), 9U * 125001);
}

}  // namespace
