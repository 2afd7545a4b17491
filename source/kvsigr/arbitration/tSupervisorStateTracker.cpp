/*
 * Holds the rule behind the tracker's moves: allows() judges a step and move() stores it.
 */
#include "kvsigr/arbitration/tSupervisorStateTracker.h"

namespace nKVSIGR100 {

// No operation has Created as its target, so nothing leads back there.
bool tSupervisorStateTracker::allows(tSupervisorState target) const {
  // From Reserved (3) only Connected (2) and Committed (4) pass; staying at 3 is refused.
  return target == state_ + 1 || target == state_ - 1;
}

void tSupervisorStateTracker::move(tSupervisorState target, tStatus2& status) {
  if (require(allows(target), kStatusStateTransitionNotAllowed, status)) state_ = target;
}

void tSupervisorStateTracker::forceMove(tSupervisorState target, tStatus2& status) {
  // The local status hides an earlier error from move().
  onFreshStatus(status, [&](tStatus2& local) { move(target, local); });
}

tInstance<tSupervisorStateTracker> createSupervisorStateTracker(tStatus2& status) {
  return newInstanceAs<tSupervisorStateTracker>(tClass::of<tSupervisorStateTracker>(), status);
}

}  // namespace nKVSIGR100
