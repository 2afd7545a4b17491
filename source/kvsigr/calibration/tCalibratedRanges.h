#pragma once

#include "kvsigcaps/tFrontEndCaps.h"

namespace nKVSIGR100 {

// Volts. An input table is in the order of its gain codes and an output table in the reverse order, so either table's
// list of codes also leads from a code back to its slot.
constexpr tInterval getRangeOfGainCode(const tFrontEndCaps& frontEnd, uint32_t gainCode) {
  return frontEnd.range[frontEnd.codes->gainCode[gainCode]];
}

struct tCalibratedRange {
  uint32_t gainCode = 0;
  tInterval volts{};
};

// The selectable ranges of a front end, by ascending gain code.
class tCalibratedRanges {
 public:
  explicit tCalibratedRanges(const tFrontEndCaps& frontEnd) {
    for (uint32_t code = 0; code < kGainCodeEndOfList; ++code) {
      if (frontEnd.codes->validByGainCode[code]) ranges_[count_++] = {code, getRangeOfGainCode(frontEnd, code)};
    }
  }

  const tCalibratedRange* begin() const { return ranges_.data(); }
  const tCalibratedRange* end() const { return begin() + count_; }

 private:
  std::array<tCalibratedRange, kFrontEndRangeCount> ranges_{};
  size_t count_ = 0;
};

}  // namespace nKVSIGR100
