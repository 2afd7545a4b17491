#include "kvsigr/eeprom/maps/tSIGLumaboxEEPROMCalMap.h"

#include "kvsigcaps/tFrontEndCaps.h"

namespace nKVSIGR100 {
namespace {

constexpr tGainCodeSlot kInputSlots[] = {{kGainCode0dB, 0}, {kGainCodeMinus20dB, 0}};
constexpr tGainCodeSlot kOutputSlots[] = {{kGainCode0dB, 0}};

constexpr uint32_t kDCOffsetWordsAddress = 180;
constexpr uint32_t kDCOffsetStride = 4;

}  // namespace

uint32_t tSIGLumaboxEEPROMCalMap::getCoefficientAddress(uint32_t direction, uint32_t coefficient, uint32_t channel,
                                                        uint32_t gainCode, uint32_t mode, tStatus2& status) const {
  const uint32_t word = findWord({kInputSlots, kOutputSlots}, direction, coefficient, channel, gainCode, status);
  const bool isDCOffset =
      direction == kCoefficientDirectionAI && coefficient == kCoefficientOffset && mode != kCoefficientModeAC;
  return isDCOffset && status.isNotFatal() ? kDCOffsetWordsAddress + kDCOffsetStride * channel : word;
}

}  // namespace nKVSIGR100
