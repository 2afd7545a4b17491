#pragma once

#include <cstdint>

// The controllers' own codes, beside the common ones of kvdrvfu/tControlOperation.h.
namespace nKVSIGR100 {

// The output stream sends it to learn how many samples have been generated.
inline constexpr uint32_t kAOControllerCommandGetSampleCount = 261;
// In place of the commit code, during an external calibration.
inline constexpr uint32_t kAIControllerCommitForExternalCalibration = 262;

}  // namespace nKVSIGR100
