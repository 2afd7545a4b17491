#pragma once

#include <cstdint>

// Which calibration the items of a calibration storage belong to.
inline constexpr uint32_t kCalibrationModeSelf = 14693;  // the default
inline constexpr uint32_t kCalibrationModeExternal = 14694;
inline constexpr uint32_t kCalibrationModeFurtherExternal = 15957;  // the second external mode of the 8347 group
