#pragma once

#include "emulator/eepromLayouts.h"
#include "emulator/tBoard.h"

namespace nKVEMU100 {

// A board's EEPROM, `board.part<tEEPROM>()`: the stored bytes, and the working copy that reads see and that the
// converters are corrected by. The two differ only where a write was staged. docs/platform.md has the rules.
//
// The accessors reach past the commands and the write protection. They throw std::out_of_range beyond the EEPROM.
class tEEPROM : public tBoardPart {
 public:
  static constexpr std::string_view kPartName = "eeprom";
  explicit tEEPROM(tBoard& board);

  tEEPROMLayout layout() const { return layout_; }
  const tBytes& storedBytes() const { return stored_; }
  const tBytes& workingCopy() const { return working_; }

  template <class T>
  T stored(uint32_t address) const {
    return valueAt<T>(stored_, address);
  }
  template <class T>
  T working(uint32_t address) const {
    return valueAt<T>(working_, address);
  }

  // These change the stored bytes and the working copy, and leave the checksum as it is.
  void storeBytes(uint32_t address, std::span<const uint8_t> bytes);
  template <class T>
  void store(uint32_t address, T value) {
    storeBytes(address, nKVRTL100::tFieldBlock<T>(value).bytes());
  }
  // A 10-byte field of UTF-16 units and zeros.
  void storeText(uint32_t address, std::u16string_view text);
  // Every byte 0xFF, as in a new chip.
  void erase();

  // The sum of the stored bytes from 2 on.
  uint16_t computeChecksum() const;
  bool hasValidChecksum() const { return stored<uint16_t>(0) == computeChecksum(); }
  void storeChecksum() { store(0, computeChecksum()); }

  // Serves a command of the EEPROM primitive.
  void serve(tExchange& exchange, tStatus2& status);
  // Drops what was staged. The write protection stays.
  void powerCycle() override { working_ = stored_; }

  bool writeProtected = false;
  // A cell that keeps its byte whatever is stored there, without any error.
  std::optional<uint32_t> wornOutAddress;
  // Called before any bytes are stored.
  std::function<void()> onStore;

 private:
  static std::span<const uint8_t> slice(const tBytes& bytes, uint32_t address, size_t count);
  template <class T>
  static T valueAt(const tBytes& bytes, uint32_t address) {
    T value;
    std::memcpy(&value, slice(bytes, address, sizeof value).data(), sizeof value);
    return value;
  }

  bool readFlag(tExchange& exchange, tStatus2& status) const;
  bool contains(uint64_t address, uint64_t count, tStatus2& status) const;
  bool mayWrite(const tExchange& exchange, tStatus2& status) const;
  bool canStage(uint32_t address, size_t count) const;

  void serveValueWrite(tExchange& exchange, uint32_t size, tStatus2& status);
  void serveBlockWrite(tExchange& exchange, tStatus2& status);
  void serveRead(tExchange& exchange, std::optional<uint32_t> size, tStatus2& status) const;
  void serveRegionCommit(tExchange& exchange, tStatus2& status);
  void write(uint32_t address, std::span<const uint8_t> bytes, bool writeThrough, tStatus2& status);

  tEEPROMLayout layout_;
  tBytes stored_;
  tBytes working_;
};

}  // namespace nKVEMU100
