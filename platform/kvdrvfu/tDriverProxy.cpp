#include "kvdrvfu/tDriverProxy.h"

#include "kvdrvfu/iDeviceDriver.h"

namespace nKVRTL120 {

tDriverProxy::tDriverProxy(const tGUID& device, std::string_view hostName, tStatus2& status)
    : nKVRTL100::tDriverProxy(device), hostName_(hostName) {
  checkAllocation(hostName_, status);
}

tOwned<tDriverProxy> tDriverProxy::clone(tStatus2& status) const {
  checkAllocation(hostName_, status);
  auto copy = create<tDriverProxy>(status, getDeviceGUID(), hostName_.view(), status);
  return status.isFatal() ? nullptr : std::move(copy);
}

void tDriverProxy::control(uint32_t code, const nKVRTL100::iControlParameterBlock* input,
                           nKVRTL100::iControlParameterBlock* output, tStatus2& status) const {
  if (const auto driver = findDriver(getDeviceGUID(), hostName_, status)) driver->control(code, input, output, status);
}

}  // namespace nKVRTL120
