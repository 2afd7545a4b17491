/*
 * Implements the parts of an attribute that do not depend on its value type: the last step of the
 * class lookup, the hand-over to the committal strategy, and the lock on a committed task.
 */
#include "kvacqfu/tAttributeBase.h"

#include "kvacqfu/iPrimitiveSettingsBroker.h"
#include "kvdiagu/tStatus2Description.h"

namespace nKVEXL200 {

const void* tAttributeBase::___KOBXDynamicCast(const nKVOBM100::tClassID& wanted) const {
  return wanted == ___classID ? this : nullptr;
}

bool tAttributeBase::_invokeCommittalStrategy(tStatus2& status) {
  return committalStrategy && status.isNotFatal() && committalStrategy->commit(*this, status);
}

void tAttributeBase::setStatusAndDescription(int32_t code, tStatus2& status, const tRaiseSite& site) const {
  nKVDIAG100::tStatus2Description description;
  tStatus2 dropped;
  description.addReportItem(kTagProperty, nKVDIAG100::tPropertyIDReportable(id), dropped);
  raise(status, code, description, site);
}

bool tAttributeBase::requireUnlocked(tStatus2& status) const {
  // Without an owner nothing is locked. A committal strategy lifts the lock, because it can carry
  // the new value to the committed task.
  if (owner && owner->isCommitted(status) && !committalStrategy) {
    setStatusAndDescription(kStatusAttributeLockedWhileCommitted, status);
  }
  return status.isNotFatal();
}

}  // namespace nKVEXL200
