#pragma once

#include "kvacqfu/experts/iDeviceExpert.h"
#include "kvsigx/support/tAttributeTable.h"
#include "kvsigx/support/tDeviceContext.h"
#include "kvsigx/timing/tEngineTimingExpert.h"
#include "kvstrmu/dataTransferExperts.h"

namespace nKVSIGX100 {

// One device's share of an input or an output task: what the device experts have in common.
//
// Every verification builds the records from the attributes alone. Nothing of an earlier one is carried over, so a
// removed channel leaves no trace and an error comes back until its cause is gone.
class tDeviceExpert : public virtual nKVEXL200::iDeviceExpert,
                      public virtual nKVSMVEL200::iTerminalProviderExpert,
                      public virtual nKVEXL200::iControlProviderExpert,
                      public virtual iAttributeProvider {
 public:
  // A model that lacks the expert's direction gives kStatusNullArgument. After an error the expert takes no channel.
  void initialize(iPrimitiveSettingsBroker* broker, const nKVDCFG100::tStorageHandle& storage, tStatus2& status) final;
  void unsupportedOperation1(void* argument, tStatus2& status) final;
  void emptyOperation2(tStatus2&) final {}
  void exportAttributes(iObjectWriter& writer, tStatus2& status) final;
  // Without channels it succeeds, withdraws the controller and the transfer, and leaves the control lists empty.
  void verify(tStatus2& status) final;

  tObject* getInterface(const tClass& requested, tStatus2& status) override;
  tAttributeBase* getAttributeVariant(tAttributeID, tStatus2&) final { return nullptr; }
  tAttributeBase* getAttributeVariant(tAttributeID id, uint32_t variant, tStatus2& status) final;
  tAttributeBase* getAttribute(tAttributeID id, tStatus2& status) override;

  void provideTerminals(nKVSMVEL200::iStreamTerminalAdder& inputs, nKVSMVEL200::iStreamTerminalAdder& outputs,
                        tStatus2& status) final;

 protected:
  // Fills the context, all but the environment capability. Answers whether the status is free of errors.
  bool openDevice(tStatus2& status);
  // Asks for the environment capability; any but kernel mode gives kStatusNotAvailable.
  void requireKernelMode(tStatus2& status);
  // Makes the task the owner of the device's attributes, and gives them their defaults and ranges.
  void initializeAttributes(const char* rangeInitializer, tStatus2& status);

  bool requireInitialized(tStatus2& status) const { return require(initialized_, kStatusNotAvailable, status); }
  // The control lists are empty unless the last verification succeeded.
  bool hasOperations(const tStatus2& status) const { return verified_ && status.isNotFatal(); }
  const tDeviceCaps& caps() const { return *context_.caps; }

  tDeviceContext context_;

 private:
  // The context holds the broker and the storage.
  virtual void initializeDevice(tStatus2& status) = 0;
  // Only with channels, and so only after a successful initialisation.
  virtual void verifyDevice(tStatus2& status) = 0;

  virtual bool hasChannels() const = 0;
  virtual const tAttributeTable& attributes() const = 0;
  // Both are null until they are created.
  virtual tEngineTimingExpert* getTimingExpert() const = 0;
  virtual nKVSTRMDX100::iDMADataTransferExpert* getTransferExpert() const = 0;

  tOwned<nKVPATHR000::iRoutingFactory> routingFactory_;
  tOwned<nKVPATHR000::iTerminalUtilities> terminalUtilities_;
  bool initialized_ = false;
  bool verified_ = false;
};

}  // namespace nKVSIGX100
