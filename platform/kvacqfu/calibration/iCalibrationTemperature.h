#pragma once

#include "kvcore.h"

namespace nKVTRM100 {

class iCalibrationTemperature : public virtual tObject {
  KV_INTERFACE(nKVTRM100::iCalibrationTemperature, tObject);
  // The board's temperature now, in degrees Celsius; 0.0 on any error.
  virtual double readTemperature(tStatus2& status) = 0;
};

}  // namespace nKVTRM100
