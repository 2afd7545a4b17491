/*
 * Converts between volts and prefixed units, compares values with ranges, and picks front-end
 * ranges by gain or by request. The functions keep no state and report through the status. Both
 * gain functions work through gain codes, which connect a range with its decibels.
 */
#include "kvsigx/channel/voltageRanges.h"

namespace nKVSIGX100 {
namespace {

// A unit's size in volts, as a quotient: a power of ten below 1 would not be exact.
struct tUnitSize {
  int32_t unit;
  double numerator = 1.0;
  double denominator = 1.0;
};

constexpr tUnitSize kUnitSizes[] = {
    {.unit = kVoltageUnitsPicovolts, .denominator = 1e12},
    {.unit = kVoltageUnitsNanovolts, .denominator = 1e9},
    {.unit = kVoltageUnitsMicrovolts, .denominator = 1e6},
    {.unit = kVoltageUnitsMillivolts, .denominator = 1e3},
    {.unit = kVoltageUnitsVolts},
    {.unit = kVoltageUnitsKilovolts, .numerator = 1e3},
};

tUnitSize sizeOfUnit(int32_t unit, tStatus2& status) {
  for (const tUnitSize& size : kUnitSizes) {
    if (size.unit == unit) return size;
  }
  raise(status, kStatusUnexpectedSelector);
  return {.unit = unit};
}

}  // namespace

double convertFromUnitPrefix(double value, int32_t unit, tStatus2& status) {
  const tUnitSize size = sizeOfUnit(unit, status);
  // 250 mV gives 250 * 1 / 1000 = 0.25 V.
  return value * size.numerator / size.denominator;
}

double convertToUnitPrefix(double volts, int32_t unit, tStatus2& status) {
  const tUnitSize size = sizeOfUnit(unit, status);
  // The inverse quotient: 0.25 V gives 0.25 * 1000 / 1 = 250 mV.
  return volts * size.denominator / size.numerator;
}

bool isWithinRange(double value, const tInterval& range) {
  const tTolerantDouble tolerant{value, nKVSIGR100::kFrontEndTolerance};
  return tolerant >= range.minimum && tolerant <= range.maximum;
}

double confineToRange(double value, const tInterval& range, bool coerce, tStatus2& status) {
  // A value just past an end but inside the tolerance is returned unchanged, not clamped.
  if (isWithinRange(value, range)) return value;
  // A NaN fails both tests and so becomes the maximum.
  if (coerce) return value < range.minimum ? range.minimum : range.maximum;
  raise(status, kStatusValueOutOfRange);
  return value;
}

tInterval findRangeOfGain(const tFrontEndCaps& frontEnd, double decibels, tStatus2& status) {
  const uint32_t gainCode = tFrontEndCaps::decibelsToGainCode(decibels, status);
  for (uint32_t index = 0; index < nKVSIGR100::kFrontEndRangeCount; ++index) {
    // Codes and ranges are parallel tables, so one index must mean the same range in both.
    if (frontEnd.codes->gainCode[index] == gainCode) return frontEnd.range[index];
  }
  return kUnknownRange;
}

tRangeChoice chooseRange(const tFrontEndCaps& frontEnd, const tInterval& request, tStatus2& status) {
  // The search leaves the code alone when no range holds the request, so the code starts as the widest range's.
  uint32_t gainCode = nKVSIGR100::kGainCode0dB;
  // Called only for the code; the returned range is not needed.
  frontEnd.findFrontEndRange(frontEnd.getWidestFrontEndRange(), gainCode, status);
  const tInterval range = frontEnd.findFrontEndRange(request, gainCode, status);
  return {range, static_cast<double>(tFrontEndCaps::gainCodeToDecibels(gainCode, status))};
}

}  // namespace nKVSIGX100
