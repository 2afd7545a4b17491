#pragma once

#include "kvsigr/settings/settingsRecord.h"
#include "kvsigx/support/attributeErrors.h"

// What the channel configuration records of input and output are built with.
namespace nKVSIGX100 {

struct tChannelVectorReset {
  nKVSIGR100::tChannelVector& vector;
  int32_t value;
};

// Gives each vector its value for all channels of the model. They may be indexed only when that has succeeded.
inline void resetChannelVectors(uint32_t channelCount, std::initializer_list<tChannelVectorReset> resets,
                                tStatus2& status) {
  for (const auto& [vector, value] : resets) {
    vector = nKVSIGR100::tChannelVector(channelCount, value);
    checkAllocation(vector, status);
  }
}

inline bool isSwitchedOn(const tAttribute<uint32_t>& flag) { return !flag.isDefault() && flag.desiredValue == 1; }

// kStatusUnexpectedInternalValue for a configuration that is neither that nor differential.
inline bool isPseudoDifferential(tAttribute<int32_t>& terminalConfiguration, tStatus2& status) {
  const int32_t value = terminalConfiguration.getValue(status);
  require(value == kTerminalConfigurationDifferential || value == kTerminalConfigurationPseudoDifferential,
          kStatusUnexpectedInternalValue, status);
  return value == kTerminalConfigurationPseudoDifferential;
}

}  // namespace nKVSIGX100
