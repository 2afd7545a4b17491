#pragma once

#include "kvacqfu/calibration/calibrationModes.h"
#include "kvacqfu/values/tCalibrationContext.h"

// The properties of an info provider.
inline constexpr uint32_t kCalibrationPropertySelfCalibrationSupported = 6240;  // u32 flag
inline constexpr uint32_t kCalibrationPropertyInterval = 6248;                  // u32
inline constexpr uint32_t kCalibrationPropertyInfoProviderWord = 6428;          // u32
inline constexpr uint32_t kCalibrationPropertyFeature = 10720;                  // u32 flag, always set
inline constexpr uint32_t kCalibrationPropertyDataCollectorClass = 10750;       // class name

namespace nKVTRM110 {

using tCalibrationSteps = tVector<tCalibrationContext>;

// Describes a model's calibration to the framework's generic procedure, one request at a time.
class iCalibrationInfoProvider : public virtual tObject {
  KV_INTERFACE(nKVTRM110::iCalibrationInfoProvider, tObject);
  // Called once on a provider that was created by name, before any other operation.
  virtual void initialize(uint32_t productID, tStatus2& status) = 0;
  // kStatusUnexpectedSelector for an unknown id. No provider reads the first argument.
  virtual void getProperty(const void* scope, uint32_t id, nKVVALL100::iValue& receiver, tStatus2& status) = 0;
  // These two replace the list.
  virtual void getMeasurementSteps(tCalibrationContext request, tCalibrationSteps& steps, tStatus2& status) = 0;
  virtual void getStorageSteps(uint32_t mode, tCalibrationSteps& steps, tStatus2& status) = 0;
  // Fills the record when this type of calibration stores one item more, and leaves it alone otherwise.
  virtual void getAdditionalStorageSteps(const tCalibrationContext& request, uint32_t calibrationType,
                                         tCalibrationContext& record, tStatus2& status) = 0;
};

}  // namespace nKVTRM110
