#pragma once

#include "kvacqfu/calibration/iCalibrationManager.h"
#include "kvacqfu/calibration/iCalibrationManagerBroker.h"
#include "kvdrvfu/iDriverClient.h"
#include "kvsigr/driver/tSIGAttributeReflector.h"
#include "kvsigr/driver/tTEDSCommunicator.h"

namespace nKVSIGR100 {

// What the clients of all measuring devices share. A family adds its own sub-objects and names its calibration manager.
// Before a device is attached, an operation that needs one raises kStatusMissingCollaborator.
class tDriverClientBase : public nKVRTL120::iDriverClient,
                          public nKVRTL100::iDriverClientCompatibilityAdapter,
                          public nKVTRM100::iCalibrationManagerBroker,
                          public nKVRPCHost100::iNetworkVersion {
  KV_INTERFACE(nKVSIGR100::tDriverClientBase, iDriverClient, iDriverClientCompatibilityAdapter,
               iCalibrationManagerBroker, iNetworkVersion);

  // A second call gives kStatusStateTransitionNotAllowed, because sub-objects borrow the proxy of the first.
  void attachDevice(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) final;
  void deviceOperationA(tStatus2& status) final;
  void deviceOperationB(tStatus2& status) final;
  tObject* getInterface(const tClass& requested, tStatus2& status) final;

  void legacyOperationA(tStatus2& status) final;
  void legacyOperationB(tStatus2& status) final;

  tObject* getCalibrationManager(tStatus2& status) final;
  void releaseCalibrationManager(tStatus2& status) final;

  void getVersion(uint32_t& version) const final;
  void getCompatibleVersion(uint32_t& version) const final;
  tString& getProductName(tString& name) const final;

 protected:
  // The calibration manager of a device that is not simulated.
  struct tManagerChoice {
    const char* className = nullptr;  // null when the model has none
    // It works only on the device's own host; from any other it is reached through the remoting manager.
    bool needsDeviceHost = false;
  };

  virtual tManagerChoice chooseCalibrationManager(tStatus2& status) const = 0;
  // The interfaces beyond those of every client. Called only while the status holds no error.
  virtual tObject* getFamilyInterface(const tClass& requested, tStatus2& status) = 0;

  // The object in `slot`, made by `make()` at the first request. One that reported an error while it was made is not
  // kept, so the next request tries again.
  template <class Owner, class Make>
  static tObject* getOrMake(Owner& slot, tStatus2& status, Make make) {
    if (slot) return slot.get();
    Owner made = make();
    if (status.isNotFatal()) slot = std::move(made);
    return slot.get();
  }

  // The same for an object that is constructed from the proxy and the status.
  template <class T, class Interface>
  tObject* getOrMakeFromProxy(tOwned<Interface>& slot, tStatus2& status) const {
    return getOrMake(slot, status, [&]() -> tOwned<Interface> {
      const auto* proxy = requireProxy(status);
      return proxy ? create<T>(status, *proxy, status) : nullptr;
    });
  }

  // These answer null on any error. The proxy outlives every sub-object.
  const nKVRTL120::tDriverProxy* requireProxy(tStatus2& status) const;
  const tDeviceCaps* requireCaps(tStatus2& status) const;
  // These also answer null, without an error, when the model has none.
  const tCalibrationClassNames* getCalibrationClassNames(tStatus2& status) const;
  tObject* getTEDSCommunicator(tStatus2& status);

  // For the destructor of a family with calibration objects of its own: the manager goes before them.
  void dropCalibrationManager() { calibrationManager_.reset(); }

 private:
  void send(uint32_t control, tStatus2& status) const;
  tInstance<nKVTRM110::iCalibrationManager> makeCalibrationManager(tStatus2& status) const;

  // Released from the last to the first.
  tOwned<nKVRTL120::tDriverProxy> driverProxy_;
  const tDeviceCaps* caps_ = nullptr;
  bool simulated_ = false;
  tSIGAttributeReflector reflector_;
  tOwned<tTEDSCommunicator> tedsCommunicator_;
  tInstance<nKVTRM110::iCalibrationManager> calibrationManager_;
};

}  // namespace nKVSIGR100
