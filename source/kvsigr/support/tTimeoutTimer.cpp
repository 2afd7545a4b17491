#include "kvsigr/support/tTimeoutTimer.h"

#include <algorithm>

#include "kvoslu/statusCodes.h"

namespace nKVSIGR100 {
namespace {

bool isFatal(const int32_t* status) { return status && *status < 0; }

}  // namespace

uint64_t getTimebaseTime(const tTimerTimebaseEfficient& timebase, tTimerTimeUnit unit, int32_t* status) {
  const tTimerTimeUnit resolutionUnit = timebase.getResolutionUnit();
  const uint64_t time = timebase.getResolutionValue() * timebase.getCounterValue(status);
  if (unit == resolutionUnit) return time;
  return isFatal(status) ? 0 : tTimerUtility::convert(time, resolutionUnit, unit);
}

void tTimeoutTimer::setTimeout(uint64_t value, tTimerTimeUnit unit) {
  if (running_) return;
  timeoutUnit_ = timebase_.getResolutionUnit();
  const uint64_t step = timebase_.getResolutionValue();
  const uint64_t converted = tTimerUtility::convert(value, unit, timeoutUnit_);
  // The conversion may have cut off a rest, which only a further step makes up for when it ends on a whole step.
  const uint64_t steps = unit < timeoutUnit_ && converted % step == 0 ? 2 : 1;
  timeout_ = std::max(converted, converted + steps * step);  // the sum may wrap
}

void tTimeoutTimer::start() {
  if (running_) return;
  startTime_ = getTimebaseTime(timebase_, timebase_.getResolutionUnit(), nullptr);
  running_ = true;
}

void tTimeoutTimer::reset() {
  startTime_ = 0;
  running_ = false;
}

uint64_t tTimeoutTimer::getElapsedTime(tTimerTimeUnit unit, int32_t* status) const {
  if (isFatal(status) || !running_) return 0;
  const tTimerTimeUnit resolutionUnit = timebase_.getResolutionUnit();
  const uint64_t now = getTimebaseTime(timebase_, resolutionUnit, status);
  if (now < startTime_ && status) raise(*status, kStatusWarningCounterWentBackwards);
  if (now < startTime_ || isFatal(status)) return 0;
  return tTimerUtility::convert(now - startTime_, resolutionUnit, unit);
}

uint64_t tTimeoutTimer::getRemainingTime(tTimerTimeUnit unit, int32_t* status) const {
  int32_t own = kStatusSuccess;
  if (!status) status = &own;
  const uint64_t elapsed = getElapsedTime(unit, status);
  const uint64_t timeout = tTimerUtility::convert(timeout_, timeoutUnit_, unit);
  return isFatal(status) || elapsed >= timeout ? 0 : timeout - elapsed;
}

bool tTimeoutTimer::isExpired(int32_t* status) const { return getRemainingTime(timeoutUnit_, status) == 0; }

bool tTimeoutTimer::sleepUntilExpired() {
  if (!running_) return false;
  int32_t status = kStatusSuccess;
  const tTimerTimeUnit sleepUnit = sleeper_.getResolutionUnit();
  while (!isExpired(&status)) {
    if (!sleeper_.canSleepNow()) return false;
    sleeper_.sleep(getRemainingTime(sleepUnit, &status), sleepUnit, status);
  }
  return status >= 0;
}

void waitNinePeriods(uint64_t period, tTimerTimeUnit unit) {
  constexpr int kPeriods = 9;
  tTimeoutTimer timer;
  timer.setTimeout(period, unit);
  for (int i = 0; i < kPeriods; ++i) {
    timer.start();
    timer.sleepUntilExpired();
    timer.reset();
  }
}

}  // namespace nKVSIGR100
