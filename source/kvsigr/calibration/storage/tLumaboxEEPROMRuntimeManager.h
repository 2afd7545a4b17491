#pragma once

#include "kvsigr/calibration/storage/tCachedEEPROMRuntimeManager.h"
#include "kvsigr/calibration/storage/tLumaboxValueStorage.h"
#include "kvsigr/eeprom/maps/tSIGLumaboxEEPROMCalMap.h"

namespace nKVSIGR100 {

// The EEPROM of a USB device.
//
//   tLumaboxEEPROMRuntimeManager eeprom(proxy, status);
//   eeprom.openRuntime(status);
//   return eeprom.readImageByte(getLumaboxEEPROMLayoutProperty(kLayoutFlagByteAddress), status);
class tLumaboxEEPROMRuntimeManager final : public tCachedEEPROMRuntimeManager {
  KV_CLASS(nKVSIGR100::tLumaboxEEPROMRuntimeManager, iCalibrationStorage);
  tLumaboxEEPROMRuntimeManager() = default;
  // The proxy is used only during the call. kStatusCalibrationDescriptorIncomplete for the firmware loader.
  tLumaboxEEPROMRuntimeManager(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) {
    initializeFromDevice(proxy, status);
  }

  // Runs whatever the status holds.
  void close(tStatus2& status) override { closeRuntime(status); }

  // 0 on an error.
  uint8_t readImageByte(uint32_t address, tStatus2& status);

  // Has the outputs work with their nominal words until the next commit, without storing those. Leaves the manager
  // closed, and loses what it had not committed. Does nothing on a model without outputs.
  void resetAOCoefficients(tStatus2& status);
  // Has them work with their stored words again, and stores nothing. Likewise leaves the manager closed.
  void restoreAOCoefficients(tStatus2& status);

 private:
  void initializeFromDevice(const nKVRTL120::tDriverProxy& proxy, tStatus2& status);
  void stageAOWord(uint32_t coefficient, uint32_t channel, uint32_t word, tStatus2& status);

  tSIGLumaboxEEPROMCalMap calMap_;
  tLumaboxValueStorage valueStorage_;
};

}  // namespace nKVSIGR100
