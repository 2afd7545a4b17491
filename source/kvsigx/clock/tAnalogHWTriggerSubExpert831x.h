#pragma once

#include "kvsigr/settings/tAnalogHWTrigger831xSettings.h"
#include "kvsigx/clock/tAnalogHWTriggerSubExpert.h"

namespace nKVSIGX100 {

// The comparator of an 831x, 834x or 830x device. Its codes span more than the input range, by a factor of the model.
class tAnalogHWTriggerSubExpert831x final : public tAnalogHWTriggerSubExpert<nKVSIGR100::tAnalogHWTrigger831xSettings> {
 public:
  tAnalogHWTriggerSubExpert831x(const tDeviceContext& context, tStatus2& status);

  void configureTrigger(uint32_t sourceChannel, tComparatorMode mode, double firstLevel, double secondLevel,
                        const tTriggerSourceRange& range, bool enable, tStatus2& status) override;
};

}  // namespace nKVSIGX100
