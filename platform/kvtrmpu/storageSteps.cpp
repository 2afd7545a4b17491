#include "kvtrmpu/storageSteps.h"

#include <cmath>
#include <limits>

#include "kvacqfu/calibration/calibrationIDs.h"
#include "kvacqfu/calibration/procedureClassNames.h"

namespace nKVTRMP100 {
namespace {

using nKVTRM110::iCalibrationInfoProvider;
using nKVTRM110::iCalibrationStorage;
using nKVVALL100::tValue;

double scaleOf(const tCalibrationContext& step, tStatus2& status) {
  tVector<double> coefficients;
  step.getF64VectorValue(kContextStorageCoefficients, coefficients, status);
  return require(!coefficients.empty(), kStatusNotAvailable, status) ? coefficients.back() : 0.0;
}

bool hasPoints(const tResult* result, size_t measuredCount, size_t actualCount, tStatus2& status) {
  return require(result && result->measured.size() == measuredCount && result->actual.size() == actualCount,
                 kStatusCalibrationIncomplete, status);
}

// The provider answers with a storage step that scales the raw offset of the same input to volts.
double offsetVoltsOf(const tCalibrationContext& gainStep, const tResults& results, iCalibrationInfoProvider& provider,
                     tStatus2& status) {
  tCalibrationContext offsetStep;
  provider.getAdditionalStorageSteps(gainStep, kCalibrationTypeScaling, offsetStep, status);
  const tResult* offset = results.find(keyOfStep(offsetStep, status));
  return hasPoints(offset, 1, 0, status) ? scaleOf(offsetStep, status) * offset->measured[0] : 0.0;
}

struct tLine {
  double slope;
  double intercept;
};

// The true volts over those that the output was asked for.
tLine lineThrough(const tResult& result) {
  const double slope = (result.actual[1] - result.actual[0]) / (result.measured[1] - result.measured[0]);
  return {slope, result.actual[0] - slope * result.measured[0]};
}

// What the step's last strategy makes of the result, before the step's coefficient scales it.
double applyStrategy(const tCalibrationContext& step, const tResult& result, const tResults& results,
                     iCalibrationInfoProvider& provider, tStatus2& status) {
  const bool hasSecond = step.hasValue(kContextSecondStorageStrategy, status);
  const auto strategy = hasSecond ? step.getStringValue(kContextSecondStorageStrategy, status)
                                  : step.getStringValue(kContextFirstStorageStrategy, status);

  if (strategy == kPassThroughFormattingStrategy) return hasPoints(&result, 1, 0, status) ? result.measured[0] : 0.0;
  if (strategy == kLinearMeasuredVsCodesStrategy) {
    if (!hasPoints(&result, 2, 2, status)) return 0.0;
    const tLine line = lineThrough(result);
    return step.getI32Value(kContextItemKind, status) == kItemKindGain ? line.slope : line.intercept;
  }
  const bool removesOffset = strategy == kRemoveOffsetFromMeasuredStrategy;
  require(removesOffset || strategy == kDivideActualByMeasuredStrategy, kStatusClassNotFound, status);
  if (!hasPoints(&result, 1, 1, status)) return 0.0;
  return result.actual[0] / (result.measured[0] - (removesOffset ? offsetVoltsOf(step, results, provider, status) : 0));
}

// A dead or reversed input gives a gain that is no u32. The nearest one lets the storage refuse it and name the
// channel.
double saturateGainWord(double word) { return std::fmin(std::fmax(word, 0.0), std::numeric_limits<uint32_t>::max()); }

void storeConstant(const tCalibrationContext& step, const tResults& results, iCalibrationInfoProvider& provider,
                   iCalibrationStorage& storage, tStatus2& status) {
  const tResult* result = results.find(keyOfStep(step, status));
  if (!result) return;

  const int32_t itemClass = step.getI32Value(kContextStorageItemClass, status);
  double number = scaleOf(step, status) * applyStrategy(step, *result, results, provider, status);
  // Gains and offsets are words, and a storage would cut a fraction off.
  if (itemClass != kStorageItemClassReference) number = std::round(number);
  if (itemClass == kStorageItemClassGain) number = saturateGainWord(number);
  tValue<double> value(number);
  storage.storeValueCached(step, value, status);
}

}  // namespace

void runStorageStep(const tCalibrationContext& step, const tResults& results, iCalibrationInfoProvider& provider,
                    iCalibrationStorage& storage, tStatus2& status) {
  const auto has = [&](int32_t id) { return step.hasValue(id, status); };
  if (has(kContextSelfCalibrationDate) || has(kContextExternalCalibrationDate)) {
    tValue<tHBTimeAbsolute> now(tOSLSysInfo::getTime());
    storage.storeValueCached(step, now, status);
  } else if (has(kContextSelfCalibrationTemperature) || has(kContextExternalCalibrationTemperature)) {
    tValue<double> unread;  // The storage asks the board's sensor itself.
    storage.storeValueCached(step, unread, status);
  } else if (has(kContextStringSelector)) {
    tValue<tCaseInsensitiveBasicString> text;
    storage.loadValue(step, text, status);
    storage.storeValueCached(step, text, status);
  } else {
    storeConstant(step, results, provider, storage, status);
  }
}

}  // namespace nKVTRMP100
