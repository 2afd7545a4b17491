/*
 * Connects the framework to one device. attachDevice stores the proxy, the capabilities and the
 * simulated flag, and the other calls build on these: operations go out as driver controls, and
 * getInterface hands out this object, the attribute reflector or an object of the family. The
 * calibration manager is made on demand, chosen by simulation, family and host, and kept until it
 * is released or the client is destroyed.
 */
#include "kvsigr/driver/tDriverClientBase.h"

#include "kvsigcaps/readDeviceCaps.h"
#include "kvsigr/calibration/managers/tRemotingCalibrationManager.h"
#include "kvsigr/support/driverControls.h"
#include "kvsigr/support/hostNames.h"
#include "kvsigr/support/versionWords.h"

namespace nKVSIGR100 {
namespace {

constexpr const char* kProductName = "Acquira";
constexpr const char* kSimulatedManagerClass = "nKVSIGR100::tSimulatedCalibrationManager";
constexpr const char* kRemotingManagerClass = "nKVSIGR100::tRemotingCalibrationManager";

}  // namespace

void tDriverClientBase::attachDevice(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) {
  if (!require(!driverProxy_, kStatusStateTransitionNotAllowed, status)) return;
  // The proxy is stored before the steps that can still fail, so once it is set a new attempt on
  // this client is refused, even after an error further down.
  driverProxy_ = proxy.clone(status);
  caps_ = readDeviceCaps(proxy, status);
  simulated_ = readSimulatedFlag(proxy, status);
  reflector_.initialize(caps_, proxy.getDeviceGUID(), simulated_, status);
  // The reflector gets a clone of its own and does not share driverProxy_.
  reflector_.setDriverProxy(proxy.clone(status));
}

void tDriverClientBase::deviceOperationA(tStatus2& status) {
  // For a simulated device this does nothing and reports no error; the three operations below are
  // sent even then. Before a device is attached the flag is false, so send still raises the
  // missing proxy.
  if (!simulated_) send(kDriverControlClientOpA, status);
}

void tDriverClientBase::deviceOperationB(tStatus2& status) { send(kDriverControlClientOpB, status); }

void tDriverClientBase::legacyOperationA(tStatus2& status) { send(kDriverControlLegacyOpA, status); }

void tDriverClientBase::legacyOperationB(tStatus2& status) { send(kDriverControlLegacyOpB, status); }

void tDriverClientBase::send(uint32_t control, tStatus2& status) const {
  if (const auto* proxy = requireProxy(status)) sendDriverControl(*proxy, control, status);
}

tObject* tDriverClientBase::getInterface(const tClass& requested, tStatus2& status) {
  if (status.isFatal()) return nullptr;
  if (requested.is<iDriverClientCompatibilityAdapter>() || requested.is<iCalibrationManagerBroker>() ||
      requested.is<iNetworkVersion>()) {
    return this;
  }
  if (requested.is<nKVDVL100::iDeviceAttributes>() || requested.is<nKVDVL100::iReadableDeviceAttributes>()) {
    // A member of this client, so the pointer is valid only as long as the client is.
    return &reflector_;
  }
  // The family is asked last and therefore cannot replace one of the common interfaces.
  return getFamilyInterface(requested, status);
}

tObject* tDriverClientBase::getTEDSCommunicator(tStatus2& status) {
  const tDeviceCaps* caps = requireCaps(status);
  if (!caps || !caps->aiCaps || !caps->aiCaps->channels->tedsSupported) return nullptr;
  return getOrMake(tedsCommunicator_, status,
                   [&] { return create<tTEDSCommunicator>(status, driverProxy_.get(), status); });
}

tObject* tDriverClientBase::getCalibrationManager(tStatus2& status) {
  // makeCalibrationManager dereferences the proxy without a test and relies on this one.
  if (!requireProxy(status)) return nullptr;
  return getOrMake(calibrationManager_, status, [&] { return makeCalibrationManager(status); });
}

tInstance<nKVTRM110::iCalibrationManager> tDriverClientBase::makeCalibrationManager(tStatus2& status) const {
  const bool simulated = readSimulatedFlag(*driverProxy_, status);
  // Simulation overrides the family's choice. needsDeviceHost keeps its default of false, so the
  // simulated manager is not routed through remoting.
  const tManagerChoice choice = simulated ? tManagerChoice{kSimulatedManagerClass} : chooseCalibrationManager(status);
  if (status.isFatal() || !choice.className) return nullptr;

  // The host matters only to a manager that needs the device's own. For an 832x device on another
  // host, the remoting manager is created here and is told the name of tCalibrationManager832x
  // below; on the local host that class is created directly.
  const bool remote = choice.needsDeviceHost && !isHostLocal(driverProxy_->getHostName().c_str(), status);
  auto manager =
      newInstanceAs<nKVTRM110::iCalibrationManager>(remote ? kRemotingManagerClass : choice.className, status);
  if (manager) manager->initialize(*driverProxy_, status);
  // The cast gives null for a manager of another class, so only a remoting one receives the class
  // name, after it has been initialized.
  if (auto* remoting = castTo<tRemotingCalibrationManager>(manager.get())) {
    remoting->setRemoteClassName(choice.className, status);
  }
  // A manager whose initialize failed is returned as well; getOrMake sees the error and does not
  // keep it.
  return manager;
}

void tDriverClientBase::releaseCalibrationManager(tStatus2& status) {
  // release() empties the slot, so the next getCalibrationManager makes a new manager, and
  // pointers handed out earlier are dead. If the status already holds an error, the manager stays
  // in place.
  if (status.isNotFatal()) deleteInstanceThroughClass(calibrationManager_.release(), status.code());
}

void tDriverClientBase::getVersion(uint32_t& version) const { version = kCurrentVersion.word; }

// Hosts work together only with the very same version.
void tDriverClientBase::getCompatibleVersion(uint32_t& version) const { getVersion(version); }

tString& tDriverClientBase::getProductName(tString& name) const { return name = kProductName; }

const nKVRTL120::tDriverProxy* tDriverClientBase::requireProxy(tStatus2& status) const {
  return require(driverProxy_ != nullptr, kStatusMissingCollaborator, status) ? driverProxy_.get() : nullptr;
}

const tDeviceCaps* tDriverClientBase::requireCaps(tStatus2& status) const {
  return require(caps_ != nullptr, kStatusMissingCollaborator, status) ? caps_ : nullptr;
}

const tCalibrationClassNames* tDriverClientBase::getCalibrationClassNames(tStatus2& status) const {
  const tDeviceCaps* caps = requireCaps(status);
  return caps && caps->calibrationDescriptor ? caps->calibrationDescriptor->classNames : nullptr;
}

}  // namespace nKVSIGR100
