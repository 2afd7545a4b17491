#pragma once

#include "kvacqfu/experts/iChannelExpert.h"
#include "kvacqfu/experts/tPhysicalChannelConfiguration.h"
#include "kvdcfgu/propertyStorage.h"

namespace nKVEXL200 {

// What is not served is null, never an error. What is handed out stays the expert's.
class iDeviceExpertAccessor : public virtual tObject {
  KV_INTERFACE(nKVEXL200::iDeviceExpertAccessor, tObject);
  virtual tObject* getInterface(const tClass& requested, tStatus2& status) = 0;
  virtual tAttributeBase* getAttributeVariant(tAttributeID id, tStatus2& status) = 0;
  // The attributes of the device itself; those of timing and channels are their own experts'.
  virtual tAttributeBase* getAttribute(tAttributeID id, tStatus2& status) = 0;
};

// One device's share of one task. The framework creates it by the name that the physical channels give, initialises it
// once, and then adds channels and verifies in any order, from one thread at a time.
class iDeviceExpert : public virtual iDeviceExpertAccessor {
  KV_INTERFACE(nKVEXL200::iDeviceExpert, iDeviceExpertAccessor);
  virtual void initialize(iPrimitiveSettingsBroker* broker, const nKVDCFG100::tStorageHandle& storage,
                          tStatus2& status) = 0;
  virtual void unsupportedOperation1(void* argument, tStatus2& status) = 0;
  virtual void emptyOperation2(tStatus2& status) = 0;
  // The channel expert stays the device expert's. Null on an error.
  virtual iChannelExpert* addPhysicalChannel(std::u16string_view channelName,
                                             const tPhysicalChannelConfigurationItr& configuration,
                                             tStatus2& status) = 0;
  virtual void removeChannel(std::u16string_view channelName, tStatus2& status) = 0;
  virtual void exportAttributes(nKVOBM100::iObjectWriter& writer, tStatus2& status) = 0;
  virtual void updateScanningProtocols(tStatus2& status) = 0;
  virtual void verifyTiming(tStatus2& status) = 0;
  virtual void verify(tStatus2& status) = 0;
};

}  // namespace nKVEXL200
