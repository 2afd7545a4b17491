#include "kvsigr/calibration/storage/t834xStorageStrategy.h"

#include <climits>
#include <cmath>

#include "kvsigr/calibration/storage/coefficientChecks.h"
#include "kvsigr/calibration/tCalibratedRanges.h"
#include "kvsigr/support/numericConversions.h"

namespace nKVSIGR100 {

using namespace nKVVALL100;

void t834xStorageStrategy::accessConstant(const tCalibrationContext& item, const iValue& value, tAccessKind kind,
                                          tStatus2& status) {
  const tInterval range{item.getF64Value(kAttributeAIRangeLow, status),
                        item.getF64Value(kAttributeAIRangeHigh, status)};
  const int32_t itemKind = item.getI32Value(kContextItemKind, status);
  const auto channel = parseChannelNumber(item.getStringValue(kContextChannels, status));
  tSignalPath path = readSignalPath(item, status);
  if (status.isFatal()) return;
  path.channel = channel.value_or(0);
  selectAreaOf(getCalibrationMode());

  if (itemKind == kItemKindReference) {
    // Its channel only picks a group of eight, and even a board with one group keeps a value for the second.
    require(channel.has_value(), kStatusChannelIndexOutOfRange, status);
    if (requireStore(kind, status)) storeReference(path, value, status);
  } else if (itemKind == kItemKindOffset || isGainItem(itemKind)) {
    if (!require(channel && path.channel < inputs().channelCount, kStatusChannelIndexOutOfRange, status)) return;
    storeCoefficient(path, itemKind == kItemKindOffset ? kCoefficientOffset : kCoefficientGain, range, value, kind,
                     status);
  }
}

void t834xStorageStrategy::storeReference(const tSignalPath& path, const iValue& value, tStatus2& status) const {
  const auto volts = valueAs<float>(value, status);
  if (!require(!std::isnan(volts), kStatusStoredValueOutOfRange, status)) return;
  cache().putWord(findReference(path), sizeof volts, std::bit_cast<uint32_t>(volts), status);
}

float t834xStorageStrategy::loadReference(const tSignalPath& path, const tInterval& window, tStatus2& status) const {
  selectAreaOf(getCalibrationMode());
  const auto bits = static_cast<uint32_t>(cache().getWord(findReference(path), sizeof(float), status));
  const auto volts = std::bit_cast<float>(bits);
  require(window.contains(volts), kStatusStoredValueOutOfRange, status);
  return volts;
}

void t834xStorageStrategy::storeCoefficient(const tSignalPath& path, uint32_t coefficient, const tInterval& range,
                                            const iValue& value, tAccessKind kind, tStatus2& status) const {
  const uint32_t gainCode = findGainCode(*inputs().frontEnd, range, status);
  const uint32_t address = findCoefficient(path, coefficient, gainCode, status);
  const tCoefficientLimits limits{.limit = aiParameters().firstPassLimits.find(gainCode),
                                  .nominalGainWord = aiParameters().nominalGainWord,
                                  .fullScale = range.maximum * inputs().spanFactor,
                                  .channel = path.channel};
  const uint32_t word = limits.takeWord(coefficient, value, status);
  if (!requireStore(kind, status)) return;

  if (coefficient == kCoefficientGain && getCalibrationMode() == kCalibrationModeSelf) {
    propagateSelfCalibrationGain(path, word, status);
  } else {
    cache().putWord(address, wordSize_, word, status);
  }
}

// A self-calibration measures only the 0 dB range. Every range moves from its external gain by the same ratio.
void t834xStorageStrategy::propagateSelfCalibrationGain(const tSignalPath& path, uint32_t measured,
                                                        tStatus2& status) const {
  struct tChange {
    uint32_t address;
    uint32_t word;
  };
  std::array<tChange, kFrontEndRangeCount> changes{};
  size_t changeCount = 0;

  const uint32_t externalAt0dB = readExternalGain(path, kGainCode0dB, status);
  for (const tCalibratedRange& range : tCalibratedRanges(*inputs().frontEnd)) {
    const tGainWords words{measured, externalAt0dB, readExternalGain(path, range.gainCode, status)};
    if (status.isFatal()) return;
    const uint32_t word = convertF64ToU32(propagateGain(words, range.gainCode), status);
    require(uint64_t{word} >> (CHAR_BIT * wordSize_) == 0, kStatusNotAvailable, status);
    changes[changeCount++] = {findCoefficient(path, kCoefficientGain, range.gainCode, status), word};
  }
  for (const tChange& change : std::span(changes).first(changeCount)) {
    cache().putWord(change.address, wordSize_, change.word, status);
  }
}

// A word of 0 was never calibrated, and gives kStatusNotAvailable.
uint32_t t834xStorageStrategy::readExternalGain(const tSignalPath& path, uint32_t gainCode, tStatus2& status) const {
  selectAreaOf(kCalibrationModeExternal);
  const uint32_t address = findCoefficient(path, kCoefficientGain, gainCode, status);
  selectAreaOf(getCalibrationMode());
  const auto word = static_cast<uint32_t>(cache().getWord(address, wordSize_, status));
  require(word != 0, kStatusNotAvailable, status);
  return word;
}

}  // namespace nKVSIGR100
