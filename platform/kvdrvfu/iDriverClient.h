#pragma once

#include "kvdrvfu/tDriverProxy.h"

namespace nKVRTL120 {

// The plug-in's object for one device, used by one thread at a time.
class iDriverClient : public virtual tObject {
  KV_INTERFACE(nKVRTL120::iDriverClient, tObject);
  // Called once. The proxy is valid only during the call.
  virtual void attachDevice(const tDriverProxy& proxy, tStatus2& status) = 0;
  virtual void deviceOperationA(tStatus2& status) = 0;
  virtual void deviceOperationB(tStatus2& status) = 0;
  // The object that serves the interface, which stays the client's; null, without an error, when there is none.
  virtual tObject* getInterface(const tClass& requested, tStatus2& status) = 0;
};

// The client's T, or null with kStatusInterfaceCastFailed.
template <class T>
T* getInterfaceAs(iDriverClient& client, tStatus2& status) {
  return castTo<T>(client.getInterface(tClass::of<T>(), status), status);
}

}  // namespace nKVRTL120

namespace nKVRTL100 {

class iDriverClientCompatibilityAdapter : public virtual tObject {
  KV_INTERFACE(nKVRTL100::iDriverClientCompatibilityAdapter, tObject);
  virtual void legacyOperationA(tStatus2& status) = 0;
  virtual void legacyOperationB(tStatus2& status) = 0;
};

// Created when a device's driver is brought up, run once and deleted.
class iDriverInitializer : public virtual tObject {
  KV_INTERFACE(nKVRTL100::iDriverInitializer, tObject);
  virtual void initializeDriver(const tDriverProxy& proxy, tStatus2& status) = 0;
};

}  // namespace nKVRTL100

namespace nKVRPCHost100 {

// What hosts compare before they work together.
class iNetworkVersion : public virtual tObject {
  KV_INTERFACE(nKVRPCHost100::iNetworkVersion, tObject);
  virtual void getVersion(uint32_t& version) const = 0;
  virtual void getCompatibleVersion(uint32_t& version) const = 0;
  virtual tString& getProductName(tString& name) const = 0;
};

}  // namespace nKVRPCHost100
