/*
 * Checks the manager of simulated devices, which answers with fixed values and validates arguments
 * without touching the board. tSimulatedBench drops the requests of the setup and, on destruction,
 * requires that none followed, so each test proves this silence as well as its own subject. The
 * tests cover the fixed answers, the single session with its token, and the limits that each model
 * sets for adjustments.
 */
#include <cmath>

#include "kvacqfu/calibration/tTokenManager.h"
#include "tests/support/tCalibrationBench.h"

namespace {

using namespace nKVEMU100;
using namespace nKVTRM100;
using nKVSMVAI100::tTokenManager;

// Fails the test when the manager, once it has its device, sends anything to the board.
struct tSimulatedBench : tCalibrationBench {
  explicit tSimulatedBench(std::string_view model) : tCalibrationBench(model, "", /*simulated=*/true) {
    board.takeLog();
  }
  // The manager is released explicitly so that its own teardown is included in the check. The base
  // class would do this only after this body, when the codes had already been compared.
  ~tSimulatedBench() {
    releaseManager();
    EXPECT_EQ(board.takeCodes(), std::vector<uint32_t>());
  }
};

TEST(SimulatedManager, AnswersFixedValuesAndStoresNothing) {
  // The temperature reads 0.0 for each model. Only the status tells a model that can't supply one,
  // with -200338.
  const struct {
    const char* model;
    int32_t temperatureCode;
    bool selfCalibrates;
  } cases[] = {
      {"PXI-8311", 0, true}, {"PXI-8322", -200338, true}, {"PXIe-8347", 0, true}, {"USB-8301", -200338, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    tSimulatedBench bench(c.model);
    tStatus2& status = bench.status;
    EXPECT_EQ(bench.selfCalibrate(), c.selfCalibrates ? 0 : -200445);
    EXPECT_EQ(bench->isSelfCalibrationSupported(status), c.selfCalibrates);
    EXPECT_EQ(bench->getCalibrationTemperature(kCalibrationKindSelf, status.clear()), 0.0);
    EXPECT_STATUS(status, c.temperatureCode);

    bench->setUserString({u'r', u'a', u'c', u'k'}, status.clear());
    // Any password is accepted here. The status isn't cleared until the check below, so an error
    // in any of these calls would surface there.
    bench->changePassword(u"any", {u'1', u'2', u'3', u'4'}, status);
    bench->restoreExternalCalibration(status);
    EXPECT_TRUE(bench->getUserString(status).empty());
    EXPECT_EQ(bench->getCalibrationDate(kCalibrationKindSelf, status), tHBTimeAbsolute());
    EXPECT_EQ(bench->getCalibrationInterval(status), 12U);
    EXPECT_OK(status);

    bench->setUserString({u'r', u'a', u'c', u'k', u'1'}, status);
    EXPECT_STATUS(status, 200013);
    // The status still holds the warning from the user string, and the error replaces it.
    bench->changePassword(u"any", {u'1', u'2', u'3', u'4', u'5'}, status);
    EXPECT_STATUS(status, -200109);
    EXPECT_EQ(bench->getUserStringMaxLength(status), 4U);
    // With an error in the status the interval is 0 instead of the 12 seen above, while the
    // maximum length is still answered.
    EXPECT_EQ(bench->getCalibrationInterval(status), 0U);
  }
}

TEST(SimulatedManager, KeepsOneSessionWhateverThePassword) {
  tSimulatedBench bench("PXI-8322");
  // A close without a session succeeds here, whereas the managers with a calibrator refuse it with
  // -200112.
  EXPECT_EQ(bench.close(), 0);
  bench->openExternalCalibration(u"wrong", bench.handle, bench.status);
  EXPECT_OK(bench.status);
  const uint32_t token = bench.handle;
  EXPECT_NE(tTokenManager::findPointer(token), nullptr);
  EXPECT_EQ(bench.open(), -223046);

  // A separate variable keeps bench.handle intact for the real close that follows the refused one.
  uint32_t other = token + 1;
  bench->closeExternalCalibration(kCloseActionKeep, other, bench.status.clear());
  EXPECT_STATUS(bench.status, -200112);
  // The error that the status now holds does not keep the session open.
  bench->closeExternalCalibration(kCloseActionKeep, bench.handle, bench.status);
  EXPECT_EQ(bench.handle, 0U);
  EXPECT_EQ(tTokenManager::findPointer(token), nullptr);

  EXPECT_EQ(bench.open(), 0);
  // Releasing the manager with its session open must also withdraw the token, or it would lead to
  // a destroyed object.
  bench.releaseManager();
  EXPECT_EQ(tTokenManager::findPointer(bench.handle), nullptr);
}

TEST(SimulatedManager, ChecksEachAdjustmentAgainstItsModel) {
  const auto input = [](double volts) { return referenceStep(kAdjustmentKindAI, volts); };
  const auto timebase = [](double hertz) { return referenceStep(kAdjustmentKindTimebase, hertz); };
  // The levels go to places 0 and 2 of the four values. The other two are NaN, and rows still
  // succeed, so the simulated check doesn't depend on them.
  const auto output = [](const char16_t* channel, double attenuation, double level1, double level2) {
    return outputStep(channel, attenuation, {level1, NAN, level2, NAN});
  };
  // Rows sit close to the limits, such as 4.9 V accepted and 4.89 V refused. Output levels must
  // rise, so 0.2 followed by 0.1 fails. The row for channel 2 also has an attenuation that is
  // refused by itself, yet reports -200087, so the channel is checked first.
  const struct {
    const char* model;
    tCalibrationContext step;
    int32_t code;
  } cases[] = {
      {"PXI-8322", input(4.9), 0},
      {"PXI-8322", input(4.89), -200153},
      {"PXI-8322", input(NAN), -200153},
      {"PXI-8346", input(0.22), 0},
      {"PXI-8346", input(4.9), -200153},
      {"PXI-8311", timebase(1005), 0},
      {"PXI-8311", timebase(994.9), -200156},
      {"PXI-8311", timebase(NAN), -200156},
      {"PXI-8322", timebase(1000), -200445},
      {"PXI-8311", output(u"1", 0, -10, 10), 0},
      {"PXI-8311", output(u"0", -20.7, -1, 1), 0},
      {"PXI-8311", output(u"0", -30, -0.1, 0.1), -200749},
      {"PXI-8311", output(u"2", -30, -11, 11), -200087},
      {"PXI-8311", output(u"0", 0, -10, 10.5), -200750},
      {"PXI-8311", output(u"0", -40, 0.2, 0.1), -200750},
      {"PXI-8311", output(u"0", -40, -0.1, -0.2), -200750},
      {"PXI-8311", output(u"0", 0, NAN, 1), -200750},
      {"USB-8301", output(u"0", 0, -3.5, 3.5), 0},
      {"USB-8301", output(u"0", 0, -3.6, 3.5), -200750},
      {"USB-8302", output(u"0", 0, -1, 1), -200445},
  };
  // The temporary bench dies at the end of each comparison, so its check for stray requests runs
  // once per case.
  for (const auto& c : cases) EXPECT_EQ(tSimulatedBench(c.model).adjust(c.step), c.code) << "case " << &c - cases;
}

}  // namespace
