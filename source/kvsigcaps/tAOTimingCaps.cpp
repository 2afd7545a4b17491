#include "kvsigcaps/tAOTimingCaps.h"

namespace nKVSIGR100 {
namespace {

struct tFactorBand {
  uint32_t factor;
  tInterval rates;
};

// Each table starts with the band without interpolation.
constexpr tFactorBand kFastOutputBands[] = {
    {1, {102400, 204800}}, {2, {51200, 102400}}, {4, {25600, 51200}}, {8, {12800, 25600}},
    {16, {6400, 12800}},   {32, {3200, 6400}},   {64, {1600, 3200}},  {128, {1000, 1600}},
};
constexpr tFactorBand kSlowOutputBands[] = {
    {1, {51200, 102400}}, {2, {25600, 51200}}, {4, {12800, 25600}}, {8, {6400, 12800}},
    {16, {3200, 6400}},   {32, {1600, 3200}},  {64, {800, 1600}},
};

tInterval findBand(std::span<const tFactorBand> bands, uint32_t factor) {
  for (const tFactorBand& band : bands) {
    if (band.factor == factor) return band.rates;
  }
  return bands.front().rates;
}

}  // namespace

tInterval getRateRangeForFactor(const tAOTimingCaps& timing, uint32_t factor, tStatus2& status) {
  if (status.isFatal()) return kFastOutputBands[0].rates;
  const bool isFast = timing.maximumRate > kSlowOutputBands[0].rates.maximum;
  return isFast ? findBand(kFastOutputBands, factor) : findBand(kSlowOutputBands, factor);
}

}  // namespace nKVSIGR100
