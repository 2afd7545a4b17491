#pragma once

#include "kvacqfu/calibration/iCalibrationInfoProvider.h"
#include "kvacqfu/calibration/iCalibrationStorage.h"
#include "kvsigr/driver/tDriverClientBase.h"
#include "kvsigr/eeprom/t831xCalibrationTemperature.h"

namespace nKVSIGR100 {

// The client of the 831x family, which this library calibrates, and of the 834x family, which the framework's generic
// procedure calibrates.
class tDriverClient831x final : public tDriverClientBase {
  KV_CLASS(nKVSIGR100::tDriverClient831x, tDriverClientBase);
  ~tDriverClient831x() override { dropCalibrationManager(); }

 private:
  tManagerChoice chooseCalibrationManager(tStatus2& status) const override;
  tObject* getFamilyInterface(const tClass& requested, tStatus2& status) override;
  tOwned<t831xCalibrationTemperature> makeCalibrationTemperature(tStatus2& status) const;
  tInstance<nKVTRM110::iCalibrationInfoProvider> makeCalibrationInfoProvider(tStatus2& status) const;

  // Released from the last to the first.
  tInstance<nKVTRM110::iCalibrationInfoProvider> calibrationInfoProvider_;
  tOwned<nKVTRM110::iCalibrationStorage> calibrationStorage_;
  tOwned<t831xCalibrationTemperature> calibrationTemperature_;
};

}  // namespace nKVSIGR100
