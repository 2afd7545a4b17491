#pragma once

#include "kvsigr/calibration/storage/tCachedEEPROMRuntimeManager.h"

namespace nKVSIGR100 {

// The EEPROM of an 834x board, with the map and the strategy that the model's calibration descriptor names.
class tTesseraEEPROMRuntimeManager final : public tCachedEEPROMRuntimeManager {
  KV_CLASS(nKVSIGR100::tTesseraEEPROMRuntimeManager, iCalibrationStorage);
  tTesseraEEPROMRuntimeManager() = default;
  // The proxy is used only during the call. kStatusCalibrationDescriptorIncomplete for a model of another family.
  tTesseraEEPROMRuntimeManager(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) {
    initializeFromDevice(proxy, status);
  }

  // Does nothing while the status holds an error.
  void close(tStatus2& status) override {
    if (status.isNotFatal()) closeRuntime(status);
  }

 private:
  void initializeFromDevice(const nKVRTL120::tDriverProxy& proxy, tStatus2& status);

  tInstance<iEEPROMCalMap> calMap_;
  tInstance<iStorageStrategy> storageStrategy_;
};

}  // namespace nKVSIGR100
