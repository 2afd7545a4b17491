#include <benchmark/benchmark.h>

#include "host/loader/tLoadedLibrary.h"
#include "kvoslu/eventLog.h"

namespace {

// Loading the library with all its registrations, and unloading it. Goal: at most 2 ms.
void loadLibrary(benchmark::State& state) {
  for (auto _ : state) {
    const nHost::tLoadedLibrary library;
    takeEventLog();
  }
}
BENCHMARK(loadLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
