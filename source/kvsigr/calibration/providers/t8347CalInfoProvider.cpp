#include "kvsigr/calibration/providers/t8347CalInfoProvider.h"

#include "kvsigr/support/statusDescriptions.h"

namespace nKVSIGR100 {
namespace {

using namespace nKVTRMP100;

constexpr tAttributeID kFlags[] = {kAttributeSwitch2A0D, kAttributeSwitch2A0E, kAttributeSwitch2FB9,
                                   kAttributeSwitch29FC, kContextMeasurementOption};

constexpr double kRawCodeCount = 0x1p32;

}  // namespace

t8347CalInfoProvider::t8347CalInfoProvider() : tCalInfoProviderBase(kFlags) {}

void t8347CalInfoProvider::initialize(uint32_t productID, tStatus2& status) {
  if (status.isFatal()) return;
  tCalInfoProviderBase::initialize(productID, status);
  if (status.isNotFatal()) checklist_.build(&caps(), status);
  // With a part of its checklist missing, the provider would take an incomplete calibration for a complete one.
  if (status.isFatal()) setCaps(nullptr);
}

void t8347CalInfoProvider::getMeasurementSteps(tCalibrationContext request, tCalibrationSteps& steps,
                                               tStatus2& status) {
  if (!beginList(steps, status) || !checkAllocation(request, status)) return;
  if (!requireAdjustmentKind(request, kAdjustmentKindAIGainAndCoupling, status)) return;

  switch (request.getI32Value(kContextCalibrationType, status)) {
    case kCalibrationTypeSelf: return buildSelfCalibrationStage(request, steps, status);
    case kCalibrationTypeVerification: return buildPostAdjustmentSteps(steps, status);
    case kCalibrationTypeExternalAdjustment:
    case kCalibrationTypeDCOffset:
      if (request.getI32Value(kAttributeChannelType, status) != kChannelTypeAI) {
        return raise(status, kStatusUnexpectedSelector);
      }
      adjustmentRequested_ = true;
      return buildExternalAIAdjustmentSteps(request, steps, status);
    default: return raise(status, kStatusCalibrationNotSupported);
  }
}

void t8347CalInfoProvider::getStorageSteps(uint32_t mode, tCalibrationSteps& steps, tStatus2& status) {
  if (!beginList(steps, status)) return;
  if (mode == kCalibrationModeExternal && !adjustmentRequested_) {
    return appendItemStep(kContextExternalCalibrationDate, steps, status);
  }
  if (!hasProcedure()) return;

  if (mode == kCalibrationModeFurtherExternal) {
    if (adjustmentRequested_) buildReferenceStorageSteps(steps, status);
  } else if (mode == kCalibrationModeExternal && !checklist_.outstanding().empty()) {
    reportOutstandingSteps(status);
  } else {
    buildConstantStorageSteps(mode, steps, status);
  }
}

void t8347CalInfoProvider::reportOutstandingSteps(tStatus2& status) const {
  tGenericStatusDescription description;
  for (const auto& step : checklist_.outstanding()) {
    description.addPropertyIDItem(kTagRelatedProperty, kAttributeAICoupling)
        .addEnumItem(kTagValue, kAttributeAICoupling, step.coupling)
        .addPropertyIDItem(kTagRelatedProperty, kAttributeAIGain)
        .addF64Item(kTagValue, tFrontEndCaps::gainCodeToDecibels(step.gainCode, status))
        .addLineBreak();
  }
  raise(status, kStatusCalibrationStepsOutstanding, description);
}

void t8347CalInfoProvider::buildConstantStorageSteps(uint32_t mode, tCalibrationSteps& steps, tStatus2& status) const {
  const bool external = mode == kCalibrationModeExternal;
  appendStringSteps(steps, status);
  for (const tCalibratedRange& range : inputRanges()) {
    // After a self-calibration the storage derives the gains of the other ranges.
    const bool storesGain = external || range.gainCode == kGainCode0dB;
    for (const tPath& path : kPaths) {
      for (const char16_t* channel : inputNames()) {
        appendStorageStep(describeOffsetStorage(path, range.volts, channel), steps, status);
        if (storesGain) {
          appendStorageStep(describeGainStorage(path, external ? range.volts : kRange0dB, channel), steps, status);
        }
      }
    }
  }
  if (!require(external || mode == kCalibrationModeSelf, kStatusInvalidInternalArgument, status)) return;
  appendDateAndTemperatureSteps(mode, steps, status);
}

// Both groups are listed, even on the 8342, which has only the first.
void t8347CalInfoProvider::buildReferenceStorageSteps(tCalibrationSteps& steps, tStatus2& status) {
  for (const char16_t* channel : {kAIChannelNames[0], kAIChannelNames[kChannelsPerGroup]}) {
    for (const tPath& path : kPaths) {
      appendStorageStep({.itemKind = kItemKindReference,
                         .channel = channel,
                         .coupling = path.coupling,
                         .sampleRate = path.sampleRate,
                         .firstStrategy = kPassThroughFormattingStrategy,
                         .coefficients = {1.0}},
                        steps, status);
    }
  }
}

tStorageStep t8347CalInfoProvider::describeOffsetStorage(const tPath& path, const tInterval& range,
                                                         std::u16string_view channel) {
  return {.itemKind = kItemKindOffset,
          .channel = channel,
          .range = range,
          .coupling = path.coupling,
          .sampleRate = path.sampleRate,
          .secondStrategy = kPassThroughFormattingStrategy,
          .coefficients = {kOffsetWordPerRawCode834x}};
}

// A DC level is measured together with the offset, which has to come off first.
tStorageStep t8347CalInfoProvider::describeGainStorage(const tPath& path, const tInterval& range,
                                                       std::u16string_view channel) {
  const bool dc = path.coupling == kCouplingDC;
  return {.itemKind = dc ? kItemKindDCGain : kItemKindGain,
          .channel = channel,
          .range = range,
          .coupling = path.coupling,
          .sampleRate = path.sampleRate,
          .secondStrategy = dc ? kRemoveOffsetFromMeasuredStrategy : kDivideActualByMeasuredStrategy,
          .coefficients = {kNominalGainWord}};
}

void t8347CalInfoProvider::getAdditionalStorageSteps(const tCalibrationContext& request, uint32_t calibrationType,
                                                     tCalibrationContext& record, tStatus2& status) {
  if (!requireCaps(status) || calibrationType != uint32_t{kCalibrationTypeScaling}) return;
  if (!require(caps().aiCaps != nullptr, kStatusMissingCollaborator, status)) return;

  const auto read = [&](tAttributeID id) { return request.getF64Value(static_cast<int32_t>(id), status); };
  const tInterval limits{read(kAttributeAIMinimum), read(kAttributeAIMaximum)};
  const tInterval range{read(kAttributeAIRangeLow), read(kAttributeAIRangeHigh)};
  const tPath path{request.getI32Value(kAttributeAICoupling, status), read(kAttributeSampleRate)};
  const tCaseInsensitiveBasicString channel = request.getStringValue(kContextChannels, status);

  tStorageStep step = describeOffsetStorage(path, range, channel);
  step.coefficients = {(limits.maximum - limits.minimum) * inputs().spanFactor / kRawCodeCount};
  record.clear(status);
  fillStorageRecord(step, record, status);
  record.setF64Value(kAttributeAIMinimum, limits.minimum, status);
  record.setF64Value(kAttributeAIMaximum, limits.maximum, status);
}

}  // namespace nKVSIGR100
