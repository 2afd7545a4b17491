/*
 * Supplies the calibration steps of a device whose inputs, and outputs where it has them, are
 * adjusted externally. A measurement request is sorted by calibration type and then by channel
 * type, and leads to steps for an input adjustment, an input DC offset or an output adjustment.
 * Serving one also sets a flag that the storage list depends on: without it an external
 * calibration stores just its date, with it the constants of all ranges. Item kinds must agree
 * between the measurement and storage steps, since they tell which result belongs to which
 * constant.
 */
#include "kvsigr/calibration/providers/tLumaboxCalInfoProvider.h"

#include <cmath>

#include "kvsigcaps/readDeviceCaps.h"

namespace nKVSIGR100 {
namespace {

using namespace nKVTRMP100;

// The base class keeps a span of this array and no copy, so it has to outlive each provider.
constexpr tAttributeID kFlags[] = {kAttributeSwitch29FC};

// Turns the mean of 32-bit raw samples into the offset word that cancels it.
constexpr double kOffsetWordPerRawCode = -1.0 / 128;

// An output's range takes up this share of the converter's codes.
constexpr double kDACCodeCount = 0x1p24;
// The range's width is spread over 0.8 * 16777216, about 13.4 million, codes.
constexpr double kDACRangeShare = 0.8;

// The four values of an output adjustment, by their place in the request, in the order in which they are supplied.
struct tAOValue {
  size_t index;
  const char16_t* supplier;
};

// Request values v0 to v3 go out as v3, v1 from the first supplier and then v2, v0 from the
// second. The reordering is deliberate, so the rows must not be sorted by index.
constexpr tAOValue kAOValues[] = {{3, kCalInputDataSupplier},
                                  {1, kCalInputDataSupplier},
                                  {2, kCalUserMeasuredInputDataSupplier},
                                  {0, kCalUserMeasuredInputDataSupplier}};

}  // namespace

tLumaboxCalInfoProvider::tLumaboxCalInfoProvider() : tCalInfoProviderBase(kFlags) {}

tLumaboxCalInfoProvider::tLumaboxCalInfoProvider(const nKVRTL120::tDriverProxy& proxy, tStatus2& status)
    : tLumaboxCalInfoProvider() {
  // Reads the capabilities from the driver, so a provider made this way does not need initialize
  // to look them up by product.
  setCaps(readDeviceCaps(proxy, status));
}

void tLumaboxCalInfoProvider::getMeasurementSteps(tCalibrationContext request, tCalibrationSteps& steps,
                                                  tStatus2& status) {
  if (!beginList(steps, status) || !checkAllocation(request, status)) return;
  const std::optional<int32_t> channelType = findI32Value(request, kAttributeChannelType);
  const std::optional<int32_t> type = findI32Value(request, kContextCalibrationType);
  // A request without either type gives an empty list and no error of its own.
  if (!channelType || !type) return;

  // Decided before the channel type is looked at, so a DC offset request is served whatever
  // channel type it names.
  if (type == kCalibrationTypeDCOffset) {
    getDCOffsetSteps(steps, status);
  } else if (type != kCalibrationTypeExternalAdjustment) {
    return raise(status, kStatusNotImplemented);
  } else if (channelType == kChannelTypeAI) {
    getAIAdjustmentSteps(request, steps, status);
  } else if (channelType == kChannelTypeAO) {
    getAOAdjustmentSteps(request, steps, status);
  } else {
    return raise(status, kStatusUnexpectedSelector);
  }
  // Also reached when a builder has put an error into the status. The two branches that raise an
  // error here return earlier and leave the flag alone.
  adjustmentRequested_ = true;
}

void tLumaboxCalInfoProvider::getAIAdjustmentSteps(const tCalibrationContext& request, tCalibrationSteps& steps,
                                                   tStatus2& status) const {
  if (!hasProcedure()) return;
  // A refused reference makes the status fatal, and the appends below then add nothing.
  const double reference = readExternalReference(request, status);
  const auto describe = [](int32_t itemKind, const tCalibratedRange& range, const char16_t* processor) {
    return tAIMeasurementStep{
        .itemKind = itemKind, .range = range.volts, .coupling = kCouplingAC, .processor = processor};
  };
  // The offset is measured with the reference tone applied, as its DC part.
  for (const tCalibratedRange& range : inputRanges()) {
    appendMeasurementStep(describe(kItemKindOffset, range, kACDCEstimatorProcessor), steps, status);
  }
  // All offsets come before the first gain. With two ranges the list holds 2 offset steps and then
  // 4 records for the gains, each gain step being followed by its reference input.
  for (const tCalibratedRange& range : inputRanges()) {
    appendGainSteps(describe(kItemKindGain, range, kACEstimatorProcessor), reference, steps, status);
  }
}

void tLumaboxCalInfoProvider::getDCOffsetSteps(tCalibrationSteps& steps, tStatus2& status) const {
  if (!hasProcedure()) return;
  for (const tCalibratedRange& range : inputRanges()) {
    // Names no channels and no rate, so it measures all inputs at the model's calibration rate.
    appendMeasurementStep({.itemKind = kItemKindDCOffset,
                           .range = range.volts,
                           .coupling = kCouplingDC,
                           .processor = kAveragingProcessor},
                          steps, status);
  }
}

void tLumaboxCalInfoProvider::getAOAdjustmentSteps(const tCalibrationContext& request, tCalibrationSteps& steps,
                                                   tStatus2& status) const {
  if (!hasProcedure() || !require(caps().aoCaps != nullptr, kStatusCalibrationNotSupported, status)) return;
  tVector<double> volts;
  request.getF64VectorValue(kContextAOReferenceValues, volts, status);
  const double decibels = request.getF64Value(kAttributeAOGain, status);
  require(!std::isnan(decibels), kStatusAdjustmentGainNotSupported, status);
  const uint32_t gainCode = tFrontEndCaps::decibelsToGainCode(decibels, status);
  // Only the ranges that the model offers have a storage step, so the adjustment of another would be lost.
  require(outputs().frontEnd->codes->validByGainCode[gainCode], kStatusAdjustmentGainNotSupported, status);
  // Guards the indexing below, which reaches up to 3. Values beyond the fourth are ignored.
  if (!require(volts.size() >= std::size(kAOValues), kStatusValueOutOfRange, status)) return;
  // All four are checked before the first record is appended, so a NaN in the last does not leave
  // half an adjustment in the list.
  for (const tAOValue& value : kAOValues) {
    require(!std::isnan(volts[value.index]), kStatusReferenceVoltageOutOfRange, status);
  }

  const tInterval range = getRangeOfGainCode(*outputs().frontEnd, gainCode);
  for (const tAOValue& value : kAOValues) {
    // The same point serves both constants, as a line yields an offset and a slope. Four values
    // and two kinds make eight records.
    for (const int32_t itemKind : {kItemKindOffset, kItemKindGain}) {
      appendAOMeasurementStep(range, itemKind, value.supplier, volts[value.index], steps, status);
    }
  }
}

void tLumaboxCalInfoProvider::getStorageSteps(uint32_t mode, tCalibrationSteps& steps, tStatus2& status) {
  if (!beginList(steps, status) || !hasProcedure()) return;
  // Nothing was adjusted, so there are no new constants to store.
  if (mode == kCalibrationModeExternal && !adjustmentRequested_) {
    return appendItemStep(kContextExternalCalibrationDate, steps, status);
  }
  appendStringSteps(steps, status);
  // Comes after the string steps, so in another mode the list already holds those three when the
  // error is raised.
  if (!require(mode == kCalibrationModeExternal, kStatusUnexpectedSelector, status)) return;

  for (const tCalibratedRange& range : inputRanges()) appendInputOffsetStorageSteps(range.volts, steps, status);
  for (const tCalibratedRange& range : inputRanges()) appendInputGainStorageSteps(range.volts, steps, status);
  // A model may have inputs alone, and its output capabilities are then null.
  if (caps().aoCaps) {
    for (const tCalibratedRange& range : tCalibratedRanges(*outputs().frontEnd)) {
      appendOutputStorageSteps(range.volts, steps, status);
    }
  }
  appendDateAndTemperatureSteps(mode, steps, status);
}

void tLumaboxCalInfoProvider::appendInputOffsetStorageSteps(const tInterval& range, tCalibrationSteps& steps,
                                                            tStatus2& status) const {
  for (const char16_t* channel : inputNames()) {
    for (const int32_t coupling : {kCouplingAC, kCouplingDC}) {
      // The kinds match the measurements: the input adjustment measures the AC offset as the plain
      // kind, the DC offset request as the DC kind. With a mean of 1280 raw codes the word is -10.
      appendStorageStep({.itemKind = coupling == kCouplingDC ? kItemKindDCOffset : kItemKindOffset,
                         .channel = channel,
                         .range = range,
                         .coupling = coupling,
                         .firstStrategy = kPassThroughFormattingStrategy,
                         .coefficients = {0.0, kOffsetWordPerRawCode}},
                        steps, status);
    }
  }
}

void tLumaboxCalInfoProvider::appendOutputStorageSteps(const tInterval& range, tCalibrationSteps& steps,
                                                       tStatus2& status) const {
  const auto appendForEveryOutput = [&](int32_t itemKind, double coefficient) {
    // The adjustment measures the first output, but each output gets a storage step.
    for (uint32_t channel = 0; channel < outputs().channelCount; ++channel) {
      appendStorageStep({.itemKind = itemKind,
                         .isOutput = true,
                         .channel = kAOChannelNames[channel],
                         .range = range,
                         .secondStrategy = kLinearMeasuredVsCodesStrategy,
                         .coefficients = {0.0, coefficient}},
                        steps, status);
    }
  };
  appendForEveryOutput(kItemKindGain, kNominalGainWord);
  // Codes per volt, negative so that the word cancels the offset. A range from -10 V to 10 V gives
  // 16777216 / 20 * 0.8, about 671089 codes per volt, and a narrower range gives more. The range
  // must not have zero width.
  appendForEveryOutput(kItemKindOffset, -(kDACCodeCount / (range.maximum - range.minimum)) * kDACRangeShare);
}

}  // namespace nKVSIGR100
