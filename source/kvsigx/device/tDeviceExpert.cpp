/*
 * Carries the life cycle shared by the device experts: initialisation, verification and the lookup
 * of interfaces and attributes. The public methods do the common checks and bookkeeping, and leave
 * the rest to virtual hooks such as initializeDevice, verifyDevice and hasChannels. A derived
 * initializeDevice calls openDevice, directly or through a helper, to fill the shared context with
 * routing, capabilities and device identity.
 */
#include "kvsigx/device/tDeviceExpert.h"

#include "kvsigcaps/tCapsList.h"
#include "kvsigr/routing/tRTURoutingFactory.h"
#include "kvsigx/support/expertSupport.h"

namespace nKVSIGX100 {

void tDeviceExpert::initialize(iPrimitiveSettingsBroker* broker, const nKVDCFG100::tStorageHandle& storage,
                               tStatus2& status) {
  if (status.isFatal()) return;
  // Stored before the hook runs, as openDevice and requireKernelMode read both from the context.
  context_.broker = broker;
  context_.storageHandle = storage;
  initializeDevice(status);
  // Remembers success so that verify knows whether the experts exist.
  initialized_ = status.isNotFatal();
}

bool tDeviceExpert::openDevice(tStatus2& status) {
  routingFactory_ = create<nKVPATHR000::tRTURoutingFactory>(status, context_.broker, status);
  if (status.isFatal()) return false;
  terminalUtilities_ = routingFactory_->createTerminalUtilities(status);
  // The context gets plain pointers, while the two members keep ownership.
  context_.routingFactory = routingFactory_.get();
  context_.terminalUtilities = terminalUtilities_.get();

  const uint32_t productID =
      readStorageU32Property(context_.storageHandle, nKVDCFG100::kStoragePropertyProductID, status.code());
  context_.caps = nKVSIGR100::getCapsByProductID(productID, status);
  context_.deviceGUID = readStorageGUID(context_.storageHandle, status.code());
  // The cast serves only as a test that the broker offers this interface; the pointer itself is
  // not kept.
  return castTo<nKVEXL200::iChannelTaskFacade>(context_.broker, status) != nullptr;
}

void tDeviceExpert::requireKernelMode(tStatus2& status) {
  context_.environmentCapability = queryEnvironmentCapability(context_.storageHandle, context_.broker, status);
  require(context_.environmentCapability == nKVSMV100::kEnvironmentCapabilityKernelMode, kStatusNotAvailable, status);
}

void tDeviceExpert::initializeAttributes(const char* rangeInitializer, tStatus2& status) {
  attributes().setOwner(context_.broker, status);
  applyAttributeRangeInitializer(*this, rangeInitializer, status);
}

void tDeviceExpert::unsupportedOperation1(void*, tStatus2& status) { raise(status, kStatusUnsupportedSelector); }

void tDeviceExpert::exportAttributes(iObjectWriter& writer, tStatus2& status) { attributes().exportTo(writer, status); }

void tDeviceExpert::verify(tStatus2& status) {
  if (status.isFatal()) return;
  // Cleared first, so a failed verification, or one without channels, does not leave an earlier
  // success standing.
  verified_ = false;
  if (hasChannels()) {
    verifyDevice(status);
    verified_ = status.isNotFatal();
  } else if (initialized_) {
    // A task that has lost its channels drops the transfer setup and controller settings of its
    // last verification. Without initialisation there may be no experts to call, hence the
    // condition.
    getTransferExpert()->reset(status);
    getTimingExpert()->removeControllerSettings(status);
  }
}

tObject* tDeviceExpert::getInterface(const tClass& requested, tStatus2& status) {
  if (status.isFatal()) return nullptr;
  if (requested.is<iTerminalProviderExpert>() || requested.is<iControlProviderExpert>()) return this;
  // An interface that is not offered gives null without an error, as does the timing expert before
  // it has been created.
  return requested.is<nKVEXL200::iTimingExpert>() ? getTimingExpert() : nullptr;
}

tAttributeBase* tDeviceExpert::getAttributeVariant(tAttributeID, uint32_t, tStatus2& status) {
  return refuse(kStatusNotImplemented, status);
}

tAttributeBase* tDeviceExpert::getAttribute(tAttributeID id, tStatus2& status) { return attributes().find(id, status); }

void tDeviceExpert::provideTerminals(nKVSMVEL200::iStreamTerminalAdder& inputs,
                                     nKVSMVEL200::iStreamTerminalAdder& outputs, tStatus2& status) {
  // A task without channels adds no terminals, and that is not an error.
  if (status.isNotFatal() && hasChannels()) getTransferExpert()->provideTerminals(inputs, outputs, status);
}

}  // namespace nKVSIGX100
