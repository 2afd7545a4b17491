#pragma once

#include <cstdint>

namespace nKVSIGR100 {

// The FPGA-updator primitives of the 831x and the 832x family. Every input field is a u32.
inline constexpr uint32_t kFPGAUpdatorCommandWriteAIGain = 256;    // {channel, word}
inline constexpr uint32_t kFPGAUpdatorCommandWriteAIOffset = 257;  // {channel, word}
inline constexpr uint32_t kFPGAUpdatorCommandReadAIGain = 258;     // {channel} -> u32
inline constexpr uint32_t kFPGAUpdatorCommandReadAIOffset = 259;   // {channel} -> u32

// Only that of the 831x family.
inline constexpr uint32_t kFPGAUpdatorCommandWriteCalDAC = 264;  // {code}
inline constexpr uint32_t kFPGAUpdatorCommandSessionEnd = 266;
inline constexpr uint32_t kFPGAUpdatorCommandPrepareSelfCal = 267;
inline constexpr uint32_t kFPGAUpdatorCommandReadTemperatureA = 268;  // -> i16
inline constexpr uint32_t kFPGAUpdatorCommandReadTemperatureB = 269;  // -> i16

}  // namespace nKVSIGR100
