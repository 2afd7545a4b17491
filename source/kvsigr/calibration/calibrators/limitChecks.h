#pragma once

#include "kvcore.h"
#include "kvsigcaps/tCalibrationDescriptor.h"

// How far the board calibrators let a channel be from nominal. A value that reaches its limit is refused, as is NaN,
// with the channel as report item. Each check answers like require.
namespace nKVSIGR100 {

bool checkAIOffset(float volts, const tCalibrationLimit& limit, uint32_t channel, tStatus2& status);
// The word and the two ends of the window around `centre` are compared without their fractions.
bool checkAIGainWord(double word, uint32_t centre, const tCalibrationLimit& limit, uint32_t channel, tStatus2& status);

bool checkAOOffset(double volts, const tCalibrationLimit& limit, uint32_t channel, tStatus2& status);
// The gain is 1 for a perfect output.
bool checkAOGain(double gain, const tCalibrationLimit& limit, uint32_t channel, tStatus2& status);

// Rounds halves away from zero. A negative value, which must fit like any other, gives its two's complement.
uint32_t roundToWord(double value);

}  // namespace nKVSIGR100
