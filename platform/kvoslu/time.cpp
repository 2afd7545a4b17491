/*
 * Routes counter readings, sleeps and dates to one serving clock, picked anew on each call: the
 * last one that a tScopedClock pushed, or the system's when the list is empty. The mutex guards
 * that list and is released before the clock is used, so a long sleep blocks nobody, but the clock
 * must outlast the call. The unit conversion and the fixed-point date arithmetic keep no state.
 */
#include "kvoslu/time.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "kvoslu/statusCodes.h"

namespace {

using std::chrono::microseconds;

constexpr auto makeConversionTable() {
  constexpr size_t kCount = tTimerUtility::kUnitCount;
  constexpr std::array<uint64_t, kCount> kPicoseconds = {
      1, 1'000, 1'000'000, 1'000'000'000, 1'000'000'000'000, 60'000'000'000'000, 3'600'000'000'000'000};
  std::array<std::array<uint64_t, kCount>, kCount> table{};
  for (size_t from = 0; from < kCount; ++from) {
    for (size_t to = 0; to < kCount; ++to) {
      // Larger over smaller makes the table symmetric, with 1 on the diagonal: millisecond and
      // second give 10^12 / 10^9 = 1000 in either order, and convert decides whether to multiply
      // or divide.
      table[from][to] = kPicoseconds[std::max(from, to)] / kPicoseconds[std::min(from, to)];
    }
  }
  return table;
}

class tSystemClock final : public iClock {
 public:
  uint64_t getCounterValue(int32_t&) const override {
    return duration_cast<microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }

  void sleep(uint64_t duration, tTimerTimeUnit unit, int32_t&) override {
    std::this_thread::sleep_for(microseconds(tTimerUtility::convert(duration, unit, tTimerTimeUnit::kMicrosecond)));
  }

  tHBTimeAbsolute getTime() const override {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpoch.plusMicroseconds(duration_cast<microseconds>(now).count());
  }
};

constinit tSystemClock systemClock;
std::mutex installedMutex;
std::vector<iClock*> installed;

iClock& servingClock() {
  const std::scoped_lock lock(installedMutex);
  return installed.empty() ? systemClock : *installed.back();
}

}  // namespace

tHBTimeAbsolute tHBTimeAbsolute::plusMicroseconds(uint64_t count) const {
  constexpr uint64_t kPerSecond = 1'000'000;
  // Two divisions of 32 bits each, so that a half or a quarter of a second comes out exact.
  const uint64_t scaled = (count % kPerSecond) << 32;
  // For 250'000 the first division gives 2^30 with no remainder, shifted up 2^62, a quarter. A
  // remainder is below 10^6, so its shift by 32 still fits in 64 bits.
  const uint64_t added = (scaled / kPerSecond << 32) + (scaled % kPerSecond << 32) / kPerSecond;
  const uint64_t sum = fraction + added;
  // A sum smaller than one of its operands has wrapped, which is a whole second to carry: 3/4 plus
  // 500'000 microseconds leaves 1/4.
  return {.fraction = sum, .seconds = seconds + static_cast<int64_t>(count / kPerSecond) + (sum < fraction ? 1 : 0)};
}

constinit const std::array<std::array<uint64_t, tTimerUtility::kUnitCount>, tTimerUtility::kUnitCount>
    tTimerUtility::conversionTable = makeConversionTable();

uint64_t tTimerUtility::convert(uint64_t value, tTimerTimeUnit from, tTimerTimeUnit to) {
  const uint64_t ratio = conversionTable[static_cast<size_t>(from)][static_cast<size_t>(to)];
  // 1'999 microseconds become 1 millisecond; towards a finer unit the product must fit in 64 bits.
  return from < to ? value / ratio : value * ratio;
}

tScopedClock::tScopedClock(iClock& clock) : clock_(clock) {
  const std::scoped_lock lock(installedMutex);
  installed.push_back(&clock_);
}

tScopedClock::~tScopedClock() {
  const std::scoped_lock lock(installedMutex);
  // Scopes may end in any order, so the entry is searched for, newest first. The base of a reverse
  // iterator lies one past its element, hence the - 1.
  installed.erase(std::find(installed.rbegin(), installed.rend(), &clock_).base() - 1);
}

tTimerTimeUnit tTimerTimebaseEfficient::getResolutionUnit() const { return servingClock().getResolution().unit; }

uint64_t tTimerTimebaseEfficient::getResolutionValue() const { return servingClock().getResolution().value; }

uint64_t tTimerTimebaseEfficient::getCounterValue(int32_t* status) const {
  int32_t dropped = kStatusSuccess;
  return servingClock().getCounterValue(status ? *status : dropped);
}

tTimerTimeUnit tTimerTimeWasterSleep::getResolutionUnit() const { return servingClock().getResolution().unit; }

bool tTimerTimeWasterSleep::canSleepNow() const { return servingClock().canSleepNow(); }

void tTimerTimeWasterSleep::sleep(uint64_t duration, tTimerTimeUnit unit, int32_t& status) const {
  if (status >= 0) servingClock().sleep(duration, unit, status);
}

tHBTimeAbsolute tOSLSysInfo::getTime() { return servingClock().getTime(); }
