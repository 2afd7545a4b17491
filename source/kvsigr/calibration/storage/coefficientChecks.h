#pragma once

#include <optional>

#include "kvacqfu/values/tValue.h"
#include "kvsigcaps/tCalibrationDescriptor.h"

// What every storage checks before it lets an offset or gain word into an image.
namespace nKVSIGR100 {

// The decimal number behind the first two characters, as in "ai12"; none when no digit stands there.
std::optional<uint32_t> parseChannelNumber(std::u16string_view channelName);

// The code of the range with exactly these ends; kStatusInvalidInternalArgument when the front end has none.
uint32_t findGainCode(const tFrontEndCaps& frontEnd, const tInterval& range, tStatus2& status);

// The limits of one range of one channel. A word that reaches a limit is refused, with the channel as report item,
// which has the same tag for an output as for an input.
struct tCoefficientLimits {
  tCalibrationLimit limit;
  uint32_t nominalGainWord = kNominalGainWord;
  double fullScale = 0.0;  // The volts that the highest converter code stands for.
  uint32_t channel = 0;
  bool isOutput = false;

  // The bits to store for a measured value, an i32 offset or a u32 gain. An output's gain is stored as its reciprocal,
  // and it is that word which must keep the limit.
  uint32_t takeWord(uint32_t coefficient, const nKVVALL100::iValue& value, tStatus2& status) const;
};

}  // namespace nKVSIGR100
