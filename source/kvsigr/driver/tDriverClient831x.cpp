/*
 * Adds to the common client what the 831x and 834x families need for calibration. A request for an
 * interface is matched against four classes: the TEDS communicator comes from the base, and the
 * other three objects are made at the first request and kept in this client. All of them depend on
 * the proxy or the capabilities that attachDevice stores, so it has to run first.
 */
#include "kvsigr/driver/tDriverClient831x.h"

#include "kvsigr/calibration/storage/tTesseraEEPROMRuntimeManager.h"

namespace nKVSIGR100 {

using nKVTRM110::iCalibrationInfoProvider;

auto tDriverClient831x::chooseCalibrationManager(tStatus2& status) const -> tManagerChoice {
  const tDeviceCaps* caps = requireCaps(status);
  if (caps && caps->family == kFamily831x) {
    return {.className = "nKVSIGR100::tCalibrationManager831x", .needsDeviceHost = true};
  }
  const tCalibrationClassNames* names = getCalibrationClassNames(status);
  // needsDeviceHost stays false, so this manager is created directly even for a device on another
  // host.
  return {.className = names ? names->calibrationManager : nullptr};
}

tObject* tDriverClient831x::getFamilyInterface(const tClass& requested, tStatus2& status) {
  if (requested.is<nKVDVL100::iTEDSCommunicator>()) return getTEDSCommunicator(status);
  if (requested.is<nKVTRM100::iCalibrationTemperature>()) {
    return getOrMake(calibrationTemperature_, status, [&] { return makeCalibrationTemperature(status); });
  }
  if (requested.is<nKVTRM110::iCalibrationStorage>()) {
    return getOrMakeFromProxy<tTesseraEEPROMRuntimeManager>(calibrationStorage_, status);
  }
  if (requested.is<iCalibrationInfoProvider>()) {
    return getOrMake(calibrationInfoProvider_, status, [&] { return makeCalibrationInfoProvider(status); });
  }
  return nullptr;
}

tOwned<t831xCalibrationTemperature> tDriverClient831x::makeCalibrationTemperature(tStatus2& status) const {
  const auto* proxy = requireProxy(status);
  if (!proxy) return nullptr;
  auto temperature = create<t831xCalibrationTemperature>(status, proxy->getHostName(), proxy->getDeviceGUID());
  // The object may exist although text inside it could not be allocated. The error raised here
  // keeps getOrMake from storing such an object.
  if (temperature) checkAllocation(*temperature, status);
  return temperature;
}

tInstance<iCalibrationInfoProvider> tDriverClient831x::makeCalibrationInfoProvider(tStatus2& status) const {
  const tCalibrationClassNames* names = getCalibrationClassNames(status);
  if (!names) return nullptr;
  auto provider = newInstanceAs<iCalibrationInfoProvider>(names->infoProvider, status);
  // The names were reached through the capabilities, so requireCaps cannot answer null here.
  if (provider) provider->initialize(requireCaps(status)->productID, status);
  return provider;
}

}  // namespace nKVSIGR100
