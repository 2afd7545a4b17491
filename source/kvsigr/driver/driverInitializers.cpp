#include "kvsigr/driver/driverInitializers.h"

#include "kvsigcaps/readDeviceCaps.h"
#include "kvsigr/driver/fpgaImages.h"
#include "kvsigr/eeprom/tEEPROM832xRuntimeManager.h"
#include "kvsigr/support/driverControls.h"

namespace nKVSIGR100 {
namespace {

void sendClosingControls(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) {
  sendDriverControl(proxy, kDriverControlInitStepA, status);
  sendDriverControl(proxy, kDriverControlInitStepB, status);
}

}  // namespace

void tDriverInitializerBase::initializeDriver(const nKVRTL100::tDriverProxy& device, tStatus2& status) {
  const nKVRTL120::tDriverProxy proxy(device.getDeviceGUID(), status);
  const bool simulated = readSimulatedFlag(proxy, status);
  if (const tDeviceCaps* caps = readDeviceCaps(proxy, status)) bringUp(proxy, *caps, simulated, status);
}

void tDriverInitializer8322::bringUp(const nKVRTL120::tDriverProxy& proxy, const tDeviceCaps& /*caps*/, bool simulated,
                                     tStatus2& status) {
  sendClosingControls(proxy, status);
  if (simulated) return;

  tEEPROM832xRuntimeManager manager({}, proxy.getDeviceGUID(), status);
  const tOpenRuntime eeprom(manager, status);
  eeprom->checkEEPROMFormat(status);
}

void tDriverInitializer831x::bringUp(const nKVRTL120::tDriverProxy& proxy, const tDeviceCaps& caps, bool simulated,
                                     tStatus2& status) {
  // A USB device takes its image even when it is simulated, and nothing after it.
  if (caps.family == kFamily830x) return downloadConfluxFPGAFile(proxy, caps.fpgaImageFile, status);
  if (!simulated) downloadFPGAFile(proxy, caps.fpgaImageFile, status);
  sendClosingControls(proxy, status);
}

}  // namespace nKVSIGR100
