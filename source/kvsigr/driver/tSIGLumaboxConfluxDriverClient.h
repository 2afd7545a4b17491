#pragma once

#include "kvacqfu/calibration/iCalibrationInfoProvider.h"
#include "kvacqfu/calibration/iCalibrationStorage.h"
#include "kvacqfu/calibration/iCalibrationTemperature.h"
#include "kvsigr/driver/tDriverClientBase.h"

namespace nKVSIGR100 {

// The client of the USB devices. Their calibration manager serves them from any host.
class tSIGLumaboxConfluxDriverClient final : public tDriverClientBase, public nKVTRM100::iCalibrationTemperature {
  KV_CLASS(nKVSIGR100::tSIGLumaboxConfluxDriverClient, tDriverClientBase, iCalibrationTemperature);
  ~tSIGLumaboxConfluxDriverClient() override { dropCalibrationManager(); }

  // These devices have no sensor: 0.0 with kStatusTemperatureNotSupported.
  double readTemperature(tStatus2& status) override;

 private:
  tManagerChoice chooseCalibrationManager(tStatus2& status) const override;
  tObject* getFamilyInterface(const tClass& requested, tStatus2& status) override;

  tOwned<nKVTRM110::iCalibrationInfoProvider> calibrationInfoProvider_;
  tOwned<nKVTRM110::iCalibrationStorage> calibrationStorage_;
};

}  // namespace nKVSIGR100
