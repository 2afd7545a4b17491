#pragma once

#include <cstdint>

namespace nKVRTL100 {

// No primitive: an id that was not allocated, or a reference word that names nothing.
inline constexpr uint32_t kNoPrimitiveID = 0xFFFFFFFF;

// The codes that every primitive knows. Those from 256 to 4095 are each primitive's own commands.
inline constexpr uint32_t kPrimitiveControlCommit = 1;
inline constexpr uint32_t kPrimitiveControlStart = 2;
inline constexpr uint32_t kPrimitiveControlStop = 3;
inline constexpr uint32_t kPrimitiveControlUncommit = 4;
inline constexpr uint32_t kPrimitiveControlPrepareStart = 4100;

// One control step or command.
struct tControlOperation {
  uint32_t primitiveID = 0;
  uint32_t code = 0;

  bool operator==(const tControlOperation&) const = default;
};

}  // namespace nKVRTL100
