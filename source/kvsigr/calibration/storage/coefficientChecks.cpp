#include "kvsigr/calibration/storage/coefficientChecks.h"

#include <cmath>

#include "kvsigr/calibration/requestChecks.h"
#include "kvsigr/calibration/requireOfChannel.h"
#include "kvsigr/eeprom/maps/iEEPROMCalMap.h"
#include "kvsigr/support/numericConversions.h"

namespace nKVSIGR100 {
namespace {

constexpr size_t kChannelPrefixLength = 2;
constexpr double kHighestConverterCode = 8388607.0;

uint32_t takeOffsetWord(const tCoefficientLimits& limits, int32_t word, tStatus2& status) {
  // The product is taken in single precision, which decides the last code.
  const auto codesPerVolt = static_cast<float>(kHighestConverterCode / limits.fullScale);
  const double bound = std::trunc(codesPerVolt * limits.limit.offsetLimit);
  requireOfChannel(-bound < word && word < bound,
                   limits.isOutput ? kStatusAOOffsetOutOfLimits : kStatusOffsetOutOfLimits, kTagChannelNumber,
                   limits.channel, status);
  return static_cast<uint32_t>(word);
}

uint32_t takeGainWord(const tCoefficientLimits& limits, uint32_t measured, tStatus2& status) {
  const double nominal = limits.nominalGainWord;
  const uint32_t word = limits.isOutput ? convertF64ToU32(1.0 / (measured / nominal) * nominal, status) : measured;
  const double percent = std::abs((1.0 - word / nominal) * 100.0);
  requireOfChannel(percent < limits.limit.gainTolerance,
                   limits.isOutput ? kStatusAOGainOutOfLimits : kStatusGainOutOfTolerance, kTagChannelNumber,
                   limits.channel, status);
  return word;
}

}  // namespace

std::optional<uint32_t> parseChannelNumber(std::u16string_view channelName) {
  channelName.remove_prefix(std::min(kChannelPrefixLength, channelName.size()));
  if (channelName.empty() || channelName.front() < u'0' || channelName.front() > u'9') return std::nullopt;
  return parseLeadingChannelNumber(channelName);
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
