#pragma once

#include "kvsigr/settings/tAnalogHWTrigger8322Settings.h"
#include "kvsigx/clock/tAnalogHWTriggerSubExpert.h"

namespace nKVSIGX100 {

// The comparator of an 832x board, whose primitive always runs in kernel mode.
class tAnalogHWTriggerSubExpert8322 final : public tAnalogHWTriggerSubExpert<nKVSIGR100::tAnalogHWTrigger8322Settings> {
 public:
  tAnalogHWTriggerSubExpert8322(const tDeviceContext& context, tStatus2& status);

  void configureTrigger(uint32_t sourceChannel, tComparatorMode mode, double firstLevel, double secondLevel,
                        const tTriggerSourceRange& range, bool enable, tStatus2& status) override;
};

}  // namespace nKVSIGX100
