#include <benchmark/benchmark.h>

#include <ctime>

#include "emulator/tPluggedBoard.h"
#include "host/loader/tLoadedLibrary.h"
#include "kvacqfu/task/tTask.h"

namespace {

using nKVEXL200::tTask;

constexpr int kRepeatedVerifications = 10;

double processorMicroseconds() { return static_cast<double>(std::clock()) * 1e6 / CLOCKS_PER_SEC; }

// Creating and verifying an input task on a PXIe-8349, then verifying it again unchanged. Goals for 16 channels: at
// most 1 ms and 512 KiB of the platform allocator, and a fifth of that time for verifying again. Neither the time nor
// the memory of a channel may grow with their number.
void createAndVerifyTask(benchmark::State& state) {
  const nHost::tLoadedLibrary library;
  tStatus2 status;
  const nKVEMU100::tPluggedBoard board("Dev1", "PXIe-8349", status);
  std::vector<tWString> channels;
  for (int64_t index = 0; index < state.range(0); ++index) channels.push_back(widenBytes("ai" + std::to_string(index)));

  const uint64_t bytesBefore = allocatorStatistics().liveBytes;
  resetAllocatorPeak();
  double firstTime = 0.0, againTime = 0.0;
  for (auto _ : state) {
    const double start = processorMicroseconds();
    tTask task(board->guid(), "", status);
    for (const tWString& channel : channels) task.addChannel(channel, status);
    task.verify(status);
    const double verified = processorMicroseconds();
    for (int repeat = 0; repeat < kRepeatedVerifications; ++repeat) task.verify(status);
    firstTime += verified - start;
    againTime += (processorMicroseconds() - verified) / kRepeatedVerifications;
  }
  if (status.isFatal()) return state.SkipWithError("the task did not verify");

  const auto count = static_cast<double>(channels.size());
  const double peakKiB = static_cast<double>(allocatorStatistics().peakBytes - bytesBefore) / 1024;
  state.counters["first_us"] = {firstTime, benchmark::Counter::kAvgIterations};
  state.counters["again_us"] = {againTime, benchmark::Counter::kAvgIterations};
  state.counters["again/first"] = againTime / firstTime;
  state.counters["peak_KiB"] = peakKiB;
  state.counters["us/channel"] = {firstTime / count, benchmark::Counter::kAvgIterations};
  state.counters["KiB/channel"] = peakKiB / count;
}
BENCHMARK(createAndVerifyTask)->ArgName("channels")->RangeMultiplier(2)->Range(1, 16)->Unit(benchmark::kMicrosecond);

}  // namespace
