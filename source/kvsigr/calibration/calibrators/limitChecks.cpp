#include "kvsigr/calibration/calibrators/limitChecks.h"

#include <cmath>

#include "kvsigr/calibration/requireOfChannel.h"

namespace nKVSIGR100 {
namespace {

double relativeTolerance(const tCalibrationLimit& limit) { return limit.gainTolerance / 100.0; }

}  // namespace

bool checkAIOffset(float volts, const tCalibrationLimit& limit, uint32_t channel, tStatus2& status) {
  const bool isWithin = std::abs(volts) < limit.offsetLimit;
  return requireOfChannel(isWithin, kStatusOffsetOutOfLimits, kTagChannelNumber, channel, status);
}

bool checkAIGainWord(double word, uint32_t centre, const tCalibrationLimit& limit, uint32_t channel, tStatus2& status) {
  const double lower = std::trunc((1.0 - relativeTolerance(limit)) * centre);
  const double upper = std::trunc((relativeTolerance(limit) + 1.0) * centre);
  const bool isWithin = std::trunc(word) > lower && std::trunc(word) < upper;
  return requireOfChannel(isWithin, kStatusGainOutOfTolerance, kTagChannelNumber, channel, status);
}

bool checkAOOffset(double volts, const tCalibrationLimit& limit, uint32_t channel, tStatus2& status) {
  const bool isWithin = std::abs(volts) < limit.offsetLimit;
  return requireOfChannel(isWithin, kStatusAOOffsetOutOfLimits, kTagOutputChannelNumber, channel, status);
}

bool checkAOGain(double gain, const tCalibrationLimit& limit, uint32_t channel, tStatus2& status) {
  const bool isWithin = gain > 1.0 - relativeTolerance(limit) && gain < 1.0 + relativeTolerance(limit);
  return requireOfChannel(isWithin, kStatusAOGainOutOfLimits, kTagOutputChannelNumber, channel, status);
}

uint32_t roundToWord(double value) { return static_cast<uint32_t>(std::llround(value)); }

}  // namespace nKVSIGR100
