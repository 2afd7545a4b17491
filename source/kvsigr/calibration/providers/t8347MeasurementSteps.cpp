/*
 * Builds the measurement steps that calibrate the inputs of an 8347 board: one stage of a
 * self-calibration per call, one gain and coupling per external adjustment, and a closing pass
 * over the onboard references. Two functions give the common shape of an offset step and of a gain
 * step; the builders then set the signal, channels or reference value and leave the writing of the
 * record to the base class. Two things carry over between calls: the count of self-calibration
 * stages built, and the checklist of adjustments still outstanding. The closing pass adds nothing
 * until an adjustment has been requested.
 */
#include "kvsigcaps/tTolerantDouble.h"
#include "kvsigr/calibration/providers/t8347CalInfoProvider.h"
#include "kvsigr/calibration/providers/t8347SelfCalSequence.h"
#include "kvsigr/support/statusDescriptions.h"

namespace nKVSIGR100 {
namespace {

using namespace nKVTRMP100;

// In decibels for a requested gain, in volts for the ends of a window.
constexpr double kRequestTolerance = 1e-7;

// A gain that can be adjusted, and where its external reference must lie, in volts.
struct tAdjustableGain {
  double decibels;
  uint32_t gainCode;
  tInterval dcWindow;
  tInterval acWindow;
};

// Both windows shrink with the gain, to a tenth for every 20 dB: DC at 0 dB starts at 8.08 V, at
// 20 dB at 0.808 V. A new gain needs a window for each coupling.
constexpr tAdjustableGain kAdjustableGains[] = {
    {.decibels = 0.0, .gainCode = kGainCode0dB, .dcWindow = {8.08, 8.93}, .acWindow = {5.85, 6.87}},
    {.decibels = 10.0, .gainCode = kGainCode10dB, .dcWindow = {2.55, 2.82}, .acWindow = {1.85, 2.17}},
    {.decibels = 20.0, .gainCode = kGainCode20dB, .dcWindow = {0.808, 0.893}, .acWindow = {0.585, 0.687}},
    {.decibels = 30.0, .gainCode = kGainCode30dB, .dcWindow = {0.255, 0.282}, .acWindow = {0.185, 0.217}},
};

struct tAdjustment {
  uint32_t gainCode = 0;
  int32_t coupling = 0;
  double reference = 0.0;  // volts
};

// Null on an error.
const tAdjustableGain* findAdjustableGain(const tFrontEndCaps& frontEnd, double decibels, tStatus2& status) {
  if (status.isFatal()) return nullptr;
  for (const tAdjustableGain& gain : kAdjustableGains) {
    const bool requested = tTolerantDouble{gain.decibels, kRequestTolerance} == decibels;
    // A gain in the table can still be missing from the model, so 10 dB is refused like an unknown
    // gain when its code is not valid for this front end.
    if (requested && frontEnd.codes->validByGainCode[gain.gainCode]) return &gain;
  }
  raise(status, kStatusAdjustmentGainNotSupported,
        tGenericStatusDescription().addPropertyIDItem(kTagProperty, kAttributeAIGain).addF64Item(kTagValue, decibels));
  return nullptr;
}

bool isInWindow(double volts, const tInterval& window) {
  // Both ends belong to the window, and the tolerance keeps a reference of 2.82 V from failing at
  // the 10 dB DC limit through rounding.
  const tTolerantDouble reference{volts, kRequestTolerance};
  return reference >= window.minimum && reference <= window.maximum;
}

tAdjustment readAdjustment(const tCalibrationContext& request, const tFrontEndCaps& frontEnd, tStatus2& status) {
  const double decibels = request.getF64Value(kAttributeAIGain, status);
  const tAdjustableGain* gain = findAdjustableGain(frontEnd, decibels, status);
  if (!gain) return {};
  const int32_t coupling = request.getI32Value(kAttributeAICoupling, status);
  const double reference = request.getF64Value(kContextReferenceValue, status);
  if (!require(coupling == kCouplingDC || coupling == kCouplingAC, kStatusInvalidInternalArgument, status)) return {};

  // The window depends on the coupling as well: at 0 dB, 6 V is accepted for AC but lies below the
  // 8.08 V that DC needs.
  if (!isInWindow(reference, coupling == kCouplingDC ? gain->dcWindow : gain->acWindow)) {
    raise(status, kStatusReferenceVoltageOutOfRange,
          tGenericStatusDescription()
              .addPropertyIDItem(kTagProperty, kAttributeAICoupling)
              .addEnumItem(kTagValue, kAttributeAICoupling, coupling)
              .addPropertyIDItem(kTagProperty, kAttributeAIGain)
              .addF64Item(kTagValue, decibels)
              .addF64Item(kTagRequestedCalibrationValue, reference));
  }
  // Also reached after the window error, so the caller has to look at the status before it uses
  // these values.
  return {gain->gainCode, coupling, reference};
}

tCalibrationSignal getOnboardReference(int32_t coupling) {
  return coupling == kCouplingDC ? tCalibrationSignal::kDCReference : tCalibrationSignal::kACReference;
}

}  // namespace

tAIMeasurementStep t8347CalInfoProvider::describeOffsetMeasurement(const tPath& path, const tInterval& range) {
  return {.itemKind = kItemKindOffset,
          .range = range,
          .coupling = path.coupling,
          .sampleRate = path.sampleRate,
          .signal = tCalibrationSignal::kGround,
          .processor = kAveragingProcessor};
}

tAIMeasurementStep t8347CalInfoProvider::describeGainMeasurement(const tPath& path, const tInterval& range) {
  // The signal stays at the terminals, where an external reference is applied; the builders that
  // measure an onboard reference set it themselves.
  const bool dc = path.coupling == kCouplingDC;
  return {.itemKind = dc ? kItemKindDCGain : kItemKindGain,
          .range = range,
          .coupling = path.coupling,
          .sampleRate = path.sampleRate,
          .processor = dc ? kAveragingProcessor : kACEstimatorProcessor};
}

void t8347CalInfoProvider::buildSelfCalibrationStage(const tCalibrationContext& request, tCalibrationSteps& steps,
                                                     tStatus2& status) {
  if (!hasProcedure()) return;
  const t8347SelfCalSequence sequence(caps());
  // Each call builds one stage, and the count picks it. With one channel group there are 4 stages,
  // so a fifth call starts again at the first; with two groups there are 8.
  const tSelfCalEntry& stage = sequence[selfCalibrationStagesBuilt_ % sequence.size()];
  const tPath path{stage.coupling, stage.sampleRate};
  const auto appendForGroup = [&](tAIMeasurementStep step) {
    // A stage names just the first channel of its group, while the step must name the whole group.
    step.channels = stage.channel == kAIChannelNames.front() ? kFirstChannelGroup : kSecondChannelGroup;
    appendMeasurementStep(step, steps, status);
  };

  tAIMeasurementStep gain = describeGainMeasurement(path, kRange0dB);
  // Unlike the other reference inputs, this one comes first and has none of its gain step's switches set.
  tAIMeasurementStep referenceInput = gain.asReferenceInput(readInternalReference(request, status));
  referenceInput.uncalibrated = false;
  appendForGroup(referenceInput);
  // Offsets are measured in each input range, but the gain in this stage only at 0 dB, where the
  // onboard references are measured.
  for (const tCalibratedRange& range : inputRanges()) appendForGroup(describeOffsetMeasurement(path, range.volts));
  gain.signal = getOnboardReference(path.coupling);
  appendForGroup(gain);
  // A failed stage is not counted, so the next call builds the same one again.
  if (status.isNotFatal()) ++selfCalibrationStagesBuilt_;
}

void t8347CalInfoProvider::buildExternalAIAdjustmentSteps(const tCalibrationContext& request, tCalibrationSteps& steps,
                                                          tStatus2& status) {
  if (!hasProcedure()) return;
  const auto [gainCode, coupling, reference] = readAdjustment(request, *inputs().frontEnd, status);
  // Checked off before anything is appended, so an adjustment that is repeated or not expected
  // leaves no steps in the list.
  checklist_.checkOff(gainCode, coupling, status);
  if (status.isFatal()) return;

  const tInterval range = getRangeOfGainCode(*inputs().frontEnd, gainCode);
  // One adjustment gives six records: the offsets at both rates, then for each rate the gain step
  // and its reference input.
  appendMeasurementStep(describeOffsetMeasurement({coupling, kLowRate8347}, range), steps, status);
  appendMeasurementStep(describeOffsetMeasurement({coupling, kHighRate8347}, range), steps, status);
  appendGainSteps(describeGainMeasurement({coupling, kLowRate8347}, range), reference, steps, status);
  // This gain step carries the reference value too, though its supplier measures.
  tAIMeasurementStep highRateGain = describeGainMeasurement({coupling, kHighRate8347}, range);
  highRateGain.referenceValue = reference;
  appendGainSteps(highRateGain, reference, steps, status);
}

// Measures the onboard references with the constants that the adjustments have just found.
void t8347CalInfoProvider::buildPostAdjustmentSteps(tCalibrationSteps& steps, tStatus2& status) const {
  if (!adjustmentRequested_ || !hasProcedure()) return;
  for (const tPath& path : kPaths) {
    tAIMeasurementStep step = describeGainMeasurement(path, kRange0dB);
    // This kind counts as neither offset nor gain, yet the record still gets the gain measurement
    // kind, as everything but an offset does.
    step.itemKind = kItemKindReference;
    // The shortest run that holds the first channel of each group.
    step.channels = hasTwoChannelGroups() ? u"ai0:8" : u"ai0";
    step.signal = getOnboardReference(path.coupling);
    step.uncalibrated = false;
    appendMeasurementStep(step, steps, status);
  }
}

}  // namespace nKVSIGR100
