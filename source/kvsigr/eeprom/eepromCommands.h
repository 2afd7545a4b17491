#pragma once

#include <cstdint>

namespace nKVSIGR100 {

// The EEPROM primitives of every family. Input fields other than values and bytes are u32. The 832x primitive takes
// no flag word.
inline constexpr uint32_t kEEPROMCommandWriteU8 = 256;     // {address, value, flag}
inline constexpr uint32_t kEEPROMCommandWriteU16 = 257;    // {address, value, flag}
inline constexpr uint32_t kEEPROMCommandWriteU32 = 258;    // {address, value, flag}
inline constexpr uint32_t kEEPROMCommandWriteBlock = 259;  // {address, count, flag, bytes}
inline constexpr uint32_t kEEPROMCommandReadU8 = 260;      // {address, flag} -> u8
inline constexpr uint32_t kEEPROMCommandReadU16 = 261;     // {address, flag} -> u16
inline constexpr uint32_t kEEPROMCommandReadU32 = 262;     // {address, flag} -> u32
inline constexpr uint32_t kEEPROMCommandReadBlock = 263;   // {address, count, flag} -> bytes
inline constexpr uint32_t kEEPROMCommandWriteDisable = 264;
inline constexpr uint32_t kEEPROMCommandWriteEnable = 265;
inline constexpr uint32_t kEEPROMCommandWriteChecksum = 266;  // {selector}
inline constexpr uint32_t kEEPROMCommandReadChecksum = 267;   // {selector} -> u16

// Not on the 832x.
inline constexpr uint32_t kEEPROMCommandCommitRegion = 269;  // {area base, offset, length}
inline constexpr uint32_t kEEPROMCommandCommitAll = 270;

// The one selector of the checksum commands that the library itself uses.
inline constexpr uint32_t kEEPROMChecksumSelector = 0;

}  // namespace nKVSIGR100
