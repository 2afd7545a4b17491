#pragma once

#include "kvsigr/eeprom/tEEPROMRuntimeManager.h"
#include "kvsigr/settings/tEEPROM831xSettings.h"

namespace nKVSIGR100 {

// The 831x and 834x boards.
inline constexpr tEEPROMProtocol kEEPROMProtocol831x{
    .primitive = tPrimitiveRuntime::kindOf<tEEPROM831xSettings>(kPrimitiveEEPROM831x)};
// The 830x devices.
inline constexpr tEEPROMProtocol kEEPROMProtocolLumabox{
    .primitive = tPrimitiveRuntime::kindOf<tEEPROM831xSettings>(kPrimitiveLumaboxConfluxEEPROM),
    .writeBlockPaddingBytes = 4};

// An EEPROM whose primitive stages writes: the board works with a staged value at once, but does not store it.
class tEEPROM831xRuntimeManager final : public tEEPROMRuntimeManager {
 public:
  tEEPROM831xRuntimeManager(std::string_view hostName, const tGUID& device, tStatus2& status,
                            const tEEPROMProtocol& protocol = kEEPROMProtocol831x)
      : tEEPROMRuntimeManager(protocol, hostName, device, status) {}

  // Stores the staged bytes from `offset` on in the calibration area at `areaBase`.
  void commitEEPROMRegion(uint32_t areaBase, uint32_t offset, uint32_t length, tStatus2& status) {
    const tFieldBlock input(areaBase, offset, length);
    runtime_.send(kEEPROMCommandCommitRegion, &input, nullptr, status);
  }

  // Ends the staging: the board works with its stored bytes again.
  void commitEEPROM(tStatus2& status) { runtime_.send(kEEPROMCommandCommitAll, status); }
};

}  // namespace nKVSIGR100
