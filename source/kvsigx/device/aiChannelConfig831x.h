#pragma once

#include "kvsigr/settings/tAIChannelConfig831xSettings.h"
#include "kvsigx/device/aiChannelRules.h"

namespace nKVSIGX100 {

// The PXI-8315 switches its channels in pairs, 0 with 1 and 2 with 3. kStatusChannelAttributeRejected when two of a
// pair differ in terminal configuration, coupling or internal channel. Other models pass.
void checkChannelPairs831x(tAIChannels channels, const tDeviceCaps& caps, tStatus2& status);

// Writes the seven vectors, the internal source and the switches anew. Channels outside the task get the values that
// the model starts with.
void fillFrontEnd831x(tAIChannels channels, const tDeviceCaps& caps, nKVSIGR100::tAIChannelConfig831xSettings& record,
                      tStatus2& status);

// Which set of calibration coefficients serves a sample rate.
nKVSIGR100::tCalibrationRateBand getCalibrationRateBand(const tDeviceCaps& caps, double rate);

}  // namespace nKVSIGX100
