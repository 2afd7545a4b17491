#pragma once

#include "kvsigr/runtime/tAIRuntimeManager.h"
#include "kvsigr/settings/settingsValues.h"
#include "kvsigr/settings/tADCConfig831xSettings.h"
#include "kvsigr/settings/tAIAOTimingArbitrator831xSettings.h"
#include "kvsigr/settings/tAIChannelConfig831xSettings.h"
#include "kvsigr/settings/tAIDivider831xSettings.h"
#include "kvsigr/settings/tAnalogHWTrigger831xSettings.h"
#include "kvsigr/settings/tDDS831xSettings.h"
#include "kvsigr/settings/tSyncPulseSettings.h"

namespace nKVSIGR100 {

// The calibration's measurements on an 831x board.
class tAIRuntimeManager831x : public tAIRuntimeManager {
 public:
  tAIRuntimeManager831x(std::string_view hostName, const tGUID& device, const tDeviceCaps* caps, tStartMode startMode,
                        tStatus2& status);

  // `source`, a tInternalSource, counts only in kInputModeInternal.
  void configureMeasurement(uint32_t channel, double sampleRate, uint32_t sampleCount, tInputMode mode,
                            uint32_t gainCode, int32_t source, tStatus2& status);

 private:
  tConverterIDs prepareConverters(tStatus2& status) override;
  void addConverters(tStatus2& status) override;
  void retuneTiming(double sampleRate, tStatus2& status) override;
  void prepareArbitrator();

  tADCConfig831xSettings adc_;
  tAIChannelConfig831xSettings channels_;
  tDDS831xSettings dds_;
  tAIAOTimingArbitrator831xSettings arbitrator_;
  tAIDivider831xSettings divider_;
  tAnalogHWTrigger831xSettings trigger_;
  tSyncPulseSettings syncPulse_;
};

}  // namespace nKVSIGR100
