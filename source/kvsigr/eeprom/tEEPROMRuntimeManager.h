#pragma once

#include "kvsigr/eeprom/eepromCommands.h"
#include "kvsigr/eeprom/iDirectEEPROMAccessor.h"
#include "kvsigr/runtime/tPrimitiveRuntime.h"

namespace nKVSIGR100 {

// How the EEPROM primitives differ.
struct tEEPROMProtocol {
  tPrimitiveRuntime::tKind primitive;
  bool hasFlagWord = true;
  uint32_t writeBlockPaddingBytes = 0;
};

// Far beyond any EEPROM. A larger count gives kStatusInvalidInternalArgument.
inline constexpr uint32_t kEEPROMMaxBlockBytes = 0x10000;

// The commands that every EEPROM primitive knows, one for each call. Addresses are left for the primitive to check.
// A closed manager raises kStatusRuntimeNotOpen, and a read that fails gives 0. One thread at a time.
class tEEPROMRuntimeManager : public iDirectEEPROMAccessor {
 public:
  // See tPrimitiveRuntime.
  void openRuntime(tStatus2& status) { runtime_.open(status); }
  void closeRuntime(tStatus2& status) { runtime_.close(status); }
  const tPrimitiveRuntime& getRuntime() const { return runtime_; }

  void readBlock(uint32_t address, uint32_t count, uint8_t* buffer, tStatus2& status,
                 uint32_t refresh = kEEPROMNoRefresh) override;
  void writeBlock(uint32_t address, uint32_t count, const uint8_t* data, tStatus2& status,
                  uint32_t writeThrough = kEEPROMWriteThrough) override;
  // The device keeps the checksum, so `toDevice` is not looked at.
  void writeChecksum(uint32_t toDevice, tStatus2& status) override;

  void writeEEPROMU8(uint32_t address, uint8_t value, tStatus2& status);
  void writeEEPROMU16(uint32_t address, uint16_t value, tStatus2& status);
  void writeEEPROMU32(uint32_t address, uint32_t value, tStatus2& status, uint32_t writeThrough = kEEPROMWriteThrough);
  uint8_t readEEPROMU8(uint32_t address, tStatus2& status);
  uint16_t readEEPROMU16(uint32_t address, tStatus2& status);
  uint32_t readEEPROMU32(uint32_t address, tStatus2& status);

  void writeDisableEEPROM(tStatus2& status);
  void writeEnableEEPROM(tStatus2& status);
  uint16_t readEEPROMChecksum(uint32_t selector, tStatus2& status);
  // Has the device compute and store it.
  void writeEEPROMChecksum(uint32_t selector, tStatus2& status);

 protected:
  tEEPROMRuntimeManager(const tEEPROMProtocol& protocol, std::string_view hostName, const tGUID& device,
                        tStatus2& status)
      : runtime_(protocol.primitive, hostName, device, status), protocol_(protocol) {}

  tPrimitiveRuntime runtime_;

 private:
  template <class Value>
  void writeValue(uint32_t command, uint32_t address, Value value, uint32_t writeThrough, tStatus2& status);
  template <class Value>
  Value readValue(uint32_t command, uint32_t address, tStatus2& status);
  bool mayTransfer(const uint8_t* bytes, uint32_t count, tStatus2& status) const;

  tEEPROMProtocol protocol_;
};

}  // namespace nKVSIGR100
