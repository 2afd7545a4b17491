#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// What another host needs to create the calibration manager of one of its devices. It names no primitive instance, so
// it is the one record without an identifier.
struct tRemotingCalibrationManagerSettings : tSettingsRecord<tRemotingCalibrationManagerSettings> {
  KV_CLASS(nKVSIGR100::tRemotingCalibrationManagerSettings, tPrimitiveSettings);

  uint32_t productID = 0;
  tGUID device;
  tString calibrationManagerClassName;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.productID, self.device, self.calibrationManagerClassName);
  }
};

}  // namespace nKVSIGR100
