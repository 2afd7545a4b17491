#include "kvsigr/eeprom/maps/tLayoutCalMap.h"

#include <algorithm>

namespace nKVSIGR100 {
namespace {

struct tDirectionProperties {
  tLayoutProperty gainWords;
  tLayoutProperty offsetWords;
  tLayoutProperty channelStride;
};

constexpr tDirectionProperties kInput{kLayoutAIGainWordsOffset, kLayoutAIOffsetWordsOffset, kLayoutAIChannelStride};
constexpr tDirectionProperties kOutput{kLayoutAOGainWordsOffset, kLayoutAOOffsetWordsOffset, kLayoutAOChannelStride};

}  // namespace

void tLayoutCalMap::setLayoutDescriptor(const tDeviceCaps* caps, tStatus2& status) {
  if (status.isFatal()) return;
  hasRecord_ = caps != nullptr;
  if (caps) layout_ = getEEPROMLayout(*caps);
}

uint32_t tLayoutCalMap::selectArea(uint32_t area) {
  externalArea_ = area == kAreaExternalCalibration;
  return areaBase();
}

uint32_t tLayoutCalMap::findWord(const tGainCodeSlots& slots, uint32_t direction, uint32_t coefficient,
                                 uint32_t channel, uint32_t gainCode, tStatus2& status) const {
  const bool isInput = direction == kCoefficientDirectionAI;
  const auto codes = isInput ? slots.input : slots.output;
  const auto slot = std::ranges::find(codes, gainCode, &tGainCodeSlot::gainCode);
  const bool exists = (isInput || direction == kCoefficientDirectionAO) && slot != codes.end() &&
                      (coefficient == kCoefficientGain || coefficient == kCoefficientOffset);
  if (!require(exists, kStatusInvalidInternalArgument, status)) return 0;

  const tDirectionProperties& words = isInput ? kInput : kOutput;
  return inArea(coefficient == kCoefficientGain ? words.gainWords : words.offsetWords) +
         property(words.channelStride) * channel + slot->offset;
}

}  // namespace nKVSIGR100
