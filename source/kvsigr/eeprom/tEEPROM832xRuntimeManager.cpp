#include "kvsigr/eeprom/tEEPROM832xRuntimeManager.h"

#include "kvsigr/settings/tEEPROM832xSettings.h"

namespace nKVSIGR100 {
namespace {

constexpr tEEPROMProtocol kEEPROMProtocol832x{
    .primitive = tPrimitiveRuntime::kindOf<tEEPROM832xSettings>(kPrimitiveEEPROM832x), .hasFlagWord = false};

}  // namespace

tEEPROM832xRuntimeManager::tEEPROM832xRuntimeManager(std::string_view hostName, const tGUID& device, tStatus2& status)
    : tEEPROMRuntimeManager(kEEPROMProtocol832x, hostName, device, status) {}

void tEEPROM832xRuntimeManager::writeEEPROMU64(uint32_t address, uint64_t value, tStatus2& status) {
  const tFieldBlock block(value);
  writeBlock(address, block.getSize(), block.bytes().data(), status);
}

}  // namespace nKVSIGR100
