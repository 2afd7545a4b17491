#pragma once

#include "kvacqfu/calibration/iCalibrationTemperature.h"

namespace nKVSIGR100 {

class tFPGAUpdator831xRuntimeManager;

// The temperature of an 831x or 834x board, and the word in which a calibration area stores it.
class t831xCalibrationTemperature : public virtual nKVTRM100::iCalibrationTemperature {
  KV_CLASS(nKVSIGR100::t831xCalibrationTemperature, iCalibrationTemperature);
  t831xCalibrationTemperature() = default;
  // A name that could not be copied makes every reading fail with kStatusOutOfMemory.
  t831xCalibrationTemperature(std::string_view hostName, const tGUID& device) : device_(device), hostName_(hostName) {}
  bool allocationFailed() const { return hostName_.allocationFailed(); }

  // Readings go through this manager from now on. Its owner opens and closes it. With null, each reading opens a
  // runtime of its own.
  void lend(tFPGAUpdator831xRuntimeManager* manager) { lent_ = manager; }

  double readTemperature(tStatus2& status) override;

  // Seven BCD digits of the magnitude in 10^-4 degrees Celsius, and bit 28 for a negative temperature. One outside
  // -20 to 125 degrees raises kStatusTemperatureOutOfRange and is encoded all the same; NaN raises it too.
  static uint32_t encodeTemperatureBCD(double degrees, tStatus2& status);
  static float decodeTemperatureBCD(uint32_t word);

 private:
  tGUID device_;
  tString hostName_;
  tFPGAUpdator831xRuntimeManager* lent_ = nullptr;
};

}  // namespace nKVSIGR100
