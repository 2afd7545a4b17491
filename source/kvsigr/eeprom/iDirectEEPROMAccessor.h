#pragma once

#include "kvcore.h"

namespace nKVSIGR100 {

// Values of `writeThrough` and `toDevice`.
inline constexpr uint32_t kEEPROMStaged = 0;
inline constexpr uint32_t kEEPROMWriteThrough = 1;
// Values of `refresh`.
inline constexpr uint32_t kEEPROMNoRefresh = 0;
inline constexpr uint32_t kEEPROMRefresh = 1;

// Block access to a board's EEPROM, by byte address. A manager that is not open raises kStatusRuntimeNotOpen, a null
// buffer with a count other than 0 is kStatusNullPointer, and a read that fails leaves the buffer alone.
//
// A manager that keeps an image of the EEPROM reads it anew for `refresh`, and touches the device only for
// `writeThrough` and `toDevice`. The others send one command for each call.
class iDirectEEPROMAccessor {
 public:
  virtual ~iDirectEEPROMAccessor() = default;
  virtual void readBlock(uint32_t address, uint32_t count, uint8_t* buffer, tStatus2& status, uint32_t refresh) = 0;
  virtual void writeBlock(uint32_t address, uint32_t count, const uint8_t* data, tStatus2& status,
                          uint32_t writeThrough) = 0;
  virtual void writeChecksum(uint32_t toDevice, tStatus2& status) = 0;
};

}  // namespace nKVSIGR100
