#pragma once

#include "kvacqfu/calibration/calibrationModes.h"
#include "kvacqfu/values/tCalibrationContext.h"

namespace nKVTRM110 {

// A device's calibration memory, used by one thread at a time in this order: open, set the mode, store and load items,
// commit, close. A context names one item, normally as a storage step of the device's info provider does. Changes that
// were neither written through nor committed are lost at close.
class iCalibrationStorage : public virtual tObject {
  KV_INTERFACE(nKVTRM110::iCalibrationStorage, tObject);
  virtual void open(tStatus2& status) = 0;
  virtual void close(tStatus2& status) = 0;
  // The mode survives close and open.
  virtual void setCalibrationMode(uint32_t mode, tStatus2& status) = 0;
  virtual uint32_t getCalibrationMode() const = 0;
  virtual bool isOpen(tStatus2& status) const = 0;
  // The reserved operations have nothing to do on any device of this library.
  virtual void reservedOperation5(tStatus2& /*status*/) {}
  virtual void enableWrites(tStatus2& status) = 0;
  virtual void reservedOperation7(tStatus2& /*status*/) {}
  // Writes every change to the device; kStatusEEPROMChecksumMismatch when the device then holds something else.
  virtual void commit(tStatus2& status) = 0;
  virtual void reservedOperation9(tStatus2& /*status*/) {}
  virtual void restoreExternalCalibration(tStatus2& status) = 0;
  // The stores only read the value; the loads assign to it.
  virtual void storeValueWriteThrough(const tCalibrationContext& item, nKVVALL100::iValue& value, tStatus2& status) = 0;
  virtual void storeValueCached(const tCalibrationContext& item, nKVVALL100::iValue& value, tStatus2& status) = 0;
  virtual void loadValue(const tCalibrationContext& item, nKVVALL100::iValue& value, tStatus2& status) = 0;
  virtual void loadValueKind2(const tCalibrationContext& item, nKVVALL100::iValue& value, tStatus2& status) = 0;
};

}  // namespace nKVTRM110
