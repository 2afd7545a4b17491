#pragma once

#include "kvsigr/runtime/tFPGAUpdatorRuntimeManager.h"

namespace nKVSIGR100 {

// The registers of an 831x or 834x board, with its calibration DAC and its temperature sensor.
class tFPGAUpdator831xRuntimeManager final : public tFPGAUpdatorRuntimeManager {
 public:
  tFPGAUpdator831xRuntimeManager(std::string_view hostName, const tGUID& device, tStatus2& status);

  // Trims the timebase.
  void writeCalDACCode(uint32_t code, tStatus2& status);
  // Once, when the board's calibration is over.
  void endSession(tStatus2& status);
  // Before a calibration measures anything.
  void prepareSelfCalibration(tStatus2& status);
  // Degrees Celsius.
  float readBoardTemperature(tStatus2& status);
};

}  // namespace nKVSIGR100
