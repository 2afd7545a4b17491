#include "kvtrmpu/estimators.h"

#include <algorithm>
#include <cmath>

namespace nKVTRMP100 {
namespace {

// Close to a Hann window, without a cosine for each sample. `position` runs from 0 to 1.
double taper(double position) {
  const double parabola = position * (1 - position);
  return parabola * parabola;
}

}  // namespace

std::vector<tLevels> estimateLevels(std::span<const int32_t> samples, size_t width, tWeighting weighting) {
  const size_t count = samples.size() / width;
  std::vector<double> sums(width);
  std::vector<double> squares(width);
  double totalWeight = 0.0;
  for (size_t i = 0; i < count; ++i) {
    const double position = (static_cast<double>(i) + 0.5) / static_cast<double>(count);
    const double weight = weighting == tWeighting::kTapered ? taper(position) : 1.0;
    totalWeight += weight;
    for (size_t slot = 0; slot < width; ++slot) {
      const double sample = samples[i * width + slot];
      sums[slot] += weight * sample;
      squares[slot] += weight * sample * sample;
    }
  }

  std::vector<tLevels> levels(width);
  for (size_t slot = 0; slot < width; ++slot) {
    const double mean = sums[slot] / totalWeight;
    levels[slot] = {mean, std::sqrt(std::max(0.0, squares[slot] / totalWeight - mean * mean))};
  }
  return levels;
}

}  // namespace nKVTRMP100
