#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>

#include "host/loader/tLoadedLibrary.h"
#include "kvsigr/signalFunctions.h"

namespace {

using tValues = std::vector<double>;

struct SignalFunctions : testing::Test {
  void SetUp() override { ASSERT_TRUE(window && transform && spectrum); }

  tValues spectrumOf(tValues data, int n, int& status) const {
    spectrum(data.data(), n, &status);
    return data;
  }

  nHost::tLoadedLibrary library;
  decltype(hanningWindow)* window = library.find<decltype(hanningWindow)>("hanningWindow");
  decltype(realFFT)* transform = library.find<decltype(realFFT)>("realFFT");
  decltype(computeSpectrum)* spectrum = library.find<decltype(computeSpectrum)>("computeSpectrum");
};

std::complex<double> transformByDefinition(const tValues& x, size_t k) {
  std::complex<double> sum;
  for (size_t j = 0; j < x.size(); ++j) {
    const double turns = static_cast<double>(j * k % x.size()) / static_cast<double>(x.size());
    sum += x[j] * std::polar(1.0, -2 * std::numbers::pi * turns);
  }
  return sum;
}

TEST_F(SignalFunctions, WindowIsPeriodicAndCutsTowardZero) {
  const int32_t samples[] = {12800, 1280, -129, 255};
  tValues out(4, 9.0);
  window(samples, out.data(), 0);
  window(samples, out.data(), -1);
  EXPECT_EQ(out, tValues(4, 9.0));
  window(samples, out.data(), 4);
  const double expected[] = {0.0, 5.0, -1.0, 0.5};
  for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-14) << i;
}

TEST_F(SignalFunctions, TransformMatchesItsDefinitionAtEveryLength) {
  std::mt19937 generator(1);
  for (unsigned log2n = 0; log2n <= 17; ++log2n) {
    const size_t n = size_t{1} << log2n;
    tValues x(n);
    for (double& value : x) value = std::uniform_real_distribution(-1.0, 1.0)(generator);
    tValues data = x;
    transform(data.data(), static_cast<int>(n), log2n);

    // Every bin of the short lengths, and a few of the long ones, whose energy vouches for the others.
    double energy = 0.0, transformedEnergy = 0.0;
    for (size_t k = 0; k < n; ++k) {
      energy += x[k] * x[k];
      transformedEnergy += data[k] * data[k] * (k == 0 || k == n / 2 ? 1 : 2) / static_cast<double>(n);
    }
    EXPECT_NEAR(transformedEnergy / energy, 1.0, 1e-12) << n;
    for (size_t k = 0; k <= n / 2; k += n <= 2048 ? 1 : n / 32 + 13) {
      const std::complex<double> bin(data[k], k == 0 || k == n / 2 ? 0.0 : data[n - k]);
      ASSERT_LT(std::abs(bin - transformByDefinition(x, k)), 1e-10) << "bin " << k << " of " << n;
    }
  }
}

TEST_F(SignalFunctions, TransformLeavesOtherLengthsAlone) {
  const tValues x{1, 2, 3, 4, 5, 6, 7, 8};
  for (const auto& [n, log2n] : {std::pair{8, 2U}, {8, 4U}, {8, 35U}, {6, 1U}, {0, 32U}, {-8, 3U}, {INT32_MIN, 31U}}) {
    tValues data = x;
    transform(data.data(), n, log2n);
    EXPECT_EQ(data, x) << n << ", " << log2n;
  }
}

TEST_F(SignalFunctions, SpectrumIsTheTwoSidedPower) {
  int status = 0;
  EXPECT_EQ(spectrumOf({-3}, 1, status), tValues({9}));
  EXPECT_EQ(spectrumOf({3, 1}, 2, status), tValues({4, 1}));
  EXPECT_EQ(spectrumOf({1, 2, 3, 4}, 4, status), tValues({6.25, 0.5, 0.25, 0.5}));
  EXPECT_EQ(status, 0);
}

TEST_F(SignalFunctions, SpectrumKeepsTheDataOnAnError) {
  const tValues x{1, 2, 3, 4};
  for (auto [n, status, expected] : {std::tuple{3, 0, -223000}, {0, 0, -223000}, {-4, 7, -223000}, {4, -5, -5}}) {
    EXPECT_EQ(spectrumOf(x, n, status), x) << n;
    EXPECT_EQ(status, expected) << n;
  }
}

}  // namespace
