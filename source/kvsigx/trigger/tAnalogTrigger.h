#pragma once

#include "kvsigx/support/tExpertRoute.h"

namespace nKVSIGX100 {

// What tells the analog start trigger from the analog reference trigger.
struct tAnalogTriggerRole {
  tAttributeID edgeSource;
  tAttributeID slope;
  tAttributeID level;
  tAttributeID hysteresis;
  tAttributeID windowSource;
  tAttributeID condition;
  tAttributeID top;
  tAttributeID bottom;
  // What an error of the comparator's route names.
  tAttributeID digitalSource;
  std::string_view destination;
  // The order in which an empty window is reported.
  bool reportsTopFirst = false;
};

// The attributes and routes of the start or the reference trigger, as far as it is analog. Levels are in the units of
// the source channel's scale.
struct tAnalogTrigger {
  using tSource = tAttributeObservable<tCaseInsensitiveBasicString>;
  using tLevel = tAttributeObservable<double>;

  // Both arguments must outlive the trigger.
  tAnalogTrigger(const tAnalogTriggerRole& triggerRole, tAttribute<int32_t>& triggerType)
      : role(triggerRole), type(triggerType) {}

  bool isWindow(tStatus2& status) { return type.getValue(status) == kTriggerTypeAnalogWindow; }
  tSource& getActiveSource(tStatus2& status) { return isWindow(status) ? windowSource : edgeSource; }

  const tAnalogTriggerRole& role;
  tAttribute<int32_t>& type;

  tSource edgeSource{role.edgeSource};
  tAttributeEnum<nKVACQA100::tSlope> slope{role.slope};
  tLevel level{role.level};
  tLevel hysteresis{role.hysteresis};

  tSource windowSource{role.windowSource};
  tAttributeEnum<nKVACQA100::tWindowTriggerCondition1> condition{role.condition};
  tLevel top{role.top};
  tLevel bottom{role.bottom};

  tExpertRoute triggerRoute;     // to the engine
  tExpertRoute comparatorRoute;  // from the comparator to the trigger input
};

}  // namespace nKVSIGX100
