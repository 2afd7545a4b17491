#pragma once

#include "kvcore.h"

namespace nKVTRM100 {

// Keeps the one calibration manager of a device.
class iCalibrationManagerBroker : public virtual tObject {
  KV_INTERFACE(nKVTRM100::iCalibrationManagerBroker, tObject);
  // The same initialised manager until it is released; the broker owns it. Null on any error.
  virtual tObject* getCalibrationManager(tStatus2& status) = 0;
  virtual void releaseCalibrationManager(tStatus2& status) = 0;
};

}  // namespace nKVTRM100
