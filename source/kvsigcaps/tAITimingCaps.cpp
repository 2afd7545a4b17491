/*
 * Maps an oversampling factor back to the sample rates it serves, using the band limits of the
 * model's oversampling record.
 */
#include "kvsigcaps/tAITimingCaps.h"

namespace nKVSIGR100 {

tInterval tAITimingCaps::getAITimingPair(const tOversamplingCaps* oversampling, uint32_t factor,
                                         tStatus2& status) const {
  if (oversampling == nullptr) {
    raise(status, kStatusTimingRecordMissing);
    return {minimumRate, maximumRate};
  }
  const double midRateLimit = oversampling->midRateLimit;
  const tInterval topBand{midRateLimit, maximumRate};
  if (status.isFatal()) return topBand;

  // The low factor is tested first, so it wins if a model uses the same factor for both bands.
  if (factor == oversampling->lowRateFactor) return {minimumRate, oversampling->boundaryRate};
  if (factor == oversampling->midRateFactor) {
    return {oversampling->boundaryRate, midRateLimit == kUpToMaximumRate ? maximumRate : midRateLimit};
  }
  return topBand;
}

}  // namespace nKVSIGR100
