#pragma once

#include "kvacqfu/experts/tCapabilitiesAccessor.h"
#include "kvdcfgu/propertyStorage.h"
#include "kvsigr/routing/iRoutingFactory.h"
#include "kvsigx/support/expertTypes.h"

namespace nKVSIGX100 {

// What a device expert knows of its device and task, and hands to the experts inside it. They keep a copy; all that it
// points to outlives them.
struct tDeviceContext {
  iPrimitiveSettingsBroker* broker = nullptr;
  nKVDCFG100::tStorageHandle storageHandle;
  const tDeviceCaps* caps = nullptr;
  tGUID deviceGUID;
  nKVPATHR000::iRoutingFactory* routingFactory = nullptr;
  nKVPATHR000::iTerminalUtilities* terminalUtilities = nullptr;
  int32_t environmentCapability = nKVSMV100::kEnvironmentCapabilityUnknown;
};

}  // namespace nKVSIGX100
