#pragma once

#include "kvsigr/settings/tAOChannelConfig831xSettings.h"
#include "kvsigx/channel/tAOChannelExpert831x.h"

namespace nKVSIGX100 {

using tAOChannels = std::span<const tOwned<tAOChannelExpert831x>>;

// Writes the six vectors and the option flag anew; an output outside the task is not driven. An output cannot hold its
// last value on an external timebase: kStatusAOModeNotSupported.
void fillOutputStage831x(tAOChannels channels, const tDeviceCaps& caps, bool externalTimebase,
                         nKVSIGR100::tAOChannelConfig831xSettings& record, tStatus2& status);

}  // namespace nKVSIGX100
