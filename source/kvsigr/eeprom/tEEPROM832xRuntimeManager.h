#pragma once

#include "kvsigr/eeprom/tEEPROMRuntimeManager.h"

namespace nKVSIGR100 {

// The EEPROM of an 832x board, which stores every write at once: `refresh` and `writeThrough` are not sent.
class tEEPROM832xRuntimeManager final : public tEEPROMRuntimeManager {
 public:
  tEEPROM832xRuntimeManager(std::string_view hostName, const tGUID& device, tStatus2& status);

  // One block write.
  void writeEEPROMU64(uint32_t address, uint64_t value, tStatus2& status);

  // Brings a blank or old EEPROM to the current format, and writes nothing to one that has it. The password becomes
  // the setting "DefaultPassword"; one that is too long gives kStatusPasswordTooLong before anything is written.
  void checkEEPROMFormat(tStatus2& status);
};

}  // namespace nKVSIGR100
