#pragma once

#include "kvsigr/runtime/tAIRuntimeManager.h"
#include "kvsigr/settings/settingsValues.h"
#include "kvsigr/settings/tADCConfig8322Settings.h"
#include "kvsigr/settings/tAIChannelConfig8322Settings.h"
#include "kvsigr/settings/tAnalogHWTrigger8322Settings.h"
#include "kvsigr/settings/tDDS8322Settings.h"

namespace nKVSIGR100 {

// The calibration's measurements on an 832x board.
class tAIRuntimeManager832x : public tAIRuntimeManager {
 public:
  tAIRuntimeManager832x(std::string_view hostName, const tGUID& device, const tDeviceCaps* caps, tStartMode startMode,
                        tStatus2& status);

  // `source`, a tInternalSource, counts only in kInputModeInternal.
  void configureMeasurement(uint32_t channel, double sampleRate, uint32_t sampleCount, tInputMode mode, int32_t source,
                            bool dcCoupling, tStatus2& status);

 private:
  tConverterIDs prepareConverters(tStatus2& status) override;
  void addConverters(tStatus2& status) override;
  void retuneTiming(double sampleRate, tStatus2& status) override;

  tADCConfig8322Settings adc_;
  tAIChannelConfig8322Settings channels_;
  tDDS8322Settings dds_;
  tAnalogHWTrigger8322Settings trigger_;
};

}  // namespace nKVSIGR100
