#pragma once

#include "kvcore.h"

namespace nKVDVL100 {

inline constexpr uint32_t kTEDSBlockSize = 8;

// The memory of the smart sensors on a device's analog inputs, by channel number. `data` has room for `count` bytes
// and `block` for kTEDSBlockSize; a read that fails leaves them alone.
class iTEDSCommunicator : public virtual tObject {
  KV_INTERFACE(nKVDVL100::iTEDSCommunicator, tObject);
  virtual void readMemory(uint32_t channel, uint32_t count, uint32_t address, uint8_t* data, tStatus2& status) = 0;
  virtual void writeMemory(uint32_t channel, uint32_t count, uint32_t address, const uint8_t* data,
                           tStatus2& status) = 0;
  virtual void get8ByteIDBlock(uint32_t channel, uint8_t* block, tStatus2& status) = 0;
  virtual void read8ByteBlock(uint32_t channel, uint8_t* block, tStatus2& status) = 0;
  virtual void write8ByteBlock(uint32_t channel, const uint8_t* block, tStatus2& status) = 0;
  // 0 on any error.
  virtual uint32_t readStatusWord(uint32_t channel, tStatus2& status) = 0;
};

}  // namespace nKVDVL100
