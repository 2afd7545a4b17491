/*
 * Adds two fault kinds, open current loop and overcurrent, to the common input expert, along with
 * the channel record and the record behind the fault queries. Each fault kind has a pair of
 * attributes and a retrieval object that a verification attaches to them. The base class reaches
 * the two records through the private getters overridden here.
 */
#pragma once

#include "kvsigr/settings/tAIChannelConfig831xSettings.h"
#include "kvsigr/settings/tAIReadPropertyRetrieverSettings.h"
#include "kvsigx/device/tAIDeviceExpert.h"

namespace nKVSIGX100 {

// An input task on the 831x, 834x and 830x families.
class tAIDeviceExpert831x final : public tAIDeviceExpert {
  KV_CLASS(nKVSIGX100::tAIDeviceExpert831x, iDeviceExpert, iTerminalProviderExpert, iControlProviderExpert);

  // Also brings the channels' filter delays up to date.
  void verifyTiming(tStatus2& status) override;
  // Withholds the attributes of the faults that the model does not detect. They are saved all the same.
  tAttributeBase* getAttribute(tAttributeID id, tStatus2& status) override;

  tAttribute<uint32_t> openCurrentLoopChannelsExist{kAttributeOpenCurrentLoopChannelsExist};
  tStringListAttribute openCurrentLoopChannels{kAttributeOpenCurrentLoopChannels};
  tAttribute<uint32_t> overcurrentChannelsExist{kAttributeOvercurrentChannelsExist};
  tStringListAttribute overcurrentChannels{kAttributeOvercurrentChannels};

 private:
  void initializeDevice(tStatus2& status) override;
  // Reached through tDeviceExpert::verify, which calls it only when the task has channels.
  void verifyDevice(tStatus2& status) override;

  const tAttributeTable& attributes() const override { return attributes_; }
  const tSettingsRegistration& getChannelConfigSettings() const override { return channelConfigSettings_; }
  const tSettingsRegistration& getFaultSettings() const override { return readPropertyRetrieverSettings_; }

  // Looked up from the capabilities on each call, so it can be asked before the device has been
  // opened.
  nKVSIGR100::tFrontEndFeatures getDetectedFaults() const;
  void buildChannelSettings(const tChannelOutcome& outcome, uint32_t analogTriggerDelay, tStatus2& status);
  void attachFaultRetrievals(tStatus2& status);

  tSettingsManager<nKVSIGR100::tAIChannelConfig831xSettings> channelConfigSettings_;
  tSettingsManager<nKVSIGR100::tAIReadPropertyRetrieverSettings> readPropertyRetrieverSettings_;
  tOpenCurrentLoopRetrievals openCurrentLoopRetrievals_;
  tOvercurrentRetrievals overcurrentRetrievals_;
  // Built from the addresses of attributes in this object, its base class and the transfer. The
  // four attributes of the optional faults are listed whatever the model detects; getAttribute
  // does the withholding.
  tAttributeTable attributes_{
      {&transfer().aiBufferSize, &transfer().aiOverwriteMode, &overloadedChannelsExist, &overloadedChannels,
       &transfer().aiWaitMode, &openCurrentLoopChannelsExist, &openCurrentLoopChannels, &overcurrentChannelsExist,
       &overcurrentChannels, &transfer().aiWaitModeInterval},
      {&transfer().aiOnboardBufferSize, &heldDeviceOption}};
};

}  // namespace nKVSIGX100
