#pragma once

#include "kvcore.h"

namespace nKVSIGR100 {

// Room for the raw samples of one measurement, kept from one measurement to the next.
class tSampleBuffer {
 public:
  // A smaller count keeps the memory. Without memory the count is 0, with kStatusOutOfMemory.
  void setSampleCount(uint32_t count, tStatus2& status);
  uint32_t getSampleCount() const { return count_; }
  // As many as the count.
  std::span<int32_t> samples() { return {samples_.data(), count_}; }

 private:
  tVector<int32_t> samples_;
  uint32_t count_ = 0;
};

}  // namespace nKVSIGR100
