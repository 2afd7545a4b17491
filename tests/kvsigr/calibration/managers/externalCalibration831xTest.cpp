/*
 * Runs external calibration sessions of 831x boards on an emulated board, from open through the
 * adjustment steps to close. The tests compare the EEPROM's stored bytes, which survive a power
 * cycle, with its working copy, where a session stages its words. A successful close writes the
 * results to two areas of 212 bytes, at 44 and at 256, and a failed or discarded session must
 * leave neither changed. Output steps need readings, which the helpers take from the emulated
 * board in place of an instrument.
 */
#include <cmath>

#include "emulator/factoryContents.h"
#include "emulator/tFPGARegisters.h"
#include "tests/support/tCalibrationBench.h"
#include "tests/support/wire.h"

namespace {

using namespace nKVEMU100;
using nKVTRM100::kCloseActionDiscard;
using tLines = std::vector<std::string>;

struct tOutputRange {
  uint32_t gainCode;
  double attenuation;
  double level;
};
// Each 20 dB of attenuation divides the level by ten: 9 V, 0.9 V, 0.09 V.
constexpr tOutputRange kOutputRanges[] = {{8, 0, 9.0}, {11, -20, 0.9}, {14, -40, 0.09}};

// As the operator does it, with a perfect instrument.
int32_t adjustOutput(tCalibrationBench& bench, uint32_t channel, const tOutputRange& range) {
  // The reading passes through the correction words in force at that moment, so a step gives right
  // words only while the output still has its nominal ones.
  const auto reading = [&](double level) { return generateKnownVoltage(*bench.board, channel, range.gainCode, level); };
  const double level = range.level;
  // The values are pairs of requested level and reading, here one pair at each end of the range.
  return bench.adjust(
      outputStep(channel ? u"1" : u"0", range.attenuation, {-level, reading(-level), level, reading(level)}));
}

void adjustAllOutputs(tCalibrationBench& bench) {
  for (const uint32_t channel : {0, 1}) {
    for (const tOutputRange& range : kOutputRanges) EXPECT_EQ(adjustOutput(bench, channel, range), 0);
  }
}

// The caller must keep address + count within the EEPROM, as nothing is checked here.
tBytes storedBytesAt(const tCalibrationBench& bench, uint32_t address, uint32_t count) {
  const auto first = bench.eeprom().storedBytes().begin() + address;
  return {first, first + count};
}

// The EEPROM's requests from its first region commit to its checksum.
tLines takeCommit(tCalibrationBench& bench) {
  tLines lines;
  for (const tRequest& request : bench.board.takeLog()) {
    // While no line has been kept, anything but code 269 is skipped, so the staging requests
    // before the commit do not appear.
    if (request.supervisor.find("EEPROM") == std::string::npos || (lines.empty() && request.code != 269)) continue;
    lines.push_back(wireOf(request));
    if (request.code == 266) break;
  }
  return lines;
}

struct ExternalCalibration831x : testing::Test {
  tCalibrationBench& openSession(const char* model) {
    // Replaces the bench of an earlier call, so a test that loops starts each round on a new
    // board. A reference from the previous call is then no longer valid.
    bench_.emplace(model);
    giveTypicalErrors(*bench_->board);
    EXPECT_EQ(bench_->open(), 0);
    return *bench_;
  }

