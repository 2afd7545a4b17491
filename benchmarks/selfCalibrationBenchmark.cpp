#include <benchmark/benchmark.h>

#include "emulator/analog/tAnalog.h"
#include "emulator/tPluggedBoard.h"
#include "host/loader/tLoadedLibrary.h"
#include "host/tBoardCalibration.h"
#include "kvoslu/tVirtualClock.h"

namespace {

constexpr double kLargestErrorPPM = 10.0;

// The self-calibration of a PXI-8312 with errors, the emulator's share included and the waits on the virtual clock.
// Goal: at most 1 s. On a busy machine read the CPU column.
void selfCalibratePXI8312(benchmark::State& state) {
  const nHost::tLoadedLibrary library;
  const tVirtualClock clock;
  tStatus2 status;
  const nKVEMU100::tPluggedBoard board("Dev1", "PXI-8312", status);
  nKVEMU100::giveTypicalErrors(*board);
  const nHost::tBoardCalibration calibration(*board, status);
  if (status.isFatal()) return state.SkipWithError(statusCodeName(status.getCode()));

  for (auto _ : state) calibration->selfCalibrate(status);

  const double error = nKVEMU100::worstInputErrorPPM(*board);
  state.counters["error_ppm"] = error;
  state.counters["waited_s"] = {static_cast<double>(clock.elapsedMicroseconds()) / 1e6,
                                benchmark::Counter::kAvgIterations};
  if (status.isFatal() || !(error <= kLargestErrorPPM)) state.SkipWithError("the board is not calibrated");
}
BENCHMARK(selfCalibratePXI8312)->Unit(benchmark::kMillisecond);

}  // namespace
