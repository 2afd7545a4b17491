/*
 * Tests the calibration manager's rules around a session: who may open one, how its token lives,
 * what happens to the texts, and what is stored when something fails. The first tests go through
 * tProcedureBench and its handle. The sweeps at the end repeat a complete session or a single
 * measurement while requests or allocations fail, and compare each outcome with that of an
 * undisturbed run.
 */
#include "kvacqfu/calibration/iCalibrationDataCollector.h"
#include "kvacqfu/calibration/procedureClassNames.h"
#include "kvacqfu/calibration/tTokenManager.h"
#include "kvtrmpu/tCalibrationRun.h"
#include "tests/kvsigr/calibration/procedure/tProcedureBench.h"

namespace {

using namespace nKVEMU100;
using nKVSMVAI100::tTokenManager;

constexpr const char* kTessera = "PXI-8346";

TEST(ProcedureManager, OnlyTheBoardsOwnPasswordOpensASession) {
  for (const char* model : {kTessera, "PXIe-8347", "USB-8301"}) {
    SCOPED_TRACE(model);
    tProcedureBench bench(model);
    const tBytes before = bench.storedBytes();
    // The password must match in full and in case: an empty one, lower case, an extra character
    // and another word are all refused.
    for (const char16_t* password : {u"", u"wq", u"WQ1", u"KRVA"}) EXPECT_EQ(bench.open(password), -200110);
    // Without an open session, adjusting and closing each have their own error, and neither
    // touches the EEPROM.
    EXPECT_EQ(bench.adjustEverything(), -223000);
    EXPECT_EQ(bench.close(), -200112);
    EXPECT_EQ(bench.storedBytes(), before);
  }
}

TEST(ProcedureManager, HoldsOneSessionUnderAToken) {
  tProcedureBench bench(kTessera);
  uint32_t token = 0;
  // Opened on the manager itself, so that the test holds the token and can look it up.
  bench->openExternalCalibration(u"WQ", token, bench.status);
  ASSERT_OK(bench.status);
  EXPECT_NE(tTokenManager::findPointer(token), nullptr);

  EXPECT_EQ(bench.open(), -223046);
  // A close with a wrong handle is refused and leaves the session open, which the close with the
  // right token then shows.
  bench.handle = token + 1;
  EXPECT_EQ(bench.close(), -200112);
  bench.handle = token;
  EXPECT_EQ(bench.close(), 0);
  EXPECT_EQ(bench.handle, 0U);
  EXPECT_EQ(tTokenManager::findPointer(token), nullptr);

  ASSERT_EQ(bench.open(), 0);
  tCalibrationContext selfCalibrationRound = toneStep(2.5);
  // An external session refuses a request that is marked as self-calibration, even though the tone
  // step is otherwise complete.
  selfCalibrationRound.setI32Value(kContextCalibrationType, kCalibrationTypeSelf, bench.status);
  EXPECT_EQ(bench.adjust(selfCalibrationRound), -200445);
  // Releasing the manager with a session still open must also remove its token, or the token would
  // lead to an object that is gone.
  bench.releaseManager();
  EXPECT_EQ(tTokenManager::findPointer(bench.handle), nullptr);
}

TEST(ProcedureManager, KeepsTheTextsEvenWhenTheyChangeDuringASession) {
  for (const char* model : {kTessera, "USB-8302"}) {
    SCOPED_TRACE(model);
    tProcedureBench bench(model);
    ASSERT_EQ(bench.open(), 0);
    ASSERT_EQ(bench.adjustEverything(), 0);

    // Each call clears the status first, so that every check sees only its own code. Five
    // characters are one too many, even with the right current password.
    bench->changePassword(u"WQ", {u'1', u'2', u'3', u'4', u'5'}, bench.status.clear());
    EXPECT_STATUS(bench.status, -200109);
    bench->changePassword(u"KRVA", {u'x'}, bench.status.clear());
    EXPECT_STATUS(bench.status, -200110);
    bench->changePassword(u"WQ", {u'n', u'e', u'w', u'!'}, bench.status.clear());
    EXPECT_OK(bench.status);
    bench->setUserString({u'a', u'b', u'c', u'd', u'e'}, bench.status.clear());
    // A positive code is a warning: the text is stored, cut to its first four characters, as the
    // read after the close shows.
    EXPECT_STATUS(bench.status, 200013);
    EXPECT_TRUE(bench.eeprom().hasValidChecksum());
    // The session was opened before the texts changed. Its close must keep the new ones and not
    // write back what was there at the open.
    EXPECT_EQ(bench.close(), 0);

    EXPECT_TRUE(bench->getUserString(bench.status) == u"abcd");
    EXPECT_EQ(bench.open(), -200110);
    EXPECT_EQ(bench.open(u"new!"), 0);
  }
}

TEST(ProcedureManager, AnswersTheProvidersProperties) {
  for (const auto& [model, calibratesItself] : {std::pair("PXIe-8349", true), std::pair("USB-8301", false)}) {
    tProcedureBench bench(model);
    EXPECT_EQ(bench->isSelfCalibrationSupported(bench.status), calibratesItself);
    EXPECT_EQ(bench->getCalibrationInterval(bench.status), 12U);
    EXPECT_EQ(bench->getUserStringMaxLength(bench.status), 4U);
    EXPECT_OK(bench.status);
    if (calibratesItself) continue;
    EXPECT_EQ(bench.selfCalibrate(), -200445);
  }
}

TEST(ProcedureManager, NeedsADevice) {
  tStatus2 status;
  // Created without a board behind it, the manager still exists, but its work ends with an error.
  const auto manager = newInstanceAs<nKVTRM110::iCalibrationManager>(nKVTRMP100::kCalibrationManagerClass, status);
  ASSERT_OK(status);
  manager->selfCalibrate(status);
  EXPECT_STATUS(status, -223001);
}

// Whatever fails, a session that reports success has stored the right words, and the EEPROM never holds others.
class tSweptSession {
 public:
  // One undisturbed run records the right bytes, which the later runs are compared with. For this
  // model area 1 starts at 112.
  tSweptSession() {
    tStatus2 status;
    original_ = bench.storedBytes();
    run(status);
    EXPECT_OK(status);
    adjusted_ = bench.storedRange(112, 200);
  }

