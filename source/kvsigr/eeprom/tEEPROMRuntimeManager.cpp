#include "kvsigr/eeprom/tEEPROMRuntimeManager.h"

namespace nKVSIGR100 {
namespace {

using nKVRTL100::tFixedSizeControlParameterBlock;

// The fields of a command, followed by the flag word where the primitive takes one.
template <class... Fields>
class tFlaggedBlock : public iControlParameterBlock {
 public:
  tFlaggedBlock(const tEEPROMProtocol& protocol, uint32_t flag, Fields... fields)
      : block_(fields..., flag), size_(block_.getSize() - (protocol.hasFlagWord ? 0 : sizeof flag)) {}

  std::span<const uint8_t> bytes() const override { return block_.bytes().first(size_); }

 private:
  tFieldBlock<Fields..., uint32_t> block_;
  size_t size_;
};

}  // namespace

bool tEEPROMRuntimeManager::mayTransfer(const uint8_t* bytes, uint32_t count, tStatus2& status) const {
  return runtime_.requireOpen(status) && require(bytes || count == 0, kStatusNullPointer, status) &&
         require(count <= kEEPROMMaxBlockBytes, kStatusInvalidInternalArgument, status);
}

void tEEPROMRuntimeManager::readBlock(uint32_t address, uint32_t count, uint8_t* buffer, tStatus2& status,
                                      uint32_t refresh) {
  if (!mayTransfer(buffer, count, status)) return;
  const tFlaggedBlock input(protocol_, refresh, address, count);
  tFixedSizeControlParameterBlock reply(count, status);
  runtime_.send(kEEPROMCommandReadBlock, &input, &reply, status);
  reply.copyTo({buffer, count}, status);
}

void tEEPROMRuntimeManager::writeBlock(uint32_t address, uint32_t count, const uint8_t* data, tStatus2& status,
                                       uint32_t writeThrough) {
  if (!mayTransfer(data, count, status)) return;
  const tFlaggedBlock header(protocol_, writeThrough, address, count);
  tFixedSizeControlParameterBlock input(header.getSize() + count + protocol_.writeBlockPaddingBytes, status);
  input.writeBytes(header.bytes(), status);
  input.writeBytes({data, count}, status);
  runtime_.send(kEEPROMCommandWriteBlock, &input, nullptr, status);
}

void tEEPROMRuntimeManager::writeChecksum(uint32_t /*toDevice*/, tStatus2& status) {
  writeEEPROMChecksum(kEEPROMChecksumSelector, status);
}

template <class Value>
void tEEPROMRuntimeManager::writeValue(uint32_t command, uint32_t address, Value value, uint32_t writeThrough,
                                       tStatus2& status) {
  const tFlaggedBlock input(protocol_, writeThrough, address, value);
  runtime_.send(command, &input, nullptr, status);
}

void tEEPROMRuntimeManager::writeEEPROMU8(uint32_t address, uint8_t value, tStatus2& status) {
  writeValue(kEEPROMCommandWriteU8, address, value, kEEPROMWriteThrough, status);
}

void tEEPROMRuntimeManager::writeEEPROMU16(uint32_t address, uint16_t value, tStatus2& status) {
  writeValue(kEEPROMCommandWriteU16, address, value, kEEPROMWriteThrough, status);
}

void tEEPROMRuntimeManager::writeEEPROMU32(uint32_t address, uint32_t value, tStatus2& status, uint32_t writeThrough) {
  writeValue(kEEPROMCommandWriteU32, address, value, writeThrough, status);
}

template <class Value>
Value tEEPROMRuntimeManager::readValue(uint32_t command, uint32_t address, tStatus2& status) {
  const tFlaggedBlock input(protocol_, kEEPROMNoRefresh, address);
  return runtime_.query<Value>(command, &input, status);
}

uint8_t tEEPROMRuntimeManager::readEEPROMU8(uint32_t address, tStatus2& status) {
  return readValue<uint8_t>(kEEPROMCommandReadU8, address, status);
}

uint16_t tEEPROMRuntimeManager::readEEPROMU16(uint32_t address, tStatus2& status) {
  return readValue<uint16_t>(kEEPROMCommandReadU16, address, status);
}

uint32_t tEEPROMRuntimeManager::readEEPROMU32(uint32_t address, tStatus2& status) {
  return readValue<uint32_t>(kEEPROMCommandReadU32, address, status);
}

void tEEPROMRuntimeManager::writeDisableEEPROM(tStatus2& status) { runtime_.send(kEEPROMCommandWriteDisable, status); }

void tEEPROMRuntimeManager::writeEnableEEPROM(tStatus2& status) { runtime_.send(kEEPROMCommandWriteEnable, status); }

uint16_t tEEPROMRuntimeManager::readEEPROMChecksum(uint32_t selector, tStatus2& status) {
  const tFieldBlock input(selector);
  return runtime_.query<uint16_t>(kEEPROMCommandReadChecksum, &input, status);
}

void tEEPROMRuntimeManager::writeEEPROMChecksum(uint32_t selector, tStatus2& status) {
  const tFieldBlock input(selector);
  runtime_.send(kEEPROMCommandWriteChecksum, &input, nullptr, status);
}

}  // namespace nKVSIGR100
