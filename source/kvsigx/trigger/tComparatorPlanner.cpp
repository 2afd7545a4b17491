/*
 * Turns the levels of an analog trigger into a comparator mode with two levels in the units of the
 * input range. checkLevels has to run first: it takes the window's and the edge's levels through
 * the channel's scale, if there is one, and stores the results, from which plan picks the mode and
 * the order of the levels. A level that the comparator's codes cannot express is reported against
 * limits scaled back to the user's units.
 */
#include "kvsigx/trigger/tComparatorPlanner.h"

#include <cmath>

#include "kvsigx/channel/tAIChannelExpert.h"
#include "kvsigx/support/attributeErrors.h"

namespace nKVSIGX100 {

using nKVEXL200::tScaleDirection;
using nKVEXL200::tScaleSelector;

namespace {

// The codes are two's complement: centred on 0 whatever the range's own centre, and one step short at the top.
tInterval getLevelLimits(const tTriggerSourceRange& range, uint32_t codeCount) {
  const double codes = static_cast<int32_t>(codeCount);
  const double step = (range.maximum - range.minimum) / codes;
  // A range of -10 to 10 with 4096 codes has a step of 0.0048828125 and limits of -10 and
  // 9.9951171875. A range of 0 to 10 gives -5 and 4.99755859375.
  return {-(step * (codes * 0.5)), step * (codes * 0.5 - 1.0)};
}

void raiseLimitsInverted(const tAttribute<double>& first, const tAttribute<double>& second, tStatus2& status,
                         const tRaiseSite& site = {}) {
  raise(status, kStatusRangeLimitsInverted,
        tAttributeReport().addProperty(first.id, first.actualValue).addProperty(second.id, second.actualValue), site);
}

}  // namespace

tComparatorPlanner::tComparatorPlanner(tAnalogTrigger& trigger, const tTriggerSourceRange& range, uint32_t codeCount)
    : trigger_(trigger), range_(range), limits_(getLevelLimits(range, codeCount)) {}

void tComparatorPlanner::checkLevels(tStatus2& status) {
  falling_ = trigger_.slope.getValue(status) == kSlopeFalling;
  top_ = toDeviceLevel(trigger_.top.getValue(status), trigger_.top, trigger_.windowSource, status);
  bottom_ = toDeviceLevel(trigger_.bottom.getValue(status), trigger_.bottom, trigger_.windowSource, status);

  const double level = trigger_.level.getValue(status);
  const double hysteresis = trigger_.hysteresis.getValue(status);
  level_ = toDeviceLevel(level, trigger_.level, trigger_.edgeSource, status);
  // The hysteresis is a width, which could not pass through a scale with an offset, so the far
  // edge of the band is converted instead. With level 2 and hysteresis 0.5 that is 2.5 when
  // falling and 1.5 when rising.
  hysteresisPoint_ = toDeviceLevel(falling_ ? level + hysteresis : level - hysteresis, trigger_.hysteresis,
                                   trigger_.edgeSource, status);
}

double tComparatorPlanner::toDeviceLevel(double value, tLevel& attribute, tAnalogTrigger::tSource& source,
                                         tStatus2& status) const {
  if (status.isFatal()) return value;
  // Kept apart so that a failed conversion is reported as a level out of range; the status of a
  // successful one is merged below.
  tStatus2 conversion;
  if (range_.scaler) {
    value =
        range_.scaler->scale(value, tScaleSelector::kLevel, tScaleDirection::kInwardToHere, false, nullptr, conversion);
  }
  // A NaN fails both comparisons.
  if (conversion.isNotFatal() && value >= limits_.minimum && value <= limits_.maximum) {
    status.merge(conversion);
  } else {
    reportLevelOutOfRange(attribute, source, status);
  }
  return value;
}

void tComparatorPlanner::reportLevelOutOfRange(tLevel& attribute, tAnalogTrigger::tSource& source,
                                               tStatus2& status) const {
  tInterval allowed = limits_;
  bool inverted = false;
  if (range_.scaler) {
    constexpr auto kOutward = tScaleDirection::kOutwardFromHere;
    allowed = {range_.scaler->scale(limits_.minimum, tScaleSelector::kLowerEnd, kOutward, true, &inverted, status),
               range_.scaler->scale(limits_.maximum, tScaleSelector::kUpperEnd, kOutward, true, nullptr, status)};
    // Under a scale with factor -2, limits of -10 and 9.995 come back as 20 and -19.99, and have
    // to change places.
    if (inverted) std::swap(allowed.minimum, allowed.maximum);
  }
  if (&attribute == &trigger_.hysteresis) {
    // The allowed hysteresis is a width counted from the level. With level 2 and limits of -10 and
    // 9.995 it runs from 0 to 12 when rising and from 0 to 7.995 when falling.
    const double level = trigger_.level.actualValue;
    allowed = {0.0, falling_ ? allowed.maximum - level : level - allowed.minimum};
  }

  // Goes before the general error because the first one raised is the one reported.
  explainByScale(attribute, allowed, inverted, status);
  nKVSIGR100::nKVQUOKKA_1_0::tContinuousRangeErrorDescription<double> description(
      attribute.desiredValue, attribute.id, allowed.minimum, allowed.maximum, status);
  raise(status, kStatusValueOutOfRange, description.addWStringItem(kTagChannelName, source.getValue(status)));
}

// Raises an error of its own for a value that lies within the scaled limits although the device's value does not.
void tComparatorPlanner::explainByScale(tLevel& attribute, const tInterval& allowed, bool inverted,
                                        tStatus2& status) const {
  if (!range_.channelExpert || std::isnan(attribute.desiredValue)) return;
  tAIChannelExpert::reportScaledRangeError(attribute, attribute.desiredValue, allowed,
                                           range_.channelExpert->findOutermostExpert(), limits_, inverted, status);
}

tComparatorSetting tComparatorPlanner::plan(tStatus2& status) const {
  return trigger_.isWindow(status) ? planWindow(status) : planEdge(status);
}

tComparatorSetting tComparatorPlanner::planEdge(tStatus2& status) const {
  using enum tComparatorMode;
  // Without a band one slot is in use, the second when falling and the first when rising; the
  // other stays 0.
  if (trigger_.hysteresis.actualValue == 0.0) {
    return falling_ ? tComparatorSetting{kFalling, 0.0, level_} : tComparatorSetting{kRising, level_, 0.0};
  }
  // The upper level goes into the first slot in both modes. Level 2 with hysteresis 0.5 gives 2.5
  // and 2 when falling, 2 and 1.5 when rising, so one comparison serves both. A negative
  // hysteresis fails it too when no scale is involved.
  const auto setting = falling_ ? tComparatorSetting{kFallingWithHysteresis, hysteresisPoint_, level_}
                                : tComparatorSetting{kRisingWithHysteresis, level_, hysteresisPoint_};
  // A scale that inverts puts the band on the wrong side of the level.
  if (setting.firstLevel < setting.secondLevel) raiseLimitsInverted(trigger_.level, trigger_.hysteresis, status);
  return setting;
}

tComparatorSetting tComparatorPlanner::planWindow(tStatus2& status) const {
  // Equal levels count as an empty window. The converted levels are compared, so an inverting
  // scale is refused here even if the user's top lies above the bottom.
  if (top_ <= bottom_) {
    const bool topFirst = trigger_.role.reportsTopFirst;
    raiseLimitsInverted(topFirst ? trigger_.top : trigger_.bottom, topFirst ? trigger_.bottom : trigger_.top, status);
  }
  const int32_t condition = trigger_.condition.getValue(status);
  const bool entering = condition == kWindowConditionEntering;
  require(entering || condition == kWindowConditionLeaving, kStatusUnsupportedSelector, status);
  return {entering ? tComparatorMode::kEnteringWindow : tComparatorMode::kLeavingWindow, top_, bottom_};
}

}  // namespace nKVSIGX100
