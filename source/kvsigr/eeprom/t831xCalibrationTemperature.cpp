#include "kvsigr/eeprom/t831xCalibrationTemperature.h"

#include <cmath>

#include "kvsigr/runtime/tFPGAUpdator831xRuntimeManager.h"

namespace nKVSIGR100 {
namespace {

constexpr float kMinimumDegrees = -20.0F;
constexpr float kMaximumDegrees = 125.0F;
constexpr double kUnitsPerDegree = 10000.0;
constexpr uint32_t kDigitCount = 7;
constexpr double kDigitsModulus = 1e7;
constexpr uint32_t kBitsPerDigit = 4;
constexpr uint32_t kDigitMask = 0xF;
constexpr uint32_t kSignBit = 1U << 28;

}  // namespace

double t831xCalibrationTemperature::readTemperature(tStatus2& status) {
  if (lent_) return lent_->readBoardTemperature(status);
  if (!checkAllocation(hostName_, status)) return 0.0;

  tFPGAUpdator831xRuntimeManager manager(hostName_, device_, status);
  const tOpenRuntime updator(manager, status);
  return updator->readBoardTemperature(status);
}

uint32_t t831xCalibrationTemperature::encodeTemperatureBCD(double degrees, tStatus2& status) {
  const auto single = static_cast<float>(degrees);
  require(single >= kMinimumDegrees && single <= kMaximumDegrees, kStatusTemperatureOutOfRange, status);
  if (!std::isfinite(single)) return 0;

  auto units = static_cast<uint32_t>(std::fmod(std::abs(single) * kUnitsPerDegree + 0.5, kDigitsModulus));
  uint32_t word = single < 0 ? kSignBit : 0;
  for (uint32_t digit = 0; digit < kDigitCount; ++digit, units /= 10) word |= (units % 10) << (kBitsPerDigit * digit);
  return word;
}

float t831xCalibrationTemperature::decodeTemperatureBCD(uint32_t word) {
  uint32_t units = 0;
  for (uint32_t digit = kDigitCount; digit-- > 0;) units = 10 * units + (word >> (kBitsPerDigit * digit) & kDigitMask);
  const auto magnitude = static_cast<float>(units / kUnitsPerDegree);
  return word & kSignBit ? -magnitude : magnitude;
}

}  // namespace nKVSIGR100
