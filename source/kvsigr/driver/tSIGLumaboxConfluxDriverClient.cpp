#include "kvsigr/driver/tSIGLumaboxConfluxDriverClient.h"

#include "kvsigr/calibration/providers/tLumaboxCalInfoProvider.h"
#include "kvsigr/calibration/storage/tLumaboxEEPROMRuntimeManager.h"

namespace nKVSIGR100 {

double tSIGLumaboxConfluxDriverClient::readTemperature(tStatus2& status) {
  raise(status, kStatusTemperatureNotSupported);
  return 0.0;
}

auto tSIGLumaboxConfluxDriverClient::chooseCalibrationManager(tStatus2& status) const -> tManagerChoice {
  return {.className = getCalibrationClassNames(status) ? "nKVSIGR100::tSIGLumaboxCalibrationManager" : nullptr};
}

tObject* tSIGLumaboxConfluxDriverClient::getFamilyInterface(const tClass& requested, tStatus2& status) {
  if (requested.is<nKVDVL100::iTEDSCommunicator>()) return getTEDSCommunicator(status);
  if (requested.is<nKVTRM110::iCalibrationStorage>()) {
    return getOrMakeFromProxy<tLumaboxEEPROMRuntimeManager>(calibrationStorage_, status);
  }
  if (requested.is<nKVTRM110::iCalibrationInfoProvider>()) {
    return getOrMakeFromProxy<tLumaboxCalInfoProvider>(calibrationInfoProvider_, status);
  }
  if (requested.is<iCalibrationTemperature>()) return this;
  return nullptr;
}

}  // namespace nKVSIGR100
