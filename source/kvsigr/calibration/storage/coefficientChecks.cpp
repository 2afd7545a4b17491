#include "kvsigr/calibration/storage/coefficientChecks.h"

#include <cmath>
#include <limits>

#include "kvsigr/eeprom/maps/iEEPROMCalMap.h"
#include "kvsigr/support/numericConversions.h"
#include "kvsigr/support/statusDescriptions.h"

namespace nKVSIGR100 {
namespace {

constexpr size_t kChannelPrefixLength = 2;
constexpr double kHighestConverterCode = 8388607.0;

void checkWord(bool isInside, int32_t code, uint32_t channel, tStatus2& status, const tRaiseSite& site = {}) {
  if (isInside || status.isFatal()) return;
  raise(status, code, tGenericStatusDescription().addU32Item(kTagChannelNumber, channel), site);
}

uint32_t takeOffsetWord(const tCoefficientLimits& limits, int32_t word, tStatus2& status) {
  // The product is taken in single precision, which decides the last code.
  const auto codesPerVolt = static_cast<float>(kHighestConverterCode / limits.fullScale);
  const double bound = std::trunc(codesPerVolt * limits.limit.offsetLimit);
  checkWord(-bound < word && word < bound, limits.isOutput ? kStatusAOOffsetOutOfLimits : kStatusOffsetOutOfLimits,
            limits.channel, status);
  return static_cast<uint32_t>(word);
}

uint32_t takeGainWord(const tCoefficientLimits& limits, uint32_t measured, tStatus2& status) {
  const double nominal = limits.nominalGainWord;
  const uint32_t word = limits.isOutput ? convertF64ToU32(1.0 / (measured / nominal) * nominal, status) : measured;
  const double percent = std::abs((1.0 - word / nominal) * 100.0);
  checkWord(percent < limits.limit.gainTolerance,
            limits.isOutput ? kStatusAOGainOutOfLimits : kStatusGainOutOfTolerance, limits.channel, status);
  return word;
}

}  // namespace

std::optional<uint32_t> parseChannelNumber(std::u16string_view channelName) {
  constexpr uint64_t kLargest = std::numeric_limits<uint32_t>::max();
  channelName.remove_prefix(std::min(kChannelPrefixLength, channelName.size()));
  std::optional<uint32_t> number;
  for (const char16_t unit : channelName) {
    if (unit < u'0' || unit > u'9') break;
    // Saturates, so that a huge number cannot wrap around to a channel that exists.
    number = static_cast<uint32_t>(std::min(uint64_t{number.value_or(0)} * 10 + (unit - u'0'), kLargest));
  }
  return number;
}

uint32_t findGainCode(const tFrontEndCaps& frontEnd, const tInterval& range, tStatus2& status) {
  const auto found = std::ranges::find(frontEnd.range, range);
  const uint32_t code =
      found == frontEnd.range.end() ? kGainCodeEndOfList : frontEnd.codes->gainCode[found - frontEnd.range.begin()];
  require(code != kGainCodeEndOfList, kStatusInvalidInternalArgument, status);
  return code;
}

uint32_t tCoefficientLimits::takeWord(uint32_t coefficient, const nKVVALL100::iValue& value, tStatus2& status) const {
  if (status.isFatal()) return 0;
  return coefficient == kCoefficientGain ? takeGainWord(*this, nKVVALL100::valueAs<uint32_t>(value, status), status)
                                         : takeOffsetWord(*this, nKVVALL100::valueAs<int32_t>(value, status), status);
}

}  // namespace nKVSIGR100
