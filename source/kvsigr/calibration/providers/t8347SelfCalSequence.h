#pragma once

#include <span>
#include <string_view>

#include "kvacqfu/attributeValues.h"
#include "kvsigcaps/tDeviceCaps.h"
#include "kvsigr/calibration/providers/channelGroups.h"

namespace nKVSIGR100 {

// The rates at which the two banks of constants are measured, in S/s.
inline constexpr double kLowRate8347 = 102400.0;
inline constexpr double kHighRate8347 = 204800.0;

// One stage of a self-calibration: a group of eight channels, with one coupling at one rate.
struct tSelfCalEntry {
  int32_t coupling;
  double sampleRate;            // S/s
  std::u16string_view channel;  // the first of the group
};

// The stages in which a board of the 8347 group calibrates itself, in their order. The entries are constant.
class t8347SelfCalSequence : public std::span<const tSelfCalEntry> {
 public:
  // The model must have analog inputs.
  explicit t8347SelfCalSequence(const tDeviceCaps& caps)
      : span(caps.aiCaps->channels->channelCount > kChannelsPerGroup ? span(kTwoGroups) : span(kOneGroup)) {}

 private:
  static constexpr tSelfCalEntry kOneGroup[] = {
      {kCouplingDC, kLowRate8347, u"ai0"},
      {kCouplingDC, kHighRate8347, u"ai0"},
      {kCouplingAC, kLowRate8347, u"ai0"},
      {kCouplingAC, kHighRate8347, u"ai0"},
  };
  static constexpr tSelfCalEntry kTwoGroups[] = {
      {kCouplingDC, kLowRate8347, u"ai0"},  {kCouplingDC, kLowRate8347, u"ai8"},  {kCouplingDC, kHighRate8347, u"ai0"},
      {kCouplingDC, kHighRate8347, u"ai8"}, {kCouplingAC, kLowRate8347, u"ai0"},  {kCouplingAC, kLowRate8347, u"ai8"},
      {kCouplingAC, kHighRate8347, u"ai0"}, {kCouplingAC, kHighRate8347, u"ai8"},
  };
};

}  // namespace nKVSIGR100
