#pragma once

#include <cstdint>

// The commands of the clock primitives that the timing arbitrator drives.
namespace nKVSIGR100 {

inline constexpr uint32_t kDDSCommandRequestWord = 259;
inline constexpr uint32_t kDividerCommandProgram = 260;
inline constexpr uint32_t kSyncPulseCommandProgram = 263;

}  // namespace nKVSIGR100
