#pragma once

#include "kvsigr/settings/tAIChannelConfig8322Settings.h"
#include "kvsigx/device/aiChannelRules.h"

namespace nKVSIGX100 {

// Writes the four vectors and the internal source anew. Channels outside the task get the values that the model starts
// with. The current that a channel gets, the model's one or none, becomes the actual value of its excitation.
void fillFrontEnd8322(tAIChannels channels, const tDeviceCaps& caps, nKVSIGR100::tAIChannelConfig8322Settings& record,
                      tStatus2& status);

}  // namespace nKVSIGX100
