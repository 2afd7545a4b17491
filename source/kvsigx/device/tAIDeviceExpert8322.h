/*
 * Narrows the common input expert to a family with overload detection alone, adding just its two
 * records and the order of its steps. The public interface is that of the base class.
 */
#pragma once

#include "kvsigr/settings/tAIChannelConfig8322Settings.h"
#include "kvsigr/settings/tOverload8322Settings.h"
#include "kvsigx/device/tAIDeviceExpert.h"

namespace nKVSIGX100 {

// An input task on the 832x family, whose primitives always run in kernel mode.
class tAIDeviceExpert8322 final : public tAIDeviceExpert {
  KV_CLASS(nKVSIGX100::tAIDeviceExpert8322, iDeviceExpert, iTerminalProviderExpert, iControlProviderExpert);

 private:
  void initializeDevice(tStatus2& status) override;
  void verifyDevice(tStatus2& status) override;

  const tAttributeTable& attributes() const override { return attributes_; }
  const tSettingsRegistration& getChannelConfigSettings() const override { return channelConfigSettings_; }
  // The fault queries are answered by the primitive that initializeDevice binds under the
  // readPropertyRetriever name, so the overload record is the one to hand out.
  const tSettingsRegistration& getFaultSettings() const override { return overloadSettings_; }

  void restoreRequestedExcitation(tStatus2& status);
  // Takes only the threshold from the channel outcome, as this record is given no trigger delay,
  // rate band or packed format here.
  void buildChannelSettings(uint32_t transferThreshold, tStatus2& status);

  tSettingsManager<nKVSIGR100::tAIChannelConfig8322Settings> channelConfigSettings_;
  tSettingsManager<nKVSIGR100::tOverload8322Settings> overloadSettings_;
  tAttributeTable attributes_{{&transfer().aiBufferSize, &transfer().aiOverwriteMode, &overloadedChannelsExist,
                               &overloadedChannels, &transfer().aiWaitMode, &transfer().aiWaitModeInterval},
                              {&transfer().aiOnboardBufferSize, &heldDeviceOption}};
};

}  // namespace nKVSIGX100
