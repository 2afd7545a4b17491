#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace nKVTRMP100 {

// One channel's samples in two numbers, both in raw counts.
struct tLevels {
  double dc = 0.0;
  double acRMS = 0.0;
};

enum class tWeighting {
  kEven,
  // Fades both ends out, so that a tone need not fill the samples with whole periods.
  kTapered,
};

// The levels of each of `width` interleaved channels. There must be at least one whole aggregate.
std::vector<tLevels> estimateLevels(std::span<const int32_t> samples, size_t width, tWeighting weighting);

}  // namespace nKVTRMP100
