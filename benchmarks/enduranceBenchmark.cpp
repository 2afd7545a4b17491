/*
 * Runs two kinds of session against an emulated board and compares the allocator's live blocks and
 * bytes before and after the loop. Both workloads, a task cycle and an EEPROM session, hand a
 * lambda to one shared harness, which plugs the board in, times the loop and turns a fatal status
 * or a leftover into a benchmark error. The library is loaded before the board is plugged in and
 * outlives it, and both stay up for the whole loop, so neither counts as a difference.
 */
#include <benchmark/benchmark.h>

#include "emulator/tPluggedBoard.h"
#include "host/loader/tLoadedLibrary.h"
#include "kvacqfu/task/tTask.h"
#include "kvsigr/tDirectEEPROMAccess.h"

// A program that runs for months repeats these without end. Goal: 10,000 of each leave the platform allocator where it
// began.
namespace {

using nKVEMU100::tBoard;

constexpr int kRepetitions = 10'000;

// Times `job(board, status)`, and fails on an error or on any difference in the allocator.
template <class Job>
void repeat(benchmark::State& state, const char* model, Job job) {
  tStatus2 status;
  const nKVEMU100::tPluggedBoard board("Dev1", model, status);
  // The board is dereferenced from here on, so a failed plug-in has to end the run first.
  if (status.isFatal()) return state.SkipWithError(statusCodeName(status.getCode()));
  board->stopLogging();

  const tAllocatorStatistics before = allocatorStatistics();
  for (auto _ : state) job(*board, status);
  const tAllocatorStatistics after = allocatorStatistics();

  const auto blocks = static_cast<int64_t>(after.liveBlocks - before.liveBlocks);
  const auto bytes = static_cast<int64_t>(after.liveBytes - before.liveBytes);
  state.counters["blocks_left"] = static_cast<double>(blocks);
  state.counters["bytes_left"] = static_cast<double>(bytes);
  // Averaged over the iterations: 500,000 requests in 10,000 cycles show as 50.
  state.counters["allocations"] = {static_cast<double>(after.requests - before.requests),
                                   benchmark::Counter::kAvgIterations};
  // One status serves all repetitions and is looked at only after the loop. An error goes first,
  // since the allocator's difference means little when cycles were cut short.
  if (status.isFatal()) return state.SkipWithError(statusCodeName(status.getCode()));
  // Anything but zero fails, so freeing memory that was live before the loop counts as much as
  // leaving some behind.
  if (blocks == 0 && bytes == 0) return;
  state.SkipWithError((std::to_string(bytes) + " bytes left in " + std::to_string(blocks) + " blocks").c_str());
}

void taskCycles(benchmark::State& state, const char* model, const char16_t* channel) {
  const nHost::tLoadedLibrary library;
  repeat(state, model, [&](const tBoard& board, tStatus2& status) {
    // The task lives for one repetition: its destructor runs when the lambda returns, so what it
    // holds must be gone before the second reading of the allocator.
    nKVEXL200::tTask task(board.guid(), "", status);
    task.addChannel(channel, status);
    task.start(status);
    task.uncommit(status);
  });
}

void eepromSessions(benchmark::State& state, const char* model) {
  const nHost::tLoadedLibrary library;
  auto* open = FIND_EXPORT(nKVSIGR100_sigEEPROMSessionOpen);
  auto* read = FIND_EXPORT(nKVSIGR100_sigEEPROMReadBlock);
  auto* write = FIND_EXPORT(nKVSIGR100_sigEEPROMWriteBlock);
  auto* writeChecksum = FIND_EXPORT(nKVSIGR100_sigEEPROMWriteChecksum);
  auto* close = FIND_EXPORT(nKVSIGR100_sigEEPROMSessionClose);
  repeat(state, model, [&](const tBoard& board, tStatus2& status) {
    constexpr uint32_t kAddress = 496;
    uint8_t bytes[4] = {};
    tEEPROMSession* session = open(board.name().c_str(), &status.code());
    // The four bytes read are written back as they are, so later repetitions meet the same data,
    // and the checksum follows the write it has to cover.
    read(session, kAddress, sizeof bytes, bytes, /*refresh=*/0, &status.code());
    write(session, kAddress, sizeof bytes, bytes, /*writeThrough=*/1, &status.code());
    writeChecksum(session, &status.code());
    close(session, &status.code());
  });
}

// The fixed count keeps the benchmark library from choosing one by elapsed time, and makes the
// leftovers comparable: one block lost per cycle shows as 10,000.
void endure(benchmark::internal::Benchmark* run) { run->Iterations(kRepetitions)->Unit(benchmark::kMicrosecond); }

BENCHMARK_CAPTURE(taskCycles, input832x, "PXI-8322", u"ai0")->Apply(endure);
BENCHMARK_CAPTURE(taskCycles, input831x, "PXI-8312", u"ai0")->Apply(endure);
BENCHMARK_CAPTURE(taskCycles, input834x, "PXIe-8349", u"ai0")->Apply(endure);
BENCHMARK_CAPTURE(taskCycles, input830x, "USB-8302", u"ai0")->Apply(endure);
BENCHMARK_CAPTURE(taskCycles, output831x, "PXI-8311", u"ao0")->Apply(endure);
BENCHMARK_CAPTURE(taskCycles, output830x, "USB-8301", u"ao0")->Apply(endure);

BENCHMARK_CAPTURE(eepromSessions, 832x, "PXI-8322")->Apply(endure);
BENCHMARK_CAPTURE(eepromSessions, 831x, "PXI-8311")->Apply(endure);
BENCHMARK_CAPTURE(eepromSessions, Tessera, "PXI-8346")->Apply(endure);
BENCHMARK_CAPTURE(eepromSessions, 8347, "PXIe-8347")->Apply(endure);
BENCHMARK_CAPTURE(eepromSessions, 830x, "USB-8301")->Apply(endure);

}  // namespace