  // Each pass starts from the original EEPROM. A success must leave the adjusted bytes; a fatal
  // status may leave either the old or the new ones, since a failure can also strike after the
  // store, but never a mixture.
  void operator()(tStatus2& status) {
    bench.eeprom().storeBytes(0, original_);
    run(status);
    const tBytes area1 = bench.storedRange(112, 200);
    const bool isUnchanged = std::equal(area1.begin(), area1.end(), original_.begin() + 112);
    EXPECT_TRUE(area1 == adjusted_ || (status.isFatal() && isUnchanged)) << describe(status);
    EXPECT_EQ(bench.storedRange(2, 44), tBytes(original_.begin() + 2, original_.begin() + 44));
  }

  tProcedureBench bench{"USB-8301"};

 private:
  void run(tStatus2& status) {
    // Every run has a manager of its own, so nothing is carried over from a pass that failed.
    const nHost::tBoardCalibration manager(*bench.board, status);
    if (status.isFatal()) return;
    using nKVTRM110::iCalibrationDataCollector;
    auto* collector = castTo<iCalibrationDataCollector>(
        manager->getInterface(tClass::of<iCalibrationDataCollector>(), status), status);
    uint32_t handle = 0;
    manager->openExternalCalibration(u"WQ", handle, status);
    collector->collectCalibrationData(step_, status);
    // The close gets a status of its own, because it has to run after a failure too. The session
    // is kept only if everything before went well.
    onFreshStatus(status, [&](tStatus2& local) {
      manager->closeExternalCalibration(status.isFatal() ? 1 : nKVTRM100::kCloseActionKeep, handle, local);
    });
  }

  // Fixed readings make every run compute the same words. The pairs 3 to 2.95 and -3 to -2.9 mean
  // a gain of 5.85 / 6 = 0.975 and an offset of 0.025 V.
  const tCalibrationContext step_ = outputStepOfChannelType(0, {3, 2.95, -3, -2.9});
  tBytes original_;
  tBytes adjusted_;
};

TEST(ProcedureManager, SurvivesEveryFailureOfASession) {
  tSweptSession session;
  // Passed by reference, so that the sweep works on this session and its board and not on a copy.
  sweepRequestFailures(session.bench.board, std::ref(session));
  sweepAllocationFailures(std::ref(session));
}

TEST(ProcedureManager, AMeasurementThatFailsAnywhereSaysSo) {
  tProcedureBench bench("USB-8301");
  bench.board->stopLogging();
  tCalibrationContext request = dcOffsetStep();
  const auto measure = [&](tStatus2& status) {
    const nKVRTL120::tDriverProxy proxy = bench.board.proxy();
    nKVTRMP100::tCalibrationRun run(&proxy, status);
    run.measure(request, status);
    // Results exist exactly when the status is not fatal, so a caller can't mistake a failed
    // measurement for a finished one.
    EXPECT_EQ(run.hasResults(), status.isNotFatal());
  };
  sweepRequestFailures(bench.board, measure);
  sweepAllocationFailures(measure);
}

}  // namespace
