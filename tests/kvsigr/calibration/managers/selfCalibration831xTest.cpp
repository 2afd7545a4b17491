/*
 * Runs the self-calibration of the 831x family against an emulated board and checks its accuracy,
 * the words it stores, the order of its requests and its behaviour on failure. Where a test sets
 * errors on the analogue model or the EEPROM, it does so before calling selfCalibrate, then
 * compares the status and the stored bytes with what it expects. Where a test takes a snapshot, it
 * follows the damage and precedes the run, because it is the reference for what must stay
 * unchanged. The last two tests make single requests or allocations fail and reuse one bench, so
 * each run also starts from what the previous failure left.
 */
#include <cmath>

#include "emulator/tFPGARegisters.h"
#include "tests/support/tCalibrationBench.h"

namespace {

using namespace nKVEMU100;
using nKVTRM100::kCalibrationKindExternal;
using nKVTRM100::kCalibrationKindSelf;
using tWords = std::vector<int32_t>;

tWords storedWords(const tCalibrationBench& bench, uint32_t address, uint32_t count) {
  tWords words;
  for (uint32_t i = 0; i < count; ++i) words.push_back(bench.eeprom().stored<int32_t>(address + 4 * i));
  return words;
}

// All but the checksum and the self-calibration's date, temperature and words.
tBytes bytesThatStay(tBytes bytes) {
  // The ranges are half-open, so 44 to 56 clears bytes 44 to 55. With two inputs and two outputs
  // the words end at 64 + 2 * 48 + 2 * 24 = 208, inside the last range. Taking the address of
  // bytes[end] needs an image longer than 256 bytes.
  for (const auto& [first, end] : {std::pair{0, 2}, {44, 56}, {64, 256}}) std::fill(&bytes[first], &bytes[end], 0);
  return bytes;
}

TEST(SelfCalibration831x, EveryModelReadsAndGeneratesWithinTenPPMAfterwards) {
  // Counted so that the test can't pass by finding no model of the family.
  int modelCount = 0;
  for (const tModel& model : allModels()) {
    if (model.family != tFamily::k831x) continue;
    SCOPED_TRACE(model.name);
    ++modelCount;
    // Both checks are declared before the bench and therefore outlive it, so its teardown falls
    // within their scope.
    const tLeakCheck leakCheck;
    const tRuntimeCheck runtimeCheck;
    tCalibrationBench bench(model.name);
    giveTypicalErrors(*bench.board);
    bench.board.analog().referenceVolts = {4.96F, 5.04F};
    bench.eeprom().store(60, 4.96F);
    // Models with at most two inputs get NaN here and must still calibrate, so their result can't
    // depend on this field.
    bench.eeprom().store(504, model.aiChannelCount > 2 ? 5.04F : NAN);
    const tBytes before = bench.storedBytes();
    // The board must start out wrong by more than 1.8 percent, or the limit of 10 ppm below would
    // prove nothing.
    ASSERT_GT(worstInputErrorPPM(*bench.board), 18000);

    ASSERT_EQ(bench.selfCalibrate(), 0) << describe(bench.status);
    EXPECT_TRUE(bench.isDriverIdle());
    // Accuracy is measured after a power cycle, so it rests on what outlasts one and not on state
    // left by the run.
    bench.board->powerCycle();
    EXPECT_LE(worstInputErrorPPM(*bench.board), 10);
    for (uint32_t channel = 0; channel < model.aoChannelCount; ++channel) {
      // At 9 V the tolerance is 90 + 3 = 93 microvolts, while at 0.09 V it is 0.9 + 3 = 3.9
      // microvolts, so the fixed part dominates on the narrowest range.
      for (const auto& [gainCode, volts] : {std::pair{8U, 9.0}, {8U, -9.0}, {11U, 0.9}, {14U, -0.09}}) {
        // The narrowest output range is measured with the input's steps of 2.4 microvolts.
        EXPECT_NEAR(generateKnownVoltage(*bench.board, channel, gainCode, volts), volts, 1e-5 * std::abs(volts) + 3e-6);
      }
    }
    // The checksum is blanked in the comparison that follows because it changes with the words, so
    // its validity is tested separately.
    EXPECT_TRUE(bench.eeprom().hasValidChecksum());
    EXPECT_EQ(bytesThatStay(bench.storedBytes()), bytesThatStay(before));
  }
  EXPECT_EQ(modelCount, 9);
}

TEST(SelfCalibration831x, StoresTheWordsOfAKnownBoardWhateverItHeldBefore) {
  tCalibrationBench bench("PXI-8311");
  bench.board.analog().setInputErrors({.gain = 1.02, .offset = 640040});
  bench.board.analog().setOutputErrors({.gain = 0.97, .offset = 0.02});
  bench.board->part<tFPGARegisters>().temperature = -7.25;
  // These 144 bytes are exactly the words of two inputs and two outputs, each preset to -1. A
  // calibration that built on the old words instead of replacing them would miss the expected
  // values.
  bench.eeprom().storeBytes(64, tBytes(144, 0xFF));
  ASSERT_EQ(bench.selfCalibrate(), 0) << describe(bench.status);

  // Six gain words are followed by six offset words, 48 bytes per channel. Unity gain is 2^23, so
  // a gain of 1.02 needs about 8388608 / 1.02 = 8224125. An offset word counts steps of 64, so
  // 640040 becomes -10000.
  const tWords input{8224128, 8224128, 8224126, 8224126, 8224126, 8224126,
                     -10000,  -10000,  -10000,  -10000,  -10000,  -10000};
  // Three gain words precede three offset words, 24 bytes per channel. A gain of 0.97 needs about
  // 8388608 / 0.97 = 8648049.
  const tWords output{8648106, 8648047, 8648049, -13379, -13419, -13420};
  for (const uint32_t channel : {0, 1}) {
    EXPECT_EQ(storedWords(bench, 64 + 48 * channel, 12), input);
    EXPECT_EQ(storedWords(bench, 160 + 24 * channel, 6), output);
  }

  // 48 readings for the inputs and 24 for the outputs wait 1.125 s each, after nine periods of 21384 microseconds.
  EXPECT_NEAR(static_cast<double>(bench.board.clock.elapsedMicroseconds()), 72 * 1125000 + 9 * 21384, 2000);
  // The waits add up to 81.19 s, of which the stored date shows the 81 whole seconds.
  EXPECT_EQ(bench.eeprom().stored<int64_t>(44), tVirtualClock::kDefaultStart.seconds + 81);
  EXPECT_EQ(bench->getCalibrationDate(kCalibrationKindSelf, bench.status).seconds, bench.eeprom().stored<int64_t>(44));
  // -7.25 has an exact binary form, so comparing for equality is sound. The external temperature
  // must keep its earlier value.
  EXPECT_EQ(bench->getCalibrationTemperature(kCalibrationKindSelf, bench.status), -7.25);
  EXPECT_EQ(bench->getCalibrationTemperature(kCalibrationKindExternal, bench.status), 25.0);
}

TEST(SelfCalibration831x, BeginsAfterItsRuntimesOpenAndEndsAfterTheyClose) {
  tCalibrationBench bench("PXI-8315");
  // Drops the requests made while the bench was set up, so that the codes begin with the run
  // itself.
  bench.board.takeLog();
  ASSERT_EQ(bench.selfCalibrate(), 0);
  const std::vector<uint32_t> codes = bench.board.takeCodes();
  // The parentheses matter: with braces, the deduced vector would hold the two iterators instead
  // of the codes between them.
  EXPECT_EQ(std::vector(codes.begin(), codes.begin() + 6), (std::vector<uint32_t>{1, 1, 9, 262, 262, 267}));
  EXPECT_EQ(std::vector(codes.end() - 9, codes.end()), (std::vector<uint32_t>{268, 269, 258, 259, 269, 266, 4, 4, 10}));

  bench.releaseManager();
  EXPECT_EQ(bench.board.takeCodes(), (std::vector<uint32_t>{1, 270, 4, 1, 266, 4}));
}

TEST(SelfCalibration831x, ABoardOutOfLimitsKeepsItsStoredWordsAndWorksWithThem) {
  using tBench = tCalibrationBench;
  // Each row damages one thing on a board that otherwise has typical errors. Limits are probed
  // from both sides: 10 V is 2^23 steps, so 0.029 V is 24326.96 steps, and 24326 passes where
  // 24327 fails. In a report, the number after the equals sign is the index of the input or output
  // at fault.
  const struct {
    const char* model;
    void (*damage)(tBench&);
    int32_t code;
    const char* report;
  } cases[] = {
      {"PXI-8311", [](tBench& b) { b.eeprom().store(60, 4.95F); }, -200545, ""},
      {"PXI-8311", [](tBench& b) { b.eeprom().store(60, 0xFFFFFFFF); }, -200545, ""},
      {"PXI-8312", [](tBench& b) { b.eeprom().store(504, 5.05F); }, -200545, ""},
      // At 0 dB the limit of 0.029 V is a correction of 24327 steps.
      {"PXI-8315", [](tBench& b) { b.board.analog().inputErrors[3][8].offset = -24326 * 64; }, 0, ""},
      {"PXI-8315", [](tBench& b) { b.board.analog().inputErrors[3][8].offset = -24327 * 64; }, -200717, "39=3"},
      {"PXI-8311", [](tBench& b) { b.board.analog().inputErrors[1][9].gain = 1.22; }, -200718, "39=1"},
      {"PXI-8311", [](tBench& b) { b.board.analog().referenceVolts[0] = -5.0; }, -200718, "39=0"},
      {"PXI-8311", [](tBench& b) { b.board.analog().outputErrors[1][14].offset = -1.1; }, -200719, "40=1"},
      {"PXI-8311", [](tBench& b) { b.board.analog().outputErrors[1][8].gain = 1.101; }, -200720, "40=1"},
      {"PXI-8311", [](tBench& b) { b.board.analog().outputErrors[1][11].gain = 1.101; }, 0, ""},
      {"PXI-8315", [](tBench& b) { b.board->part<tFPGARegisters>().temperature = 125.5; }, -200113, ""},
      {"PXI-8315", [](tBench& b) { b.board->failRequestWithCode(kStreamCommandRead); }, kStatusBoardFailure, ""},
      {"PXI-8315", [](tBench& b) { b.board->failRequestWithCode(9); }, kStatusBoardFailure, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const tRuntimeCheck runtimeCheck;
    tCalibrationBench bench(c.model);
    giveTypicalErrors(*bench.board);
    // The damage comes after the typical errors, which could otherwise overwrite it, and before
    // the snapshot, which must include any damaged EEPROM field.
    c.damage(bench);
    const tBytes before = bench.storedBytes();
    EXPECT_EQ(bench.selfCalibrate(), c.code) << describe(bench.status);
    EXPECT_EQ(reportOf(bench.status), c.report);
    EXPECT_TRUE(bench.isDriverIdle());
    // A row that succeeds has stored new words, so the comparisons with the old image don't apply.
    if (c.code == 0) continue;
    // The working copy is compared at once, but the stored bytes only after the manager is gone,
    // so a late write during its release would be caught too.
    EXPECT_EQ(bench.eeprom().workingCopy(), before);
    bench.releaseManager();
    EXPECT_EQ(bench.storedBytes(), before);
  }
}

TEST(SelfCalibration831x, AnOutputThatFailsToStartIsReportedAndFreedForTheNextRun) {
  tCalibrationBench bench("PXI-8311");
  giveTypicalErrors(*bench.board);
  bench.board.takeLog();
  ASSERT_EQ(bench.selfCalibrate(), 0);
  const std::vector<uint32_t> codes = bench.board.takeCodes();
  // A clean run shows where the output is written and then stopped. If either code is absent, the
  // search ends at codes.end() and the assertion below stops the test.
  const auto write = std::ranges::find(codes, kStreamCommandWrite);
  const auto stop = std::find(write, codes.end(), nKVRTL100::kPrimitiveControlStop);
  ASSERT_NE(stop, codes.end());
  bench.board->stopLogging();
  const tBytes before = bench.storedBytes();

  for (auto request = write; request != stop; ++request) {
    SCOPED_TRACE(request - write);
    const tRuntimeCheck runtimeCheck;
    // Request numbers start at 1, so index 0 in the log is request 1. This relies on each run
    // sending the same sequence as the logged one up to the failure.
    bench.board->failRequest(request - codes.begin() + 1);
    EXPECT_EQ(bench.selfCalibrate(), kStatusBoardFailure);
    // A failed start must give the DDS back. A user left over here would also burden the following
    // iterations, which share the board.
    EXPECT_EQ(bench.board->part<tDDS>().userCount(), 0U);
    EXPECT_EQ(bench.storedBytes(), before);
  }
  EXPECT_EQ(bench.selfCalibrate(), 0);
}

// A whole run makes thousands of requests and allocations, so the failures are spread ever more thinly.
TEST(SelfCalibration831x, AFailureAnywhereIsReportedAndLeavesNothingBehind) {
  tCalibrationBench bench("PXI-8311");
  bench.board->stopLogging();
  for (const int32_t error : {kStatusBoardFailure, kStatusOutOfMemory}) {
    // The step grows with n: 1 to 8 are all tried, then 10, 12, 14, 16, 19 and so on. The loop
    // also stops at the first broken expectation instead of repeating it for later numbers.
    for (uint64_t n = 1; !HasFailure(); n += 1 + n / 8) {
      SCOPED_TRACE(std::to_string(error) + " at " + std::to_string(n));
      const tLeakCheck leakCheck;
      const tRuntimeCheck runtimeCheck;
      tStatus2 status;
      std::optional<tFailingAllocation> allocation;
      if (error == kStatusOutOfMemory) {
        allocation.emplace(n);
      } else {
        bench.board->failRequest(n);
      }
      bench->selfCalibrate(status);
      // When the armed failure was never reached, the run had fewer than n requests or
      // allocations, so this kind of error has been swept to its end.
      if (allocation ? !allocation->happened() : bench.board->cancelFailure()) break;
      EXPECT_STATUS(status, error);
      // No change may remain in the working copy alone, where a later save could carry it into the
      // EEPROM.
      EXPECT_EQ(bench.eeprom().workingCopy(), bench.storedBytes());
      EXPECT_TRUE(bench.isDriverIdle());
    }
  }
}

}  // namespace
