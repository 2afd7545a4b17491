/*
 * Describes an output task with its own buffer, wait and regeneration attributes, built directly
 * on tDeviceExpert. The channels, timing, transfer and channel record are held here, and the base
 * class reaches the timing and the transfer through the private getters. Those getters return null
 * until initializeDevice has created the experts.
 */
#pragma once

#include "kvsigx/device/aoChannelConfig831x.h"
#include "kvsigx/device/dataTransfer.h"
#include "kvsigx/device/tDeviceExpert.h"
#include "kvsigx/device/tTaskChannels.h"
#include "kvsigx/timing/tAOTimingExpert.h"

namespace nKVSIGX100 {

// An output task on an 8311 or a USB-8301.
class tAODeviceExpert831x final : public tDeviceExpert {
  KV_CLASS(nKVSIGX100::tAODeviceExpert831x, iDeviceExpert, iTerminalProviderExpert, iControlProviderExpert);

  nKVEXL200::iChannelExpert* addPhysicalChannel(std::u16string_view channelName,
                                                const nKVEXL200::tPhysicalChannelConfigurationItr& configuration,
                                                tStatus2& status) override;
  void removeChannel(std::u16string_view channelName, tStatus2& status) override;
  void updateScanningProtocols(tStatus2&) override {}
  // Empty because verifyDevice has the timing expert verify itself, between handing over the
  // transfer's ID and configuring the transfer.
  void verifyTiming(tStatus2&) override {}

  void addCommitOperations(iControlOperationAdder& adder, tStatus2& status) override;
  void addStartOperations(iControlOperationAdder& adder, tStatus2& status) override;
  void addStopOperations(iControlOperationAdder& adder, tStatus2& status) override;
  void addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) override;

  tAttribute<uint64_t> aoBufferSize{kAttributeAOBufferSize};
  // Counted per channel, like aoBufferSize. Without a user's value, a verification sets it to an
  // even share of the device memory.
  tAttribute<uint64_t> aoOnboardBufferSize{kAttributeAOOnboardBufferSize};
  tAttributeEnum<nKVACQA100::tWaitMode> aoWaitMode{kAttributeAOWaitMode};
  tAttribute<double> aoWaitInterval{kAttributeAOWaitInterval};
  tAttributeEnum<nKVACQA100::tRegenerationMode> aoRegenerationMode{kAttributeAORegenerationMode};

 private:
  void initializeDevice(tStatus2& status) override;
  void verifyDevice(tStatus2& status) override;

  // Decides in tDeviceExpert::verify between a real verification and a reset of the experts.
  bool hasChannels() const override { return channels_.count() != 0; }
  const tAttributeTable& attributes() const override { return attributes_; }
  tEngineTimingExpert* getTimingExpert() const override { return timingExpert_.get(); }
  iDMADataTransferExpert* getTransferExpert() const override { return outputTransferExpert_.get(); }

  // Non-zero plays the whole waveform from the device's own memory.
  uint32_t getExtraFlag(tStatus2& status) const;
  bool isRegenerationAllowed(tStatus2& status);
  // Also sets the actual onboard size, on which checkWaveformFitsOnboard relies.
  void verifyOnboardBufferSize(tStatus2& status);
  void checkWaveformFitsOnboard(tStatus2& status);
  void configureDataTransfer(const tScanFormat& format, uint32_t extraFlag, tStatus2& status);
  // Picks between streaming and onboard playback by the flag, and may refuse the latter.
  void sendSampleCount(uint32_t extraFlag, tStatus2& status);
  void configureOutputs(const tScanFormat& format, tStatus2& status);
  void buildChannelConfiguration(uint32_t extraFlag, tStatus2& status);

  tSettingsManager<nKVSIGR100::tAOChannelConfig831xSettings> channelConfigSettings_;
  // Stays declared ahead of timingExpert_, which is initialised with a reference to it: members
  // are destroyed in reverse order, so the clock manager outlives its user.
  tOwned<iClockManagerSubExpert> clockManager_;
  tOwned<tAOTimingExpert> timingExpert_;
  tTaskChannels<tAOChannelExpert831x> channels_;
  nKVSTRMDX100::tOwnedDMAExpert<nKVSTRMDX100::iOutputDMADataTransferExpert> outputTransferExpert_;
  tAttributeTable attributes_{{&aoBufferSize, &aoOnboardBufferSize, &aoRegenerationMode, &aoWaitMode, &aoWaitInterval}};
};

}  // namespace nKVSIGX100
