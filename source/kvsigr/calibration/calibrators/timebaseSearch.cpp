#include "kvsigr/calibration/calibrators/timebaseSearch.h"

#include <cmath>

namespace nKVSIGR100 {
namespace {

class tSearch {
 public:
  tSearch(iTunableTimebase& timebase, const tTimebaseCalibrationParameters& parameters, double reference,
          tStatus2& status)
      : timebase_(timebase), parameters_(parameters), reference_(reference), status_(status) {}

  uint32_t run() {
    uint32_t code = setCode(estimateCode());
    for (uint32_t round = 0; round < parameters_.iterationLimit && status_.isNotFatal(); ++round) {
      const double hertz = timebase_.measure(status_);
      if (errorOf(hertz) < parameters_.convergenceLimit) return setCode(bestAround(code, errorOf(hertz)));
      code = setCode(limitCode(code + std::round((reference_ - hertz) / slope_)));
    }
    raise(status_, kStatusTimebaseAdjustNotConverged);
    return code;
  }

 private:
  // From the line through the two end codes.
  uint32_t estimateCode() {
    const double low = parameters_.endCodeMargin;
    const double high = parameters_.highestDACCode - low;
    const double atHigh = measureEnd(high);
    const double atLow = measureEnd(low);
    const bool crossesReference = atHigh < atLow && tInterval{atHigh, atLow}.contains(reference_);
    if (!require(crossesReference, kStatusTimebaseMeasurementOutOfRange, status_)) return 0;

    const double span = parameters_.minimumTuningSpan;
    const bool isFineEnough = span <= (high - low) * span * atHigh / (atLow - atHigh) / 1e6;
    if (!require(isFineEnough, kStatusTimebaseAdjustRangeTooSmall, status_)) return 0;

    slope_ = (atLow - atHigh) / (low - high);
    return limitCode((reference_ - (atHigh - high * slope_)) / slope_);
  }

  double measureEnd(double code) {
    const double hertz = measureAt(limitCode(code));
    require(parameters_.referenceFrequency.contains(hertz), kStatusTimebaseMeasurementOutOfRange, status_);
    return hertz;
  }

  // A neighbour wins only when it is better than both other codes.
  uint32_t bestAround(uint32_t code, double error) {
    const uint32_t above = limitCode(code + 1.0);
    const uint32_t below = limitCode(code - 1.0);
    const double errorAbove = errorOf(measureAt(above));
    const double errorBelow = errorOf(measureAt(below));
    if (errorAbove < std::min(error, errorBelow)) return above;
    if (errorBelow < std::min(error, errorAbove)) return below;
    return code;
  }

  uint32_t setCode(uint32_t code) {
    timebase_.setCode(code, status_);
    return code;
  }

  double measureAt(uint32_t code) {
    setCode(code);
    return timebase_.measure(status_);
  }

  double errorOf(double hertz) const { return std::abs((reference_ - hertz) / reference_); }
  uint32_t limitCode(double code) const {
    return static_cast<uint32_t>(std::fmin(std::fmax(code, 0.0), parameters_.highestDACCode));
  }

  iTunableTimebase& timebase_;
  const tTimebaseCalibrationParameters& parameters_;
  const double reference_;
  tStatus2& status_;
  double slope_ = 0.0;  // Hertz for each code; negative.
};

}  // namespace

uint32_t findTimebaseCode(iTunableTimebase& timebase, const tTimebaseCalibrationParameters& parameters,
                          double referenceHertz, tStatus2& status) {
  return tSearch(timebase, parameters, referenceHertz, status).run();
}

}  // namespace nKVSIGR100
