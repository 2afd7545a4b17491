#include "kvsigr/signalFunctions.h"

#include <bit>
#include <cmath>
#include <numbers>

#include "kvsigr/calibration/signal/splitRadixFFT.h"
#include "kvsigr/support/exportedCall.h"

namespace {

constexpr int32_t kRawCountsPerWindowCount = 128;

bool isPowerOfTwo(int n) { return n > 0 && std::has_single_bit(static_cast<unsigned>(n)); }

void halfComplexToPower(std::span<double> data) {
  const size_t n = data.size();
  const double scale = 1.0 / (static_cast<double>(n) * static_cast<double>(n));
  data[0] = data[0] * data[0] * scale;
  for (size_t k = 1; k < n / 2; ++k) data[k] = data[n - k] = (data[k] * data[k] + data[n - k] * data[n - k]) * scale;
  if (n > 1) data[n / 2] = data[n / 2] * data[n / 2] * scale;
}

}  // namespace

void hanningWindow(const int32_t* samples, double* out, int n) {
  if (n <= 0) return;
  const double step = 2 * std::numbers::pi / n;
  for (int i = 0; i < n; ++i) {
    const int32_t counts = samples[i] / kRawCountsPerWindowCount;
    out[i] = (0.5 - std::cos(i * step) * 0.5) * counts;
  }
}

void realFFT(double* data, int n, unsigned int log2n) {
  const auto length = static_cast<size_t>(n);
  if (!isPowerOfTwo(n) || static_cast<unsigned>(std::countr_zero(length)) != log2n) return;
  nKVSIGR100::transformToHalfComplex({data, length});
}

void computeSpectrum(double* data, int n, int* status) {
  nKVSIGR100::runExportedCall(status, [&](tStatus2& local) {
    if (!require(isPowerOfTwo(n), kStatusInvalidInternalArgument, local)) return;
    const std::span values(data, static_cast<size_t>(n));
    nKVSIGR100::transformToHalfComplex(values);
    halfComplexToPower(values);
  });
}
