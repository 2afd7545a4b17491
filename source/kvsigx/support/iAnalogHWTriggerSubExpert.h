#pragma once

#include "kvsigx/support/expertTypes.h"
#include "kvsigx/support/tTriggerSourceRange.h"

namespace nKVSIGX100 {

// What the comparator waits for, and what its first and second level then are.
enum class tComparatorMode : uint32_t {
  kFalling = 0,                // 0, level
  kRising = 1,                 // level, 0
  kEnteringWindow = 2,         // top, bottom
  kLeavingWindow = 3,          // top, bottom
  kRisingWithHysteresis = 4,   // level, level - hysteresis
  kFallingWithHysteresis = 5,  // level + hysteresis, level
};

// Turns a verified analog trigger into the record of the device's one comparator. The device expert owns it.
class iAnalogHWTriggerSubExpert {
 public:
  virtual ~iAnalogHWTriggerSubExpert() = default;

  // Both submit the record. The levels are in the units of the range, of which only the two ends are read.
  virtual void configureTrigger(uint32_t sourceChannel, tComparatorMode mode, double firstLevel, double secondLevel,
                                const tTriggerSourceRange& range, bool enable, tStatus2& status) = 0;
  virtual void setEnabled(bool enable, tStatus2& status) = 0;

  virtual void addCommitOperations(iControlOperationAdder& adder, tStatus2& status) = 0;
  virtual void addStartOperations(iControlOperationAdder& adder, tStatus2& status) = 0;
  virtual void addStopOperations(iControlOperationAdder& adder, tStatus2& status) = 0;
  virtual void addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) = 0;

  virtual uint32_t getCodeCount() const = 0;
};

}  // namespace nKVSIGX100
