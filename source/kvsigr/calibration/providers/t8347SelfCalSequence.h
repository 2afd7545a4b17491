#pragma once

#include <span>
#include <string_view>

#include "kvacqfu/attributeValues.h"
#include "kvsigcaps/tDeviceCaps.h"
#include "kvsigr/calibration/providers/channelGroups.h"

namespace nKVSIGR100 {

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
      {kCouplingDC, 102400.0, u"ai0"},
      {kCouplingDC, 204800.0, u"ai0"},
      {kCouplingAC, 102400.0, u"ai0"},
      {kCouplingAC, 204800.0, u"ai0"},
  };
  static constexpr tSelfCalEntry kTwoGroups[] = {
      {kCouplingDC, 102400.0, u"ai0"}, {kCouplingDC, 102400.0, u"ai8"}, {kCouplingDC, 204800.0, u"ai0"},
      {kCouplingDC, 204800.0, u"ai8"}, {kCouplingAC, 102400.0, u"ai0"}, {kCouplingAC, 102400.0, u"ai8"},
      {kCouplingAC, 204800.0, u"ai0"}, {kCouplingAC, 204800.0, u"ai8"},
  };
};

}  // namespace nKVSIGR100
