#pragma once

#include "kvsigx/support/iAnalogHWTriggerSubExpert.h"
#include "kvsigx/trigger/tAnalogTrigger.h"

namespace nKVSIGX100 {

// Levels in the units of the source channel's input range.
struct tComparatorSetting {
  tComparatorMode mode = tComparatorMode::kFalling;
  double firstLevel = 0.0;
  double secondLevel = 0.0;
};

// Works out the comparator's setting for one analog trigger. It lives for one verification.
class tComparatorPlanner {
 public:
  tComparatorPlanner(tAnalogTrigger& trigger, const tTriggerSourceRange& range, uint32_t codeCount);

  // Converts the window's and the edge's levels, whichever kind the trigger is, and refuses the first that the
  // comparator cannot reach.
  void checkLevels(tStatus2& status);

  // After checkLevels.
  tComparatorSetting plan(tStatus2& status) const;

 private:
  using tLevel = tAnalogTrigger::tLevel;

  double toDeviceLevel(double value, tLevel& attribute, tAnalogTrigger::tSource& source, tStatus2& status) const;
  void reportLevelOutOfRange(tLevel& attribute, tAnalogTrigger::tSource& source, tStatus2& status) const;
  void explainByScale(tLevel& attribute, const tInterval& allowed, bool inverted, tStatus2& status) const;
  tComparatorSetting planEdge(tStatus2& status) const;
  tComparatorSetting planWindow(tStatus2& status) const;

  tAnalogTrigger& trigger_;
  const tTriggerSourceRange& range_;
  bool falling_ = false;

  // In the units of the input range.
  tInterval limits_;
  double top_ = 0.0;
  double bottom_ = 0.0;
  double level_ = 0.0;
  double hysteresisPoint_ = 0.0;
};

}  // namespace nKVSIGX100
