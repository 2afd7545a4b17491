/*
 * Builds the constant rows for start and reference triggers: their type, source, edge, level and
 * window attributes. Three constexpr functions each describe one kind of trigger and take the
 * attribute ids as arguments, so the start and the reference trigger get the same defaults and
 * limits. The tables below them supply the ids, and the analog table joins four such blocks into
 * one array.
 */
#pragma once

#include "kvsigx/ranges/tAttributeSetting.h"

// The trigger attributes are the same on every model.
namespace nKVSIGX100::nRanges {

inline constexpr const char16_t* kDefaultTriggerSource = u"UIO0";
// None stands first, so firstOf makes it the default of both trigger types.
inline constexpr auto kTriggerTypes =
    kEnumList<kTriggerTypeNone, kTriggerTypeAnalogWindow, kTriggerTypeDigitalEdge, kTriggerTypeAnalogEdge>;
// The upper end is infinity, unlike the levels, whose interval ends at the largest finite double.
inline constexpr tInterval<double> kHysteresisRange{0, std::numeric_limits<double>::infinity()};

// The source row has a default but no list of allowed names. Rising is first in its list and so
// the default edge.
constexpr auto digitalEdge(tAttributeID source, tAttributeID edge) {
  return std::array{text(source, kDefaultTriggerSource), firstOf(edge, kEnumList<kEdgeRising, kEdgeFalling>)};
}

// The parameters share one type, so swapped ids still compile and give an attribute the row of
// another. Keep the order source, slope, level, hysteresis.
constexpr auto analogEdge(tAttributeID source, tAttributeID slope, tAttributeID level, tAttributeID hysteresis) {
  return std::array{
      text(source, kDefaultTriggerSource),
      firstOf(slope, kEnumList<kSlopeRising, kSlopeFalling>),
      f64(level, 0, kAnyFiniteValue),
      f64(hysteresis, 0, kHysteresisRange),
  };
}

// Top and bottom both start at 0 and are limited one by one; no row relates the two.
constexpr auto analogWindow(tAttributeID source, tAttributeID condition, tAttributeID top, tAttributeID bottom) {
  return std::array{
      text(source, kDefaultTriggerSource),
      firstOf(condition, kEnumList<kWindowConditionEntering, kWindowConditionLeaving>),
      f64(top, 0, kAnyFiniteValue),
      f64(bottom, 0, kAnyFiniteValue),
  };
}

inline constexpr std::array kGeneralTrigger{
    firstOf(kAttributeStartTriggerType, kTriggerTypes),
    firstOf(kAttributeReferenceTriggerType, kTriggerTypes),
};

inline constexpr auto kStartDigitalEdgeTrigger =
    digitalEdge(kAttributeStartTriggerDigitalSource, kAttributeStartTriggerDigitalEdge);

inline constexpr auto kRefDigitalEdgeTrigger =
    digitalEdge(kAttributeReferenceTriggerDigitalSource, kAttributeReferenceTriggerDigitalEdge);

// Four blocks of 4 rows give 16, with the start trigger's edge and window rows ahead of those of
// the reference trigger.
inline constexpr auto kAnalogEdgeTrigger =
    join(analogEdge(kAttributeStartTriggerAnalogEdgeSource, kAttributeStartTriggerAnalogEdgeSlope,
                    kAttributeStartTriggerAnalogEdgeLevel, kAttributeStartTriggerAnalogEdgeHysteresis),
         analogWindow(kAttributeStartTriggerAnalogWindowSource, kAttributeStartTriggerAnalogWindowCondition,
                      kAttributeStartTriggerAnalogWindowTop, kAttributeStartTriggerAnalogWindowBottom),
         analogEdge(kAttributeReferenceTriggerAnalogEdgeSource, kAttributeReferenceTriggerAnalogEdgeSlope,
                    kAttributeReferenceTriggerAnalogEdgeLevel, kAttributeReferenceTriggerAnalogEdgeHysteresis),
         analogWindow(kAttributeReferenceTriggerAnalogWindowSource, kAttributeReferenceTriggerAnalogWindowCondition,
                      kAttributeReferenceTriggerAnalogWindowTop, kAttributeReferenceTriggerAnalogWindowBottom));

}  // namespace nKVSIGX100::nRanges
