#pragma once

#include "kvdrvfu/iDriverClient.h"

namespace nKVRTL120 {

// Finds a device's driver by its GUID, and the plug-in's classes for it by name. An unknown device gives
// kStatusDeviceNotFound.
struct tDriverBroker {
  // The attached client; null on an error, which leaves nothing to destroy.
  static tObject* createDriverClient(const tGUID& device, std::string_view hostName, tStatus2& status);
  // Does nothing while the status holds an error.
  static void destroyDriverClient(tObject* client, tStatus2& status);
  // createDriverClient for a caller that wants the client owned and cast.
  static tInstance<iDriverClient> attachDriverClient(const tGUID& device, std::string_view hostName, tStatus2& status);

  // Runs the model's driver initializer. The firmware loader has none.
  static void initializeDriver(const tGUID& device, tStatus2& status);

  static void controlDriver(const tGUID& device, uint32_t code, const nKVRTL100::iControlParameterBlock* input,
                            nKVRTL100::iControlParameterBlock* output, tStatus2& status);
};

}  // namespace nKVRTL120
