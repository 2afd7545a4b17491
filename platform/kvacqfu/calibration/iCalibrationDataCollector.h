#pragma once

#include "kvacqfu/values/tCalibrationContext.h"

namespace nKVTRM110 {

// Takes the steps of an external calibration; a calibration manager hands it out. No device of this library serves the
// reserved operations, so their arguments have no type here.
class iCalibrationDataCollector : public virtual tObject {
  KV_INTERFACE(nKVTRM110::iCalibrationDataCollector, tObject);
  virtual void reservedOperation0(const void* argument, tStatus2& status) = 0;
  virtual tObject* getInterface(const tClass& requested, tStatus2& status) = 0;
  virtual void reservedOperation2(const void* argument, tStatus2& status) = 0;
  virtual void reservedOperation3(const void* argument, tStatus2& status) = 0;
  // One adjustment, inside an open session.
  virtual void collectCalibrationData(const tCalibrationContext& step, tStatus2& status) = 0;
  virtual void reservedOperation5(tStatus2& status) = 0;
  virtual void reservedOperation6(const void* argument, tStatus2& status) = 0;
  virtual void reservedOperation7(const void* argument, tStatus2& status) = 0;
};

}  // namespace nKVTRM110
