/*
 * Binds the start and reference trigger types to the device's broker and value ranges, and leaves
 * lookup and export to the attribute table that lists both.
 */
#include "kvsigx/trigger/tTriggerExpert.h"

#include "kvsigx/support/expertSupport.h"

namespace nKVSIGX100 {

void tTriggerExpert::initialize(const tDeviceContext& context, tStatus2& status) {
  if (status.isFatal()) return;
  attributes_.setOwner(context.broker, status);
  applyAttributeRangeInitializer(*this, context.caps->timingCaps->timingRangeInitializers.generalTrigger, status);
}

// Neither trigger type has variants, so every request is refused, whatever its ID.
tAttributeBase* tTriggerExpert::getAttributeVariant(tAttributeID, uint32_t, tStatus2& status) {
  return refuse(kStatusNotImplemented, status);
}

tAttributeBase* tTriggerExpert::getAttribute(tAttributeID id, tStatus2& status) { return attributes_.find(id, status); }

void tTriggerExpert::exportAttributes(iObjectWriter& writer, tStatus2& status) const {
  attributes_.exportTo(writer, status);
}

}  // namespace nKVSIGX100
