#pragma once

#include "kvacqfu/calibration/iCalibrationDataCollector.h"
#include "kvsigr/calibration/requestChecks.h"

namespace nKVSIGR100 {

// A calibration manager that is its own data collector: it finds the device's record, and turns the framework's
// adjustment steps into calls. The managers of real boards derive from it through tBoardCalibrationManager.
class tBaseSIGCalibrationManager : public virtual nKVTRM110::iCalibrationManager,
                                   public virtual nKVTRM110::iCalibrationDataCollector {
  KV_INTERFACE(nKVSIGR100::tBaseSIGCalibrationManager, nKVTRM110::iCalibrationManager, iCalibrationDataCollector);
  void initialize(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) final;
  tObject* getInterface(const tClass& requested, tStatus2& status) final;

  void collectCalibrationData(const tCalibrationContext& step, tStatus2& status) final;
  void reservedOperation0(const void* /*argument*/, tStatus2& status) final { raise(status, kStatusNotAvailable); }
  void reservedOperation2(const void* /*argument*/, tStatus2& status) final { raise(status, kStatusNotAvailable); }
  void reservedOperation3(const void* /*argument*/, tStatus2& status) final { raise(status, kStatusNotAvailable); }
  void reservedOperation5(tStatus2& status) final { raise(status, kStatusNotAvailable); }
  void reservedOperation6(const void* /*argument*/, tStatus2& status) final { raise(status, kStatusNotAvailable); }
  void reservedOperation7(const void* /*argument*/, tStatus2& status) final { raise(status, kStatusNotAvailable); }

 protected:
  // None of these is called while the status holds an error. The record has a calibration descriptor.
  virtual void bindDevice(const tGUID& device, const tDeviceCaps* caps, const nKVRTL120::tDriverProxy& proxy,
                          tStatus2& status) = 0;
  virtual void adjustTimebase(double referenceHertz, tStatus2& status) = 0;
  virtual void adjustAI(double referenceVolts, tStatus2& status) = 0;
  virtual void adjustAO(const tAOAdjustment& adjustment, tStatus2& status) = 0;
};

}  // namespace nKVSIGR100
