#pragma once

#include "kvsigx/channel/faultRetrievals.h"
#include "kvsigx/device/aiChannelRules.h"
#include "kvsigx/device/tDeviceExpert.h"
#include "kvsigx/device/tInputTransfer.h"
#include "kvsigx/device/tTaskChannels.h"
#include "kvsynpu/tAccessoryControlOperationSequence.h"

namespace nKVSIGX100 {

// An input task on any family. A family adds its sub-experts and its two records, and puts the steps of a verification
// in its own order.
class tAIDeviceExpert : public tDeviceExpert {
 public:
  nKVEXL200::iChannelExpert* addPhysicalChannel(std::u16string_view channelName,
                                                const nKVEXL200::tPhysicalChannelConfigurationItr& configuration,
                                                tStatus2& status) final;
  void removeChannel(std::u16string_view channelName, tStatus2& status) final;
  void updateScanningProtocols(tStatus2& status) final;
  void verifyTiming(tStatus2& status) override;

  // Creates the accessory sequence and the scanning master on the first request for each.
  tObject* getInterface(const tClass& requested, tStatus2& status) final;

  void addCommitOperations(iControlOperationAdder& adder, tStatus2& status) final;
  void addStartOperations(iControlOperationAdder& adder, tStatus2& status) final;
  void addStopOperations(iControlOperationAdder& adder, tStatus2& status) final;
  void addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) final;

  // Only held for the framework.
  tAttribute<uint32_t> heldDeviceOption{kAttributeHeldDeviceOption};
  tAttribute<uint32_t> overloadedChannelsExist{kAttributeOverloadedChannelsExist};
  tStringListAttribute overloadedChannels{kAttributeOverloadedChannels};

 protected:
  // What the channels have settled among themselves.
  struct tChannelOutcome {
    tScanFormat format;
    uint32_t packedSampleFormat = 0;
    tTransferRequest transferRequest;
    tTriggerSourceRange triggerRange;
  };

  // openDevice, for a model that has analog input.
  bool openInputDevice(tStatus2& status);
  // The rest of the initialisation but for the records. The sub-experts may be null when the status holds an error.
  void initializeExperts(tOwned<iAnalogHWTriggerSubExpert> hwTriggerSubExpert,
                         tOwned<iClockManagerSubExpert> clockManager, tStatus2& status);

  // The steps of a verification. Each does nothing while the status holds an error.
  tChannelOutcome verifyChannels(tStatus2& status);
  void verifyTimingAndTriggers(const tChannelOutcome& outcome, tStatus2& status);
  void publishDecimation(tStatus2& status);
  void updateFilterDelays(tStatus2& status);
  void finishVerification(tStatus2& status);
  // Lets the overload attributes query the board, and answers whom the other fault attributes have to ask.
  tFaultSource attachOverloadRetrievals(tStatus2& status);

  tAIChannels channels() const { return channels_.experts(); }
  const uint32_t& taskChannelCount() const { return channels_.count(); }
  tAITimingExpert& timingExpert() const { return *timingExpert_; }
  double getPlannedSampleRate() const { return clockManager_->getActualSampleRate(); }
  bool isLowRateDecimationEnabled() const { return decimation_.enabled; }
  tInputTransfer& transfer() { return transfer_; }

 private:
  virtual const tSettingsRegistration& getChannelConfigSettings() const = 0;
  // Of the primitive that answers the fault queries.
  virtual const tSettingsRegistration& getFaultSettings() const = 0;

  bool hasChannels() const final { return channels_.count() != 0; }
  tEngineTimingExpert* getTimingExpert() const final { return timingExpert_.get(); }
  iDMADataTransferExpert* getTransferExpert() const final { return transfer_.expert(); }

  tOwned<nKVSYNP100::tSynchronousScanningMaster> scanningMaster_;
  tOwned<nKVSYNP100::tAccessoryControlOperationSequence> accessorySequence_;
  tOwned<iClockManagerSubExpert> clockManager_;
  tOwned<iAnalogHWTriggerSubExpert> hwTriggerSubExpert_;
  tOwned<tAITimingExpert> timingExpert_;
  tChannelIndexMap channelIndexByName_;
  tTaskChannels<tAIChannelExpert> channels_;
  tInputTransfer transfer_;
  tOverloadRetrievals overloadRetrievals_;
  tDecimationDecision decimation_;
};

}  // namespace nKVSIGX100
