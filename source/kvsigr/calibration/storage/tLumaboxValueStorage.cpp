#include "kvsigr/calibration/storage/tLumaboxValueStorage.h"

#include "kvsigr/calibration/storage/coefficientChecks.h"

namespace nKVSIGR100 {
namespace {

bool namesInput(std::u16string_view channelName) { return channelName.size() > 1 && channelName[1] == u'i'; }

tInterval readRange(const tCalibrationContext& item, bool isOutput, tStatus2& status) {
  if (isOutput)
    return {item.getF64Value(kAttributeAORangeLow, status), item.getF64Value(kAttributeAORangeHigh, status)};
  return {item.getF64Value(kAttributeAIRangeLow, status), item.getF64Value(kAttributeAIRangeHigh, status)};
}

uint32_t coefficientOf(int32_t itemKind) { return itemKind == kItemKindGain ? kCoefficientGain : kCoefficientOffset; }

}  // namespace

// The inputs or the outputs of a model. The pointers are null when it has no such channel.
struct tLumaboxValueStorage::tDirection {
  uint32_t channelCount = 0;
  const tFrontEndCaps* frontEnd = nullptr;
  const tCalibrationLimitTable* limits = nullptr;
  uint32_t nominalGainWord = 0;
};

auto tLumaboxValueStorage::describeDirection(bool isOutput) const -> tDirection {
  if (!isOutput) {
    return {inputs().channelCount, inputs().frontEnd, &aiParameters().firstPassLimits, aiParameters().nominalGainWord};
  }
  const tAOCalibrationParameters* parameters = caps().calibrationDescriptor->aoParameters;
  if (!caps().aoCaps || !parameters) return {};
  const tAOChannelCaps& outputs = *caps().aoCaps->channels;
  return {outputs.channelCount, outputs.frontEnd, &parameters->firstPassLimits, parameters->nominalGainWord};
}

void tLumaboxValueStorage::loadReferenceValues(nKVVALL100::iValue& /*receiver*/, tStatus2& status) {
  raise(status, kStatusUnexpectedSelector);
}

uint32_t tLumaboxValueStorage::getItemAddress(bool isOutput, int32_t itemKind, uint32_t channel, uint32_t gainCode,
                                              tStatus2& status) const {
  require(!isOutput || itemKind != kItemKindDCOffset, kStatusInvalidInternalArgument, status);
  return map().getCoefficientAddress(isOutput ? kCoefficientDirectionAO : kCoefficientDirectionAI,
                                     coefficientOf(itemKind), channel, gainCode,
                                     itemKind == kItemKindDCOffset ? kCoefficientModeDC : kCoefficientModeAC, status);
}

void tLumaboxValueStorage::accessConstant(const tCalibrationContext& item, const nKVVALL100::iValue& value,
                                          tAccessKind kind, tStatus2& status) {
  const tCaseInsensitiveBasicString channelName = item.getStringValue(kContextChannels, status);
  const bool isOutput = !namesInput(channelName);
  const int32_t itemKind = item.getI32Value(kContextItemKind, status);
  const tInterval range = readRange(item, isOutput, status);
  require(itemKind == kItemKindGain || itemKind == kItemKindOffset || itemKind == kItemKindDCOffset,
          kStatusUnexpectedSelector, status);

  const tDirection direction = describeDirection(isOutput);
  const uint32_t channel = parseChannelNumber(channelName).value_or(direction.channelCount);
  if (!require(channel < direction.channelCount, kStatusInvalidInternalArgument, status)) return;

  const uint32_t gainCode = findGainCode(*direction.frontEnd, range, status);
  const uint32_t address = getItemAddress(isOutput, itemKind, channel, gainCode, status);
  // The inputs' span factor serves the outputs too.
  const tCoefficientLimits limits{.limit = direction.limits->find(gainCode),
                                  .nominalGainWord = direction.nominalGainWord,
                                  .fullScale = range.maximum * inputs().spanFactor,
                                  .channel = channel,
                                  .isOutput = isOutput};
  const uint32_t word = limits.takeWord(coefficientOf(itemKind), value, status);
  if (requireStore(kind, status)) cache().putWord(address, sizeof word, word, status);
}

}  // namespace nKVSIGR100