  // Members are destroyed in reverse order, so the bench goes first and both checks still exist
  // while it is torn down. Keep them above it.
  tLeakCheck leakCheck_;
  tRuntimeCheck runtimeCheck_;
  std::optional<tCalibrationBench> bench_;
};

TEST_F(ExternalCalibration831x, AWholeSessionCorrectsTheBoardAndStoresBothAreas) {
  tCalibrationBench bench("PXI-8311");
  giveTypicalErrors(*bench.board);
  bench.board.analog().referenceVolts[0] = 5.03;
  // The session must start the outputs from nominal words, and renew the vendor code.
  bench.eeprom().storeBytes(160, tBytes(48, 0x11));
  bench.eeprom().storeText(22, u"");
  const tBytes before = bench.storedBytes();

  ASSERT_EQ(bench.open(), 0);
  EXPECT_EQ(bench.adjustAI(4.9), 0);
  EXPECT_EQ(bench.adjustTimebase(1000.0), 0);
  adjustAllOutputs(bench);
  // The steps so far have changed only what is staged; the stored bytes must not move before the
  // close.
  EXPECT_EQ(bench.storedBytes(), before);
  bench.board.takeLog();
  ASSERT_EQ(bench.close(), 0);
  // Each region is committed to the area at 256 (0x100) and then to the one at 44 (0x2C). The
  // checksum request, 266, must come last, since it has to cover whatever was written before it.
  EXPECT_EQ(takeCommit(bench),
            (tLines{"269 000100001400000060000000", "269 2C0000001400000060000000", "269 000100001000000004000000",
                    "269 2C0000001000000004000000", "269 000100007400000030000000", "269 2C0000007400000030000000",
                    "269 000100000C00000004000000", "269 2C0000000C00000004000000", "269 000100000000000008000000",
                    "269 2C0000000000000008000000", "269 000100000800000004000000", "269 2C0000000800000004000000",
                    "259 160000000A000000010000004B005200560041000000", "266 00000000"}));

  bench.releaseManager();
  // Drops everything volatile, so the checks below see only what was really stored.
  bench.board->powerCycle();
  EXPECT_EQ(storedBytesAt(bench, 44, 212), storedBytesAt(bench, 256, 212));
  EXPECT_TRUE(bench.eeprom().hasValidChecksum());
  EXPECT_EQ(bench.eeprom().stored<uint32_t>(264), 0x316250U);
  EXPECT_EQ(bench.eeprom().stored<uint32_t>(268), 600U);
  EXPECT_NEAR(bench.eeprom().stored<float>(272), 5.03, 1e-5);
  EXPECT_EQ(apparentFrequency(*bench.board, 1000.0), 1000.0);
  EXPECT_LE(worstInputErrorPPM(*bench.board), 10);
  for (const uint32_t channel : {0, 1}) {
    for (const auto [gainCode, attenuation, level] : kOutputRanges) {
      // Half the level is a point that no step measured, so it tests the line between the two
      // ends. In the 9 V range, 4.5 V must be right within 9 microvolts.
      EXPECT_NEAR(generateKnownVoltage(*bench.board, channel, gainCode, level / 2), level / 2, 1e-6 * level);
    }
  }
}

TEST_F(ExternalCalibration831x, TheReferencesThatItMeasuresServeTheNextSelfCalibration) {
  tCalibrationBench& bench = openSession("PXI-8312");
  bench.board.analog().referenceVolts = {4.97, 5.02};
  bench.board.takeLog();
  ASSERT_EQ(bench.adjustAI(9.0), 0);
  EXPECT_TRUE(std::ranges::any_of(bench.board.takeLog(), [](const tRequest& request) {
    return request.supervisor == "nKVSIGR100::tAIControllerPrimitiveSupervisor" && request.code == 262;
  }));
  ASSERT_EQ(bench.close(), 0);
  EXPECT_EQ(storedBytesAt(bench, 44, 212), storedBytesAt(bench, 256, 212));

  // The input errors change after the close, so the self-calibration has to find new words, and it
  // can only get them right with the references that the session stored.
  bench.board.analog().setInputErrors({.gain = 0.95, .offset = -300000});
  ASSERT_EQ(bench.selfCalibrate(), 0);
  EXPECT_LE(worstInputErrorPPM(*bench.board), 10);
}

TEST_F(ExternalCalibration831x, AnOnboardReferenceOutOfItsWindowFailsTheClose) {
  tCalibrationBench& bench = openSession("PXI-8315");
  bench.board.analog().referenceVolts[1] = 5.06;
  const tBytes before = bench.storedBytes();
  // The step itself succeeds. The reference of 5.06 V is refused only at the close, which must
  // then take back the words already staged. References of 4.97, 5.02 and 5.03 V pass in the tests
  // above.
  ASSERT_EQ(bench.adjustAI(9.0), 0);
  EXPECT_EQ(bench.close(), -200153);
  EXPECT_EQ(bench.eeprom().workingCopy(), before);
  EXPECT_EQ(bench.storedBytes(), before);
}

TEST_F(ExternalCalibration831x, AHalfWrittenRepeatIsNotStoredWithALaterAdjustment) {
  tCalibrationBench& bench = openSession("PXI-8311");
  // The 196 bytes that follow the timebase code's word in the area at 44; the same words of the
  // other area start at 272.
  const tBytes wordsBefore = storedBytesAt(bench, 60, 196);
  ASSERT_EQ(bench.adjustAI(9.0), 0);
  // Makes the repeat of the input step fail after the first attempt has succeeded.
  bench.board.analog().terminals[1].dcVolts = 1.0;
  ASSERT_EQ(bench.adjust(referenceStep(kAdjustmentKindAI, 9.0)), -200718);
  // Reading a date selects the external area, in which nothing can be staged.
  bench->getCalibrationDate(nKVTRM100::kCalibrationKindExternal, bench.status.clear());
  ASSERT_EQ(bench.adjustTimebase(1004.0), 0);
  EXPECT_EQ(bench.eeprom().stored<uint32_t>(268), kFactoryCalDACCode);

  ASSERT_EQ(bench.close(), 0);
  // The failed repeat also cancels the earlier success, so the input words stay as they were in
  // both areas, while the timebase code from the later step is stored.
  EXPECT_EQ(storedBytesAt(bench, 60, 196), wordsBefore);
  EXPECT_EQ(storedBytesAt(bench, 272, 196), wordsBefore);
  EXPECT_EQ(bench.eeprom().stored<uint32_t>(56), 600U);
  EXPECT_EQ(bench.eeprom().stored<uint32_t>(268), 600U);
  EXPECT_EQ(bench.eeprom().workingCopy(), bench.storedBytes());
}

TEST_F(ExternalCalibration831x, ASelfCalibrationStoresNothingOfASessionThatWasNotKept) {
  // The session is either discarded first or still open when the self-calibration starts.
  for (const bool closesFirst : {true, false}) {
    tCalibrationBench& bench = openSession("PXI-8315");
    ASSERT_EQ(bench.adjustTimebase(1000.0), 0);
    if (closesFirst) bench.close(kCloseActionDiscard);
    ASSERT_EQ(bench.selfCalibrate(), 0);
    // The discarded step had found code 600, as in the whole session above. Seeing it here would
    // mean that the self-calibration had stored staged words that were not its own.
    EXPECT_EQ(bench.eeprom().stored<uint32_t>(56), kFactoryCalDACCode);
  }
}

TEST_F(ExternalCalibration831x, ATimebaseStepNeedsItsTone) {
  tCalibrationBench& bench = openSession("PXI-8315");
  const tBytes before = bench.storedBytes();
  EXPECT_EQ(bench.adjustTimebase(994.999), -200156);
  EXPECT_EQ(bench.adjust(referenceStep(kAdjustmentKindTimebase, NAN)), -200156);
  // 995 Hz is accepted as a reference, since the refusal starts just below it. The tone is really
  // 1002 Hz, about 7035 ppm too high, so the search gives up at -200508.
  bench.board.analog().connectAllInputs({.amplitude = 9.0, .frequency = 1002.0});
  EXPECT_EQ(bench.adjust(referenceStep(kAdjustmentKindTimebase, 995.0)), -200508);
  // A session in which no step succeeded still closes without an error, and stores nothing.
  EXPECT_EQ(bench.close(), 0);
  EXPECT_EQ(bench.storedBytes(), before);
}

TEST_F(ExternalCalibration831x, AnOutputsWordsFollowFromTheLineThroughItsTwoReadings) {
  // The gain word is 8388608 divided by the slope, and the offset word cancels the reading at
  // zero. In the second case the slope is 0.6755 / 0.7 = 0.965, which gives 8692858, and the line
  // meets zero at -0.002 V, which gives 0.002 x 8388608 / 1.25, or 13422. The points may come in
  // either order and need not lie on both sides of zero.
  const struct {
    tCalibrationContext step;
    uint32_t gainAddress;
    int32_t gainWord;
    int32_t offsetWord;
  } cases[] = {
      {outputStep(u"0", 0, {-9, -9.15, 9, 9.21}), 168, 8224126, -20133},
      {outputStep(u"1", -20, {0.2, 0.191, 0.9, 0.8665}), 188, 8692858, 13422},
      {outputStep(u"1", -40, {0.09, 0.0911, -0.09, -0.0921}), 184, 8242082, 33554},
  };
  tCalibrationBench& bench = openSession("PXI-8311");
  for (const auto& c : cases) {
    // Leaves the external area selected, so the step must itself select the area in which it
    // stages its words.
    bench->getCalibrationDate(nKVTRM100::kCalibrationKindExternal, bench.status);
    EXPECT_EQ(bench.adjust(c.step), 0);
    EXPECT_EQ(bench.eeprom().working<int32_t>(c.gainAddress), c.gainWord);
    // The offset word lies three words after its gain word.
    EXPECT_EQ(bench.eeprom().working<int32_t>(c.gainAddress + 12), c.offsetWord);
  }
}

TEST_F(ExternalCalibration831x, AnOutputStepThatFailsMustBeRepeatedBeforeAnyIsStored) {
  // The first pair has slope 1 and an offset just above 0.6 V. The others have a slope of 1.1,
  // which is already too much, a slope of -1, and two points at one level, through which no line
  // can be drawn. NAN counts as a bad offset.
  const std::pair<tVector<double>, int32_t> failures[] = {
      {{-8, -8 + 0.6F + 0.001, 8, 8 + 0.6F + 0.001}, -200719},
      {{-8, NAN, 8, 8}, -200719},
      {{-5, -5.5, 5, 5.5}, -200720},
      {{-5, 5, 5, -5}, -200720},
      {{5, 5, 5, 5}, -200720},
  };
  for (const auto& [values, code] : failures) {
    SCOPED_TRACE(values[1]);
    tCalibrationBench& bench = openSession("PXI-8311");
    const tBytes before = bench.storedBytes();
    adjustAllOutputs(bench);
    // This output had already been adjusted in full, but the failed repeat makes that step open
    // again.
    EXPECT_EQ(bench.adjust(outputStep(u"1", 0, values)), code);
    EXPECT_EQ(reportOf(bench.status), "40=1");
    // A slope of 1.0999 is just inside the limit. Success on the other output does not make up for
    // the failure.
    EXPECT_EQ(bench.adjust(outputStep(u"0", 0, {-5, -5.4995, 5, 5.4995})), 0);
    EXPECT_EQ(bench.close(), -200443);
    EXPECT_EQ(bench.handle, 0U);
    EXPECT_EQ(bench.storedBytes(), before);
    EXPECT_EQ(bench.eeprom().workingCopy(), before);
  }
}

TEST_F(ExternalCalibration831x, ARefusedOutputStepDoesNotSpoilTheReadingsOfTheNextAttempt) {
  tCalibrationBench& bench = openSession("PXI-8311");
  // An offset of 0.3 V, which is within its limit, and a gain of 1.2, which is not.
  ASSERT_EQ(bench.adjust(outputStep(u"1", 0, {-5, -5.7, 5, 6.3})), -200720);
  // The readings for these steps pass through the words in force. Had the refused step left its
  // own offset there, the new words would be computed from readings that were already shifted.
  adjustAllOutputs(bench);
  ASSERT_EQ(bench.close(), 0);
  EXPECT_NEAR(generateKnownVoltage(*bench.board, 1, 8, 5.0), 5.0, 1e-5);
}

TEST_F(ExternalCalibration831x, AStepWhoseRuntimeFailsToCloseStillCounts) {
  tCalibrationBench& bench = openSession("PXI-8311");
  for (const tOutputRange& range : kOutputRanges) EXPECT_EQ(adjustOutput(bench, 0, range), 0);
  for (const tOutputRange& range : kOutputRanges) {
    // Armed again for each range, as it makes one step fail. The words are staged before the
    // uncommit, so the error is reported although the adjustment stands.
    bench.board->failStep(tSupervisorStep::kUncommit);
    EXPECT_EQ(adjustOutput(bench, 1, range), kStatusBoardFailure);
  }
  ASSERT_EQ(bench.close(), 0);
  EXPECT_NEAR(generateKnownVoltage(*bench.board, 1, 8, 5.0), 5.0, 1e-5);
}

TEST_F(ExternalCalibration831x, AnIncompleteSessionEndsAndPassesNothingOnToTheNext) {
  tCalibrationBench& bench = openSession("PXI-8311");
  for (const tOutputRange& range : kOutputRanges) EXPECT_EQ(adjustOutput(bench, 0, range), 0);
  // Even a discard reports that the second output is missing. The session ends all the same, so
  // the next step finds none and gives -223000.
  EXPECT_EQ(bench.close(kCloseActionDiscard), -200443);
  EXPECT_EQ(adjustOutput(bench, 1, kOutputRanges[0]), -223000);

  ASSERT_EQ(bench.open(), 0);
  // The first session did the other output. If its steps were remembered, the two halves would add
  // up and the close would succeed.
  for (const tOutputRange& range : kOutputRanges) EXPECT_EQ(adjustOutput(bench, 1, range), 0);
  EXPECT_EQ(bench.close(), -200443);
  ASSERT_EQ(bench.open(), 0);
  // The demand for complete outputs arises only once an output step has been made.
  EXPECT_EQ(bench.close(), 0);
}

TEST_F(ExternalCalibration831x, ARefusedSecondOpenDoesNotResetTheOutputs) {
  tCalibrationBench& bench = openSession("PXI-8311");
  adjustAllOutputs(bench);
  // Opening sets the outputs to nominal words. If the refused open did that as well, the words
  // staged by the steps above would be lost and the 5 V check would fail.
  EXPECT_EQ(bench.open(), -223046);
  ASSERT_EQ(bench.close(), 0);
  EXPECT_NEAR(generateKnownVoltage(*bench.board, 1, 8, 5.0), 5.0, 1e-5);
}

TEST_F(ExternalCalibration831x, ARestoreInsideASessionLeavesTheOutputsToBeMeasuredUncorrected) {
  tCalibrationBench& bench = openSession("PXI-8311");
  adjustAllOutputs(bench);
  ASSERT_EQ(bench.close(), 0);

  ASSERT_EQ(bench.open(), 0);
  // The stored words now hold corrections. If the restore brought them into force, the steps that
  // follow would measure a corrected output and compute words close to nominal.
  bench->restoreExternalCalibration(bench.status);
  ASSERT_OK(bench.status);
  adjustAllOutputs(bench);
  ASSERT_EQ(bench.close(), 0);
  EXPECT_NEAR(generateKnownVoltage(*bench.board, 1, 8, 5.0), 5.0, 1e-5);

  // The words of earlier steps are gone, so those steps no longer count.
  ASSERT_EQ(bench.open(), 0);
  adjustAllOutputs(bench);
  bench->restoreExternalCalibration(bench.status);
  EXPECT_EQ(bench.close(), -200443);
  // The output still follows the words of the first session, as the failed close has stored
  // nothing.
  EXPECT_NEAR(generateKnownVoltage(*bench.board, 1, 8, 5.0), 5.0, 1e-5);

  bench->restoreExternalCalibration(bench.status.clear());
  EXPECT_NEAR(generateKnownVoltage(*bench.board, 1, 8, 5.0), 5.0, 1e-5);
}

TEST_F(ExternalCalibration831x, AnOpenThatFailsPutsTheOutputsWordsBack) {
  tCalibrationBench bench("PXI-8311");
  // Covers the correction words of both outputs with values that are not nominal, so a nominal
  // word left behind would show.
  bench.eeprom().storeBytes(160, tBytes(48, 0x11));
  // The fifth request writes the third nominal word.
  bench.board->failRequest(5);
  EXPECT_EQ(bench.open(), kStatusBoardFailure);
  EXPECT_EQ(bench.board.takeCodes().end()[-5], 258U);
  EXPECT_EQ(bench.eeprom().workingCopy(), bench.storedBytes());
}

TEST_F(ExternalCalibration831x, RestoreCopiesAllButTheReferenceWithoutAPassword) {
  tCalibrationBench bench("PXI-8312");
  // Gives each byte of the area its own value, 1 to 212, so a byte copied to the wrong place is
  // noticed.
  for (uint32_t offset = 0; offset < 212; ++offset)
    bench.eeprom().store(256 + offset, static_cast<uint8_t>(offset + 1));
  tBytes expected = bench.storedBytes();
  // 16 bytes are copied, the 4 of the reference voltage at 272 are passed over, and the remaining
  // 192 follow, which ends exactly at address 256.
  std::copy_n(&expected[256], 16, &expected[44]);
  std::copy_n(&expected[276], 192, &expected[64]);

  bench->restoreExternalCalibration(bench.status);
  EXPECT_OK(bench.status);
  EXPECT_TRUE(bench.eeprom().hasValidChecksum());
  // The first two bytes are left out, as the checksum is judged on its own above.
  EXPECT_EQ(storedBytesAt(bench, 2, 510), tBytes(expected.begin() + 2, expected.end()));
}

}  // namespace
