#include "kvsigr/eeprom/maps/tEEPROMCalMap831x.h"

#include "kvsigcaps/tFrontEndCaps.h"

namespace nKVSIGR100 {
namespace {

// 17 dB shares its word with 10 dB, and 23 dB with 20 dB.
constexpr tGainCodeSlot kInputSlots[] = {
    {kGainCodeMinus20dB, 0}, {kGainCodeMinus10dB, 4}, {kGainCode0dB, 8},   {kGainCode10dB, 12},
    {kGainCode17dB, 12},     {kGainCode20dB, 16},     {kGainCode23dB, 16}, {kGainCode30dB, 20},
};
constexpr tGainCodeSlot kOutputSlots[] = {{kGainCodeMinus40dB, 0}, {kGainCodeMinus20dB, 4}, {kGainCode0dB, 8}};

}  // namespace

uint32_t tEEPROMCalMap831x::getCoefficientAddress(uint32_t direction, uint32_t coefficient, uint32_t channel,
                                                  uint32_t gainCode, uint32_t /*mode*/, tStatus2& status) const {
  if (!requireRecord(status)) return 0;
  return findWord({kInputSlots, kOutputSlots}, direction, coefficient, channel, gainCode, status);
}

}  // namespace nKVSIGR100
