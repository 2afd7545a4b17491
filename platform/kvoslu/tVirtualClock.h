#pragma once

#include <atomic>

#include "kvoslu/time.h"

// A clock on which sleeping takes no real time: it moves only by what is slept on it or by advance. It serves the whole
// process while it lives (see tScopedClock), and the sleeps of several threads add up.
class tVirtualClock final : public iClock {
 public:
  static constexpr tHBTimeAbsolute kDefaultStart{.seconds = 3'786'912'000};  // 2024-01-01 00:00:00 UTC

  explicit tVirtualClock(tHBTimeAbsolute start = kDefaultStart) : start_(start) {}

  uint64_t elapsedMicroseconds() const { return elapsed_; }
  uint64_t sleepCount() const { return sleeps_; }
  void advance(uint64_t duration, tTimerTimeUnit unit) {
    elapsed_ += tTimerUtility::convert(duration, unit, tTimerTimeUnit::kMicrosecond);
  }

  uint64_t getCounterValue(int32_t&) const override { return elapsed_; }
  void sleep(uint64_t duration, tTimerTimeUnit unit, int32_t&) override {
    ++sleeps_;
    advance(duration, unit);
  }
  tHBTimeAbsolute getTime() const override { return start_.plusMicroseconds(elapsed_); }

 private:
  const tHBTimeAbsolute start_;
  std::atomic<uint64_t> elapsed_ = 0;
  std::atomic<uint64_t> sleeps_ = 0;
  tScopedClock scope_{*this};  // last, so that the clock serves only while it is whole
};
