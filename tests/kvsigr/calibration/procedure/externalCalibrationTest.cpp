/*
 * Runs whole external calibration sessions on emulated boards: open, one or more adjustments,
 * close, then a look at the codes, the EEPROM bytes and the error that is left. An adjustment
 * answers with its own code, but whether the session can be kept is decided at the close. Most
 * cases therefore take the stored bytes before the open and compare them after the close. The
 * accuracy checks go through the bench, which power cycles the board before it measures the inputs
 * and runs a task to measure the output.
 */
#include <cmath>

#include "tests/kvsigr/calibration/procedure/tProcedureBench.h"

namespace {

using namespace nKVEMU100;
using nKVTRM100::kCalibrationKindExternal;
using nKVTRM100::kCalibrationKindSelf;
using nKVTRM100::kCloseActionDiscard;

constexpr int64_t kNow = tVirtualClock::kDefaultStart.seconds;
// 20 ppm of the 3.5 V that generate() sets as its range, which is 70 microvolts.
constexpr double kOutputTolerance = 3.5 * 20e-6;

class ExternalCalibration : public testing::TestWithParam<const char*> {};

TEST_P(ExternalCalibration, CorrectsEveryRangeAndFindsTheReferences) {
  tProcedureBench bench(GetParam());
  bench.ageBeyondSelfCalibration();
  // Bytes 0 and 1 stay out of the comparison because they may change with the rest of the
  // contents; the checksum has its own check below.
  const tBytes texts = bench.storedRange(2, 44);
  ASSERT_EQ(bench.open(), 0);
  ASSERT_EQ(bench.adjustEverything(), 0) << describe(bench.status);
  // Until the close the board still measures with its old words, so the error stays above 1
  // percent. This calls worstInputErrorPPM() directly because bench.worstErrorPPM() would power
  // cycle the board in the middle of the session.
  EXPECT_GT(worstInputErrorPPM(*bench.board), 10000);
  ASSERT_EQ(bench.close(), 0) << describe(bench.status);

  EXPECT_LE(bench.worstErrorPPM(), kLargestErrorPPM);
  EXPECT_EQ(bench.storedRange(2, 44), texts);
  EXPECT_TRUE(bench.eeprom().hasValidChecksum());
  // An external calibration renews the self-calibration date too. Both equal the clock's start
  // because nothing here advances the clock.
  for (const uint32_t kind : {kCalibrationKindSelf, kCalibrationKindExternal}) {
    EXPECT_EQ(bench->getCalibrationDate(kind, bench.status).seconds, kNow);
  }
  if (bench.board->model().aoChannelCount != 0) {
    for (const double volts : {-3.4, 0.0, 3.4}) EXPECT_NEAR(bench.generate(volts), volts, kOutputTolerance);
  }
  if (!bench->isSelfCalibrationSupported(bench.status)) return;

  // A self-calibration is only as good as the stored references and the words of area 1.
  const tBytes adjusted = bench.storedBytes();
  // Every range of every input moves by the same 1 percent, which a self-calibration can find,
  // unlike the separate drifts from ageBeyondSelfCalibration().
  for (auto& channel : bench.board.analog().inputErrors) {
    for (tInputErrors& errors : channel) errors.gain *= 0.99;
  }
  ASSERT_EQ(bench.selfCalibrate(), 0) << describe(bench.status);
  EXPECT_LE(bench.worstErrorPPM(), kLargestErrorPPM);
  // Restoring must bring back exactly what the session stored, so the whole EEPROM is compared,
  // dates included.
  bench->restoreExternalCalibration(bench.status);
  EXPECT_OK(bench.status);
  EXPECT_EQ(bench.storedBytes(), adjusted);
}

INSTANTIATE_TEST_SUITE_P(Models, ExternalCalibration,
                         testing::Values("PXI-8345", "PXIe-8348", "PXIe-8342", "PXIe-8347", "PXIe-8349", "USB-8301",
                                         "USB-8302"));

TEST(ExternalSession, AnIncompleteOneOnAn8347ListsWhatIsMissing) {
  tProcedureBench bench("PXIe-8347");
  const tBytes before = bench.storedBytes();
  ASSERT_EQ(bench.open(), 0);
  // Only the DC half of each range is done. The report then has one entry per missing step, both
  // with 10045, the AC coupling: first for range 20, then for range 0.
  ASSERT_EQ(bench.adjustRange(20, kCouplingDC), 0);
  ASSERT_EQ(bench.adjustRange(0, kCouplingDC), 0);
  EXPECT_EQ(bench.close(), -201391);
  EXPECT_EQ(reportOf(bench.status),
            "166=#100; 83=#100:10045; 166=#6168; 83=20; /; "
            "166=#100; 83=#100:10045; 166=#6168; 83=0; /");
  EXPECT_EQ(bench.storedBytes(), before);

  // The session is over, and the next one has all its steps to do.
  ASSERT_EQ(bench.open(), 0);
  EXPECT_EQ(bench.adjustRange(0, kCouplingDC), 0);
  // In this group a step counts once per session, so the same one is refused the second time. The
  // call before it succeeds only because the failed close cleared the earlier progress.
  EXPECT_EQ(bench.adjustRange(0, kCouplingDC), -201387);
}

// The low 24 bits of such a gain word would pass the tolerance.
TEST(ExternalSession, AReferenceThatIs10dBLowIsRefusedOnThe8347Group) {
  tProcedureBench bench("PXIe-8342");
  const tBytes before = bench.storedBytes();
  ASSERT_EQ(bench.open(), 0);
  ASSERT_EQ(bench.adjustRange(20, kCouplingAC), 0);
  ASSERT_EQ(bench.adjustRange(20, kCouplingDC), 0);
  ASSERT_EQ(bench.adjustRange(0, kCouplingAC), 0);
  // The request claims 8.5 V while 2.7 V is connected: 20 * log10(2.7 / 8.5) is about -10 dB. The
  // word would have to be 8.5 / 2.7 = 3.15 times the nominal one, and without the bits above the
  // low 24 it would look like about 1.15 times.
  bench.board.analog().connectAllInputs({.dcVolts = 2.7});
  // The adjustment itself is accepted; the limits are checked at the close, which names input 0.
  ASSERT_EQ(bench.adjust(rangeStep(0, kCouplingDC, 8.5)), 0);
  EXPECT_EQ(bench.close(), -200718);
  EXPECT_EQ(reportOf(bench.status), "39=0");
  EXPECT_EQ(bench.storedBytes(), before);
}

TEST(ExternalSession, ADiscardedOneStoresNothingThenOrLater) {
  for (const char* model : {"PXI-8346", "PXIe-8342", "USB-8301"}) {
    SCOPED_TRACE(model);
    tProcedureBench bench(model);
    // Where area 1 starts depends on the EEPROM layout. The external date is at its very start,
    // which the patch below relies on.
    const uint32_t area1 = bench.eeprom().layout() == tEEPROMLayout::kTessera ? 832
                           : bench.eeprom().layout() == tEEPROMLayout::k8347  ? 1596
                                                                              : 112;
    tBytes expected = bench.storedBytes();
    ASSERT_EQ(bench.open(), 0);
    ASSERT_EQ(bench.adjustEverything(), 0);
    EXPECT_EQ(bench.close(kCloseActionDiscard), 0);
    EXPECT_EQ(bench.storedBytes(), expected);

    // A session without adjustments renews only the external date.
    ASSERT_EQ(bench.open(), 0);
    EXPECT_EQ(bench.close(), 0);
    // The expected image gets the new date as eight bytes; every other byte from 2 onwards must
    // match the old contents.
    std::memcpy(&expected[area1], &kNow, sizeof kNow);
    EXPECT_EQ(bench.storedRange(2, expected.size()), tBytes(expected.begin() + 2, expected.end()));
    EXPECT_TRUE(bench.eeprom().hasValidChecksum());
  }
}

TEST(ExternalSession, OneThatCannotBeKeptSaysSoAndStoresNothing) {
  using tSteps = void (*)(tProcedureBench&);
  // Each case runs its steps in an open session and gives the code that the close must answer. The
  // steps check their own codes, since several faults are accepted at first and only come out at
  // the close.
  const struct {
    const char* what;
    tSteps steps;
    int32_t closeCode;
  } cases[] = {
      {"a refused adjustment before a good one",
       [](tProcedureBench& b) {
         // One refused adjustment spoils the session for good: the accepted one after it does not
         // rescue the close.
         EXPECT_EQ(b.adjustAgainstTone(5.4), -200153);
         EXPECT_EQ(b.adjustAgainstTone(6.0), 0);
       },
       -200443},
      {"a request without a channel type",
       [](tProcedureBench& b) { EXPECT_EQ(b.adjust(referenceStep(kAdjustmentKindAI, 6.0)), -200445); }, -200443},
      {"nothing at the terminals", [](tProcedureBench& b) { EXPECT_EQ(b.adjust(toneStep(6.0)), 0); }, -200718},
      {"two equal output levels",
       [](tProcedureBench& b) {
         // The values are pairs of requested and measured volts. Two pairs at the same level do
         // not determine a gain and an offset.
         EXPECT_EQ(b.adjust(outputStepOfChannelType(0, {1, 1, 1, 1})), 0);
       },
       -50150},
      {"good inputs, and an output that is out of limits",
       [](tProcedureBench& b) {
         // The inputs alone would pass, but a session is stored as a whole or not at all.
         b.board.analog().setOutputErrors({.offset = 0.4});
         EXPECT_EQ(b.adjustEverything(), 0);
       },
       -200719},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tProcedureBench bench("USB-8301");
    const tBytes before = bench.storedBytes();
    ASSERT_EQ(bench.open(), 0);
    c.steps(bench);
    EXPECT_EQ(bench.close(), c.closeCode);
    EXPECT_EQ(bench.storedBytes(), before);
    // A failed close still ends the session; otherwise this open would be refused because one is
    // already running.
    EXPECT_EQ(bench.open(), 0);
  }
}

TEST(ExternalSession, TheOutputIsMeasuredUncorrectedWhateverElseTheSessionStores) {
  tProcedureBench bench("USB-8301");
  ASSERT_EQ(bench.open(), 0);
  ASSERT_EQ(bench.adjustOutput(), 0);
  ASSERT_EQ(bench.close(), 0);

  ASSERT_EQ(bench.open(), 0);
  // Both calls write to the EEPROM while the session is open. The output must still be measured
  // without the words of the first session, or the new words would correct an output that is
  // already corrected.
  bench->restoreExternalCalibration(bench.status);
  bench->setUserString({u'x'}, bench.status);
  ASSERT_OK(bench.status);
  ASSERT_EQ(bench.adjustOutput(), 0);
  ASSERT_EQ(bench.close(), 0);
  EXPECT_NEAR(bench.generate(3.0), 3.0, kOutputTolerance);

  // The restore must find the second session's output words, not the first's.
  bench->restoreExternalCalibration(bench.status);
  EXPECT_NEAR(bench.generate(3.0), 3.0, kOutputTolerance);
}

TEST(ExternalSession, OneDirectionLeavesTheOtherAsItWasAndARepeatReplacesTheFirstTry) {
  tProcedureBench bench("USB-8301");
  ASSERT_EQ(bench.open(), 0);
  ASSERT_EQ(bench.adjustEverything(), 0);
  ASSERT_EQ(bench.close(), 0);

  // The output has words now, and must be measured without them.
  bench.board.analog().setOutputErrors({.gain = 1.03, .offset = -0.05});
  ASSERT_EQ(bench.open(), 0);
  // This first try claims 2.9 V for a requested 3 V. If it were kept or averaged with the next
  // one, the output would be off by far more than the 70 microvolts allowed.
  ASSERT_EQ(bench.adjust(outputStepOfChannelType(0, {3, 2.9, -3, -2.9})), 0);
  ASSERT_EQ(bench.adjustOutput(), 0);
  ASSERT_EQ(bench.close(), 0);
  EXPECT_NEAR(bench.generate(-3.0), -3.0, kOutputTolerance);
  EXPECT_LE(bench.worstErrorPPM(), kLargestErrorPPM);

  // This session adjusts inputs only, so the output words of the session before must survive its
  // close.
  ASSERT_EQ(bench.open(), 0);
  ASSERT_EQ(bench.adjustDCOffsets(), 0);
  ASSERT_EQ(bench.close(), 0);
  EXPECT_NEAR(bench.generate(3.0), 3.0, kOutputTolerance);
  EXPECT_LE(bench.worstErrorPPM(), kLargestErrorPPM);
}

}  // namespace
