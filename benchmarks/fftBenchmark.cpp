/*
 * Times the library's realFFT and an FFTW plan on the same noise and checks that their results
 * agree. Each iteration runs both on fresh copies of one input, so a change in the machine's load
 * tends to fall on both, and only the transforms themselves are timed. After the loop the results
 * of the last iteration are compared.
 */
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <random>
#include <vector>

#include "host/loader/tLoadedLibrary.h"
#include "kvsigr/signalFunctions.h"

namespace {

constexpr unsigned kLog2Length = 17;
constexpr int kLength = 1 << kLog2Length;
constexpr double kLargestRelativeDifference = 1e-12;

using tValues = std::vector<double>;

tValues noise() {
  // The fixed seed gives the same input in each run, which keeps runs comparable.
  std::mt19937 generator(1);
  std::uniform_real_distribution<double> distribution(-1.0, 1.0);
  tValues values(kLength);
  for (double& value : values) value = distribution(generator);
  return values;
}

// Refills `data`, and answers the processor time of the transform alone, in seconds.
template <class Transform>
double timeTransform(const tValues& input, tValues& data, Transform transform) {
  // A transform in place overwrites its input, so the data are refilled each time, before the
  // clock starts.
  std::ranges::copy(input, data.begin());
  const std::clock_t start = std::clock();
  transform();
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double relativeDifference(const tValues& values, const tValues& reference) {
  double largest = 0.0, difference = 0.0;
  for (size_t i = 0; i < reference.size(); ++i) {
    largest = std::max(largest, std::abs(reference[i]));
    difference = std::max(difference, std::abs(values[i] - reference[i]));
  }
  // Dividing by the largest reference value, not value by value, keeps results near zero from
  // dominating: a difference of 5e-10 against a peak of 500 gives 1e-12.
  return difference / largest;
}

// realFFT of 131072 points, in turns with FFTW's half-complex transform planned with FFTW_ESTIMATE, in place (argument
// 1) and out of place (0). Goal: a ratio of at most 1, and agreement to 1e-12 of the largest value.
void realFFTAgainstFFTW(benchmark::State& state) {
  const nHost::tLoadedLibrary library;
  auto* const transform = library.find<decltype(realFFT)>("realFFT");
  const tValues input = noise();
  tValues ours(kLength), theirInput(kLength), theirOutput(kLength);
  tValues& theirs = state.range(0) ? theirInput : theirOutput;
  // Values are compared index by index, so realFFT must order its output as FFTW_R2HC does: real
  // parts rising, then imaginary parts falling.
  fftw_plan plan = fftw_plan_r2r_1d(kLength, theirInput.data(), theirs.data(), FFTW_R2HC, FFTW_ESTIMATE);

  double ourTime = 0.0, theirTime = 0.0;
  for (auto _ : state) {
    ourTime += timeTransform(input, ours, [&] { transform(ours.data(), kLength, kLog2Length); });
    theirTime += timeTransform(input, theirInput, [&] { fftw_execute(plan); });
  }
  fftw_destroy_plan(plan);

  const double difference = relativeDifference(ours, theirs);
  state.counters["realFFT_us"] = {ourTime * 1e6, benchmark::Counter::kAvgIterations};
  state.counters["FFTW_us"] = {theirTime * 1e6, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = ourTime / theirTime;
  state.counters["difference_e-15"] = difference * 1e15;
  // The negated test also fails on NaN, which 0 / 0 gives when both results are all zeros.
  if (!(difference <= kLargestRelativeDifference)) state.SkipWithError("realFFT and FFTW disagree");
}
BENCHMARK(realFFTAgainstFFTW)->ArgName("inPlace")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
