#include "kvsynpu/tAccessoryControlOperationSequence.h"

namespace nKVSYNP100 {

void tAccessoryControlOperationSequence::addOperation(tAccessoryPhase phase,
                                                      const nKVRTL100::tControlOperation& operation, tStatus2& status) {
  if (status.isNotFatal()) require(steps_.push_back({phase, operation}), kStatusOutOfMemory, status);
}

void tAccessoryControlOperationSequence::clear(tStatus2& status) {
  if (status.isNotFatal()) steps_.clear();
}

void tAccessoryControlOperationSequence::list(tAccessoryPhase phase, iAdder& adder, tStatus2& status) const {
  for (const tStep& step : steps_) {
    if (step.phase == phase) adder.add(step.operation, status);
  }
}

}  // namespace nKVSYNP100
