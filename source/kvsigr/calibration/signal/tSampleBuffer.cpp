#include "kvsigr/calibration/signal/tSampleBuffer.h"

namespace nKVSIGR100 {

void tSampleBuffer::setSampleCount(uint32_t count, tStatus2& status) {
  if (status.isFatal()) return;
  if (count > samples_.size()) {
    samples_ = {};  // the old block goes first
    require(samples_.resize(count), kStatusOutOfMemory, status);
  }
  count_ = status.isFatal() ? 0 : count;
}

}  // namespace nKVSIGR100
