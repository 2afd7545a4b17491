#include "kvsigr/eeprom/maps/tEEPROMCalMap8347.h"

#include "kvsigcaps/tFrontEndCaps.h"

namespace nKVSIGR100 {
namespace {

constexpr tGainCodeSlot kInputSlots[] = {{kGainCode0dB, 0}, {kGainCode10dB, 3}, {kGainCode20dB, 6}, {kGainCode30dB, 9}};

}  // namespace

void tEEPROMCalMap8347::selectCoefficientBank(uint32_t bank, tStatus2& status) {
  const bool known = bank == kCoefficientBankLowRates || bank == kCoefficientBankHighRates;
  if (require(known, kStatusInvalidInternalArgument, status)) highRateBank_ = bank == kCoefficientBankHighRates;
}

uint32_t tEEPROMCalMap8347::getCoefficientAddress(uint32_t direction, uint32_t coefficient, uint32_t channel,
                                                  uint32_t gainCode, uint32_t mode, tStatus2& status) const {
  if (!requireRecord(status)) return 0;
  const uint32_t word = findWord({kInputSlots, {}}, direction, coefficient, channel, gainCode, status);
  if (status.isFatal()) return 0;

  const uint32_t header =
      property(isExternalAreaSelected() ? kLayoutExternalAreaHeaderLength : kLayoutSelfAreaHeaderLength);
  const uint32_t block = property(mode == kCoefficientModeAC ? kLayoutACBlockOffset : kLayoutDCBlockOffset);
  const uint32_t bank = highRateBank_ ? property(kLayoutHighRateBankOffset) : 0;
  return header + block + bank + word;
}

uint32_t tEEPROMCalMap8347::getReferenceAddressForRate(uint32_t mode, double sampleRate, int32_t flag) const {
  return property(kLayoutExternalAreaBase) + property(kLayoutReferenceOffset) +
         property(mode == kCoefficientModeAC ? kLayoutACReferenceStep : kLayoutDCReferenceStep) +
         (sampleRate > kHighestLowBankRate ? property(kLayoutHighRateReferenceStep) : 0) +
         (flag != 0 ? property(kLayoutSecondGroupReferenceStep) : 0);
}

}  // namespace nKVSIGR100
