#include "kvsigcaps/tFrontEndCaps.h"

#include <cmath>

#include "kvsigcaps/tTolerantDouble.h"

namespace nKVSIGR100 {
namespace {

struct tGain {
  uint32_t code;
  int32_t decibels;
};

constexpr tGain kGains[] = {
    {kGainCode30dB, 30},       {kGainCode23dB, 23},       {kGainCode20dB, 20},
    {kGainCode17dB, 17},       {kGainCode10dB, 10},       {kGainCode0dB, 0},
    {kGainCodeMinus10dB, -10}, {kGainCodeMinus20dB, -20}, {kGainCodeMinus40dB, -40},
};

// The comparison also fails for the NaN pair that ends an input table.
bool isUsable(const tFrontEndCaps& frontEnd, uint32_t index) {
  return frontEnd.codes->valid[index] && frontEnd.range[index].maximum > frontEnd.range[index].minimum;
}

}  // namespace

tInterval tFrontEndCaps::getWidestFrontEndRange() const {
  for (uint32_t index = kFrontEndRangeCount; index-- > 0;) {
    if (isUsable(*this, index)) return range[index];
  }
  return range.back();
}

tInterval tFrontEndCaps::findFrontEndRange(const tInterval& requested, uint32_t& gainCode,
                                           tStatusAdapter status) const {
  tInterval choice = getWidestFrontEndRange();
  for (uint32_t index = 0; index < kFrontEndRangeCount; ++index) {
    if (isUsable(*this, index) && isRangeWithinTolerance(range[index], requested, kFrontEndTolerance, status) &&
        isRangeWithinTolerance(choice, range[index], kFrontEndTolerance, status)) {
      choice = range[index];
      gainCode = codes->gainCode[index];
    }
  }
  return choice;
}

uint32_t tFrontEndCaps::decibelsToGainCode(double decibels, tStatusAdapter status) {
  if (status.isFatal()) return kGainCode0dB;
  // Stays a double, so that a NaN or a huge gain matches nothing instead of overflowing an integer.
  const double rounded = std::trunc(decibels >= 0.0 ? decibels + 0.5 : decibels - 0.5);
  for (const tGain& gain : kGains) {
    if (gain.decibels == rounded) return gain.code;
  }
  raise(status, kStatusUnknownGainCode);
  return kGainCode0dB;
}

int32_t tFrontEndCaps::gainCodeToDecibels(uint32_t gainCode, tStatusAdapter status) {
  if (status.isFatal()) return 0;
  for (const tGain& gain : kGains) {
    if (gain.code == gainCode) return gain.decibels;
  }
  raise(status, kStatusUnknownGainCode);
  return 0;
}

bool isRangeWithinTolerance(const tInterval& outer, const tInterval& inner, double tolerance, tStatusAdapter status) {
  if (status.isFatal()) return false;
  return tTolerantDouble{inner.minimum, tolerance} >= outer.minimum &&
         tTolerantDouble{inner.maximum, tolerance} <= outer.maximum;
}

}  // namespace nKVSIGR100
