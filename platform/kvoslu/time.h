#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>

// Seconds since 1904-01-01 00:00:00 UTC as a signed 128-bit fixed-point number: -0.25 s is seconds -1, fraction 3/4.
struct tHBTimeAbsolute {
  uint64_t fraction = 0;  // in units of 2^-64 s
  int64_t seconds = 0;

  tHBTimeAbsolute plusMicroseconds(uint64_t count) const;

  constexpr bool operator==(const tHBTimeAbsolute&) const = default;
  constexpr std::strong_ordering operator<=>(const tHBTimeAbsolute& other) const {
    return seconds != other.seconds ? seconds <=> other.seconds : fraction <=> other.fraction;
  }
};

// 1970-01-01 00:00:00 UTC, from which the C library counts.
inline constexpr tHBTimeAbsolute kUnixEpoch{.seconds = 2'082'844'800};

// From fine to coarse.
enum class tTimerTimeUnit : uint32_t { kPicosecond, kNanosecond, kMicrosecond, kMillisecond, kSecond, kMinute, kHour };

class tTimerUtility {
 public:
  static constexpr size_t kUnitCount = 7;

  // How many of the finer of two units make one of the coarser, indexed [from][to].
  static const std::array<std::array<uint64_t, kUnitCount>, kUnitCount> conversionTable;

  // Rounds down.
  static uint64_t convert(uint64_t value, tTimerTimeUnit from, tTimerTimeUnit to);
};

// The source of all time in the process. Any thread may call it.
class iClock {
 public:
  // One step of the counter.
  struct tResolution {
    tTimerTimeUnit unit = tTimerTimeUnit::kMicrosecond;
    uint64_t value = 1;
  };

  virtual ~iClock() = default;
  virtual tResolution getResolution() const { return {}; }
  virtual uint64_t getCounterValue(int32_t& status) const = 0;
  virtual bool canSleepNow() const { return true; }
  virtual void sleep(uint64_t duration, tTimerTimeUnit unit, int32_t& status) = 0;
  virtual tHBTimeAbsolute getTime() const = 0;
};

// While it lives, `clock` serves every thread in place of the system's; of several scopes the newest serves. A scope
// begins and ends while no thread is in the middle of a wait.
class tScopedClock {
 public:
  explicit tScopedClock(iClock& clock);
  ~tScopedClock();
  tScopedClock(const tScopedClock&) = delete;
  tScopedClock& operator=(const tScopedClock&) = delete;

 private:
  iClock& clock_;
};

// The counter of the serving clock.
class tTimerTimebaseEfficient {
 public:
  tTimerTimeUnit getResolutionUnit() const;
  uint64_t getResolutionValue() const;
  uint64_t getCounterValue(int32_t* status) const;  // the status may be null
};

// Sleeps on the serving clock.
class tTimerTimeWasterSleep {
 public:
  tTimerTimeUnit getResolutionUnit() const;
  bool canSleepNow() const;
  void sleep(uint64_t duration, tTimerTimeUnit unit, int32_t& status) const;
};

class tOSLSysInfo {
 public:
  // The date and time of the serving clock.
  static tHBTimeAbsolute getTime();
};
