#pragma once

#include "kvdrvfu/parameterBlocks.h"

namespace nKVRTL100 {

// The older handle on a device's driver, of which only the identity is used.
class tDriverProxy {
 public:
  explicit tDriverProxy(const tGUID& device) : device_(device) {}
  const tGUID& getDeviceGUID() const { return device_; }

 private:
  tGUID device_;
};

}  // namespace nKVRTL100

namespace nKVRTL120 {

// A handle on one device's driver, as reached through a host. Whether there is such a device shows only in control.
class tDriverProxy : public nKVRTL100::tDriverProxy {
 public:
  // On the local host, whose name is empty.
  tDriverProxy(const tGUID& device, tStatus2& status) : tDriverProxy(device, {}, status) {}
  tDriverProxy(const tGUID& device, std::string_view hostName, tStatus2& status);

  const tString& getHostName() const { return hostName_; }

  // Null on an error.
  tOwned<tDriverProxy> clone(tStatus2& status) const;

  // Sends one driver control and waits for its answer. A device that is not there gives kStatusDeviceNotFound. The
  // output block is written only on success.
  void control(uint32_t code, const nKVRTL100::iControlParameterBlock* input, nKVRTL100::iControlParameterBlock* output,
               tStatus2& status) const;

 private:
  tString hostName_;
};

}  // namespace nKVRTL120
