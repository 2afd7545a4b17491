/*
 * Translates a trigger request into this family's condition code and level span, and leaves the
 * record and its submission to the shared base class.
 */
#include "kvsigx/clock/tAnalogHWTriggerSubExpert831x.h"

#include "kvsigx/support/expertSupport.h"

namespace nKVSIGX100 {

using namespace nKVSIGR100;

namespace {

// By tComparatorMode.
constexpr tComparatorCode831x kConditionCodes[] = {
    kComparator831xBelow,
    kComparator831xAbove,
    kComparator831xInsideWindow,
    kComparator831xOutsideWindow,
    kComparator831xAboveWithHysteresis,
    kComparator831xBelowWithHysteresis,
};

}  // namespace

tAnalogHWTriggerSubExpert831x::tAnalogHWTriggerSubExpert831x(const tDeviceContext& context, tStatus2& status)
    : tAnalogHWTriggerSubExpert(context, environmentIDFromCapability(context.environmentCapability, status), status) {}

void tAnalogHWTriggerSubExpert831x::configureTrigger(uint32_t sourceChannel, tComparatorMode mode, double firstLevel,
                                                     double secondLevel, const tTriggerSourceRange& range, bool enable,
                                                     tStatus2& status) {
  // A range of -10 to 10 with a factor of 1.25 spans 25, so at 16 bits a level of 5 becomes code
  // 13107.
  const double span = (range.maximum - range.minimum) * caps_->aiCaps->channels->spanFactor;
  setCondition(sourceChannel, mode, kConditionCodes, status);
  setLevels(firstLevel, secondLevel, span, status);
  // Has to come last, because it submits the record that the two calls above fill in.
  setEnabled(enable, status);
}

}  // namespace nKVSIGX100
