#pragma once

#include "emulator/tEEPROM.h"
#include "fuzz/support/tInput.h"

// Overwrites a few places, with any bytes or with an extreme word or number.
void damage(std::span<uint8_t> bytes, tInput& input);

// Does so to the factory contents, or to an erased or zeroed chip. The checksum may then be right or wrong.
void damage(nKVEMU100::tEEPROM& eeprom, tInput& input);
