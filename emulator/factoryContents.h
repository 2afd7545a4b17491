#pragma once

#include "emulator/tEEPROM.h"

namespace nKVEMU100 {

// 2020-01-01 00:00:00 UTC, in seconds since 1904.
inline constexpr int64_t kFactoryCalibrationDate = 3660681600;
inline constexpr uint32_t kFactoryCalDACCode = 512;
inline constexpr std::u16string_view kFactoryPassword = u"WQ";

// Fills an EEPROM of zeros as the model leaves the factory: nominal words, calibrated at 25 degrees Celsius.
void storeFactoryContents(tEEPROM& eeprom, const tModel& model);

}  // namespace nKVEMU100
