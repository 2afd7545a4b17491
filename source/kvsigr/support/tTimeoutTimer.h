#pragma once

#include <cstdint>

#include "kvoslu/time.h"

// Every status here may be null. A negative one, on entry or from the clock, makes each time 0.
namespace nKVSIGR100 {

uint64_t getTimebaseTime(const tTimerTimebaseEfficient& timebase, tTimerTimeUnit unit, int32_t* status);

// Lets the calling thread wait for the hardware.
class tTimeoutTimer {
 public:
  // Adds a step of the timebase, so that the whole timeout always elapses. Ignored while the timer runs.
  void setTimeout(uint64_t value, tTimerTimeUnit unit);
  void start();
  // Stops the timer; the timeout stays.
  void reset();

  // A counter that reads earlier than the start gives 0 and kStatusWarningCounterWentBackwards.
  uint64_t getElapsedTime(tTimerTimeUnit unit, int32_t* status) const;
  uint64_t getRemainingTime(tTimerTimeUnit unit, int32_t* status) const;
  // Also true on a negative status.
  bool isExpired(int32_t* status) const;
  // False when the timer does not run, the thread cannot sleep or the clock fails.
  bool sleepUntilExpired();

 private:
  tTimerTimebaseEfficient timebase_;
  uint64_t startTime_ = 0;  // in the timebase's unit
  bool running_ = false;
  uint64_t timeout_ = 0;
  tTimerTimeUnit timeoutUnit_{};
  tTimerTimeWasterSleep sleeper_;
};

// The pacing of the runtimes and calibrators: with an eighth of a duration as the period, it outlasts the duration.
void waitNinePeriods(uint64_t period, tTimerTimeUnit unit);

}  // namespace nKVSIGR100
