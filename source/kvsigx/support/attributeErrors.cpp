/*
 * Builds the reports for errors that name attributes and hands each to raise together with the
 * caller's site.
 */
#include "kvsigx/support/attributeErrors.h"

namespace nKVSIGX100 {

void raiseForProperty(tStatus2& status, int32_t code, int32_t tag, tAttributeID id, const tRaiseSite& site) {
  raise(status, code, tAttributeReport().addPropertyIDItem(tag, id), site);
}

void raiseRateNeedsDecimation(tStatus2& status, double rate, const tRaiseSite& site) {
  // The type int32_t matters: addProperty then reports the value as an enumerator of the property,
  // where a uint32_t would appear as a plain number.
  constexpr int32_t kOff = 0;
  raise(status, kStatusRateNeedsChannelSetting,
        tAttributeReport()
            .addProperty(kAttributeSampleRate, rate, kTagRejectedValue)
            .addLineBreak()
            .addProperty(kAttributeAILowRateDecimationEnable, kOff, kTagRejectedValue),
        site);
}

}  // namespace nKVSIGX100
