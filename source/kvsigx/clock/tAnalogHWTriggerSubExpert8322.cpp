/*
 * Fills the comparator record through the shared base class, then adapts it to this family with a
 * window flag and halved level codes before submitting it.
 */
#include "kvsigx/clock/tAnalogHWTriggerSubExpert8322.h"

namespace nKVSIGX100 {

using namespace nKVSIGR100;

namespace {

// By tComparatorMode.
constexpr tComparatorCode8322 kConditionCodes[] = {
    kComparator8322Below,
    kComparator8322Above,
    kComparator8322Window,
    kComparator8322Window,
    kComparator8322AboveWithHysteresis,
    kComparator8322BelowWithHysteresis,
};

}  // namespace

tAnalogHWTriggerSubExpert8322::tAnalogHWTriggerSubExpert8322(const tDeviceContext& context, tStatus2& status)
    : tAnalogHWTriggerSubExpert(context, {nKVRTL100::tEnvironmentID::kKernelMode, 0, status}, status) {}

void tAnalogHWTriggerSubExpert8322::configureTrigger(uint32_t sourceChannel, tComparatorMode mode, double firstLevel,
                                                     double secondLevel, const tTriggerSourceRange& range, bool enable,
                                                     tStatus2& status) {
  setCondition(sourceChannel, mode, kConditionCodes, status);
  setLevels(firstLevel, secondLevel, range.maximum - range.minimum, status);
  // After an error setLevels has left the earlier codes in the record, and going on would halve
  // them a second time.
  if (status.isFatal()) return;

  tAnalogHWTrigger8322Settings& record = triggerSettings_.settings;
  // Both window modes share one condition code, so this flag alone tells them apart.
  record.windowFlag = mode == tComparatorMode::kLeavingWindow;
  // This comparator counts in steps of two codes.
  record.firstLevelCode /= 2;
  // Integer division cuts toward zero: 7 becomes 3 and -7 becomes -3.
  record.secondLevelCode /= 2;
  setEnabled(enable, status);
}

}  // namespace nKVSIGX100
