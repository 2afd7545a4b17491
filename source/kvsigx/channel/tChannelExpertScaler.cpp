/*
 * Passes a value along a chain of scaling steps by recursion: each step does its own conversion
 * and hands the rest to a neighbour with the same selector, direction and status. The inner
 * neighbour comes from bindInnerScaler, while the outer one is looked up on first use.
 */
#include "kvsigx/channel/tChannelExpertScaler.h"

namespace nKVSIGX100 {

double tChannelExpertScaler::scale(double value, tScaleSelector selector, tScaleDirection direction, bool coerce,
                                   bool* inverted, tStatus2& status) {
  if (status.isFatal()) return value;
  // Looked up for the inward directions too, so the first scale call without an earlier error
  // fixes the outer binding.
  iChannelExpertScaler* outerScaler = getOuterScaler(status);
  const auto through = [&](iChannelExpertScaler* neighbour, double input) {
    return neighbour ? neighbour->scale(input, selector, direction, coerce, inverted, status) : input;
  };
  const auto outward = [&](double input) { return scaleOutward(input, selector, coerce, inverted, status); };
  const auto inward = [&](double input) { return scaleInward(input, selector, coerce, inverted, status); };

  switch (direction) {
    case tScaleDirection::kOutwardFromHere: return through(outerScaler, outward(value));
    case tScaleDirection::kInwardFromHere: return through(innerScaler_, inward(value));
    // Here the neighbour runs first, so the value starts at the far end of the chain and this step
    // converts it last.
    case tScaleDirection::kOutwardToHere: return outward(through(innerScaler_, value));
    case tScaleDirection::kInwardToHere: return inward(through(outerScaler, value));
  }
  return value;
}

void tChannelExpertScaler::bindInnerScaler(nKVEXL200::iChannelExpert* innerExpert, tStatus2& status) {
  if (status.isFatal() || !innerExpert) return;
  innerScaler_ =
      castTo<iChannelExpertScaler>(innerExpert->getInterfaceOrInner(tClass::of<iChannelExpertScaler>(), status));
}

iChannelExpertScaler* tChannelExpertScaler::getOuterScaler(tStatus2& status) {
  if (!outerBound_ && status.isNotFatal()) {
    bindOuterScaler(status);
    // Set even when the lookup failed, so it is not tried again.
    outerBound_ = true;
  }
  return outerScaler_;
}

}  // namespace nKVSIGX100
