#pragma once

#include "kvacqfu/calibration/calibrationIDs.h"
#include "kvacqfu/values/tCalibrationContext.h"
#include "kvsigr/eeprom/maps/iEEPROMCalMap.h"

namespace nKVSIGR100 {

class tEEPROMImageCache;

// Finds the field of a calibration item in a model's EEPROM image, and keeps values beyond the model's limits out of
// it. Items can be accessed and restored only between initialize and release; else kStatusRuntimeNotOpen.
class iStorageStrategy : public virtual tObject {
  KV_INTERFACE(nKVSIGR100::iStorageStrategy, tObject);
  // Borrows all three until release. kStatusCalibrationDescriptorIncomplete for a model that is not calibrated.
  virtual void initialize(tEEPROMImageCache& cache, const tDeviceCaps& caps, iEEPROMCalMap& map, tStatus2& status) = 0;
  virtual void release(tStatus2& status) = 0;
  // A value that is refused leaves the image as it was. Only dates, temperatures and strings are ever written through.
  virtual void accessValue(const tCalibrationContext& item, nKVVALL100::iValue& value, tAccessKind kind,
                           tStatus2& status) = 0;
  // Also selects the mode's area in the map. The mode starts as kCalibrationModeSelf and survives release.
  virtual void setCalibrationMode(uint32_t mode, tStatus2& status) = 0;
  virtual uint32_t getCalibrationMode() const = 0;
  // Copies the external area over the self-calibration area, and commits.
  virtual void restoreExternalCalibration(tStatus2& status) = 0;
};

}  // namespace nKVSIGR100
