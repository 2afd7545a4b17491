#include "kvdrvfu/tDriverBroker.h"

#include "kvdrvfu/iDeviceDriver.h"

namespace nKVRTL120 {
namespace {

struct tDriverClasses {
  tDriverFamily family;
  std::string_view client;
  std::string_view initializer;
};

constexpr tDriverClasses kDriverClasses[] = {
    {tDriverFamily::k831x, "nKVSIGR100::tDriverClient831x", "nKVSIGR100::tDriverInitializer831x"},
    {tDriverFamily::k832x, "nKVSIGR100::tDriverClient8322", "nKVSIGR100::tDriverInitializer8322"},
    {tDriverFamily::k834x, "nKVSIGR100::tDriverClient831x", "nKVSIGR100::tDriverInitializer831x"},
    {tDriverFamily::k830x, "nKVSIGR100::tSIGLumaboxConfluxDriverClient", "nKVSIGR100::tDriverInitializer831x"},
    {tDriverFamily::k830xLoader, "nKVSIGR100::tSIGConfluxFirmwareUpdaterDriverClient", ""},
};

// Empty names on an error.
tDriverClasses classesOf(const tGUID& device, std::string_view hostName, tStatus2& status) {
  const auto driver = findDriver(device, hostName, status);
  return driver ? *std::ranges::find(kDriverClasses, driver->getFamily(), &tDriverClasses::family) : tDriverClasses{};
}

}  // namespace

tInstance<iDriverClient> tDriverBroker::attachDriverClient(const tGUID& device, std::string_view hostName,
                                                           tStatus2& status) {
  const tDriverProxy proxy(device, hostName, status);
  auto client = newInstanceAs<iDriverClient>(classesOf(device, hostName, status).client, status);
  if (client) client->attachDevice(proxy, status);
  return status.isFatal() ? nullptr : std::move(client);
}

tObject* tDriverBroker::createDriverClient(const tGUID& device, std::string_view hostName, tStatus2& status) {
  return attachDriverClient(device, hostName, status).release();
}

void tDriverBroker::destroyDriverClient(tObject* client, tStatus2& status) {
  deleteInstanceThroughClass(client, status.code());
}

void tDriverBroker::initializeDriver(const tGUID& device, tStatus2& status) {
  const auto className = classesOf(device, {}, status).initializer;
  if (className.empty()) return;
  const auto initializer = newInstanceAs<nKVRTL100::iDriverInitializer>(className, status);
  if (initializer) initializer->initializeDriver(nKVRTL100::tDriverProxy(device), status);
}

void tDriverBroker::controlDriver(const tGUID& device, uint32_t code, const nKVRTL100::iControlParameterBlock* input,
                                  nKVRTL100::iControlParameterBlock* output, tStatus2& status) {
  tDriverProxy(device, status).control(code, input, output, status);
}

}  // namespace nKVRTL120
