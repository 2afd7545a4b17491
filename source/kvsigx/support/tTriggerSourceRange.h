#pragma once

#include <limits>

#include "kvacqfu/attributeValues.h"
#include "kvacqfu/experts/iChannelExpert.h"
#include "kvoslu/tMap.h"

namespace nKVSIGX100 {

class tAIChannelExpert;

// The input range of the channel that the active analog trigger watches. That channel's expert fills it; without such a
// channel it stays as constructed.
struct tTriggerSourceRange {
  double minimum = std::numeric_limits<double>::quiet_NaN();  // volts
  double maximum = std::numeric_limits<double>::quiet_NaN();
  nKVEXL200::iChannelExpertScaler* scaler = nullptr;  // the step outside the channel's expert, when there is one
  tAIChannelExpert* channelExpert = nullptr;
};

// The channels of one device in a task: the physical index by the channel's name in the task.
using tChannelIndexMap = tMap<tCaseInsensitiveBasicString, uint32_t>;

constexpr bool isAnalogTriggerType(int32_t type) {
  return type == kTriggerTypeAnalogEdge || type == kTriggerTypeAnalogWindow;
}

}  // namespace nKVSIGX100
