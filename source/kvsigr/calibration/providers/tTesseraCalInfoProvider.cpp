#include "kvsigr/calibration/providers/tTesseraCalInfoProvider.h"

namespace nKVSIGR100 {
namespace {

using namespace nKVTRMP100;

constexpr tAttributeID kFlags[] = {kAttributeSwitch2A0D, kAttributeSwitch2A0E, kAttributeSwitch29FC};

}  // namespace

tTesseraCalInfoProvider::tTesseraCalInfoProvider() : tCalInfoProviderBase(kFlags) {}

void tTesseraCalInfoProvider::getMeasurementSteps(tCalibrationContext request, tCalibrationSteps& steps,
                                                  tStatus2& status) {
  if (!beginList(steps, status) || !checkAllocation(request, status)) return;
  if (!requireAdjustmentKind(request, kAdjustmentKindAI, status)) return;
  const std::optional<int32_t> type = findI32Value(request, kContextCalibrationType);
  if (!type) return;

  switch (*type) {
    case kCalibrationTypeSelf: return appendSelfCalibrationSteps(request, steps, status);
    case kCalibrationTypeVerification: return appendVerificationSteps(steps, status);
    case kCalibrationTypeExternalAdjustment: return appendAdjustmentSteps(request, steps, status);
    case kCalibrationTypeDCOffset: return raise(status, kStatusUnsupportedCalibrationType);
    default: return raise(status, kStatusCalibrationNotSupported);
  }
}

void tTesseraCalInfoProvider::appendSelfCalibrationSteps(const tCalibrationContext& request, tCalibrationSteps& steps,
                                                         tStatus2& status) {
  if (!hasProcedure()) return;
  const double reference = readInternalReference(request, status);
  // The offsets need no reference, so the first group's request measures those of all channels.
  if (firstGroupIsNext_) appendOffsetSteps(steps, status);

  const char16_t* group = firstGroupIsNext_ ? kFirstChannelGroup : kSecondChannelGroup;
  appendGainSteps({.itemKind = kItemKindGain,
                   .channels = hasTwoChannelGroups() ? group : nullptr,
                   .signal = tCalibrationSignal::kACReference,
                   .processor = kACEstimatorProcessor},
                  reference, steps, status);
  if (status.isNotFatal() && hasTwoChannelGroups()) firstGroupIsNext_ = !firstGroupIsNext_;
}

void tTesseraCalInfoProvider::appendAdjustmentSteps(const tCalibrationContext& request, tCalibrationSteps& steps,
                                                    tStatus2& status) {
  const std::optional<int32_t> channelType = findI32Value(request, kAttributeChannelType);
  if (!channelType) return;
  // Either channel type adjusts the inputs.
  if (!require(channelType == kChannelTypeAI || channelType == kChannelTypeAO, kStatusUnexpectedSelector, status)) {
    return;
  }
  adjustmentRequested_ = true;
  if (!hasProcedure()) return;

  const double reference = readExternalReference(request, status);
  appendOffsetSteps(steps, status);
  for (const tCalibratedRange& range : inputRanges()) {
    appendGainSteps({.itemKind = kItemKindGain, .range = range.volts, .processor = kACEstimatorProcessor}, reference,
                    steps, status);
  }
}

// Measures each group's onboard reference with the constants that the adjustment has just found.
void tTesseraCalInfoProvider::appendVerificationSteps(tCalibrationSteps& steps, tStatus2& status) const {
  if (!adjustmentRequested_ || !hasProcedure()) return;
  for (uint32_t channel = 0; channel < inputs().channelCount; channel += kChannelsPerGroup) {
    appendMeasurementStep({.itemKind = kItemKindReference,
                           .channels = kAIChannelNames[channel],
                           .signal = tCalibrationSignal::kACReference,
                           .uncalibrated = false,
                           .separatesChannels = false,
                           .processor = kACEstimatorProcessor},
                          steps, status);
  }
}

void tTesseraCalInfoProvider::appendOffsetSteps(tCalibrationSteps& steps, tStatus2& status) const {
  for (const tCalibratedRange& range : inputRanges()) {
    appendMeasurementStep({.itemKind = kItemKindOffset,
                           .range = range.volts,
                           .signal = tCalibrationSignal::kGround,
                           .processor = kAveragingProcessor},
                          steps, status);
  }
}

void tTesseraCalInfoProvider::getStorageSteps(uint32_t mode, tCalibrationSteps& steps, tStatus2& status) {
  if (!beginList(steps, status)) return;
  const bool external = mode == kCalibrationModeExternal || mode == kCalibrationModeFurtherExternal;
  if (external && !adjustmentRequested_) {
    if (mode == kCalibrationModeExternal) appendItemStep(kContextExternalCalibrationDate, steps, status);
    return;
  }
  if (!hasProcedure()) return;

  appendStringSteps(steps, status);
  appendOffsetStorageSteps(steps, status);
  if (external) {
    for (const tCalibratedRange& range : inputRanges()) appendInputGainStorageSteps(range.volts, steps, status);
    appendReferenceStorageSteps(steps, status);
  } else {
    // The storage derives the gains of the other ranges.
    appendInputGainStorageSteps(kRange0dB, steps, status);
  }
  appendDateAndTemperatureSteps(external ? kCalibrationModeExternal : kCalibrationModeSelf, steps, status);
}

void tTesseraCalInfoProvider::appendOffsetStorageSteps(tCalibrationSteps& steps, tStatus2& status) const {
  for (const tCalibratedRange& range : inputRanges()) {
    for (const char16_t* channel : inputNames()) {
      appendStorageStep({.itemKind = kItemKindOffset,
                         .channel = channel,
                         .range = range.volts,
                         .firstStrategy = kPassThroughFormattingStrategy,
                         .coefficients = {0.0, kOffsetWordPerRawCode834x}},
                        steps, status);
    }
  }
}

void tTesseraCalInfoProvider::appendReferenceStorageSteps(tCalibrationSteps& steps, tStatus2& status) const {
  for (uint32_t channel = 0; channel < inputs().channelCount; channel += kChannelsPerGroup) {
    appendStorageStep({.itemKind = kItemKindReference,
                       .channel = kAIChannelNames[channel],
                       .firstStrategy = kPassThroughFormattingStrategy,
                       .coefficients = {0.0, 1.0}},
                      steps, status);
  }
}

}  // namespace nKVSIGR100
