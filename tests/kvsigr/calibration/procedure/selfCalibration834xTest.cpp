/*
 * Checks self-calibration on the 834x models, which takes no signal from the operator. The tests
 * spoil the emulated inputs or the board itself, call selfCalibrate(), and then look at the
 * remaining error, the dates and the stored bytes. A successful run may change area 0 only, and a
 * failed run nothing at all. One test reads a terminal through a real task, to show that the new
 * words reach the library's scaling.
 */
#include <cmath>

#include "emulator/factoryContents.h"
#include "emulator/supervisors/controllers.h"
#include "emulator/tFPGARegisters.h"
#include "tests/kvsigr/calibration/procedure/tProcedureBench.h"
#include "tests/support/tTestTask.h"

namespace {

using namespace nKVEMU100;
using nKVTRM100::kCalibrationKindExternal;
using nKVTRM100::kCalibrationKindSelf;

constexpr const char* kTessera = "PXI-8346";
constexpr const char* k8342 = "PXIe-8342";

// The texts, then area 1 with the references and all that follows.
std::pair<tBytes, tBytes> bytesOutsideArea0(const tProcedureBench& bench) {
  // Area 0 lies between the texts, which end at 44, and this start of area 1. It is left out
  // because a self-calibration rewrites it, as are bytes 0 and 1.
  const uint32_t area1 = bench.eeprom().layout() == tEEPROMLayout::k8347 ? 1596 : 832;
  return {bench.storedRange(2, 44), bench.storedRange(area1, bench.storedBytes().size())};
}

TEST(SelfCalibration834x, CorrectsEveryModelTwiceInARow) {
  for (const tModel& model : allModels()) {
    if (model.family != tFamily::k834x) continue;
    SCOPED_TRACE(model.name);
    tProcedureBench bench(model.name);
    // A known text gives the comparison something to lose if a run overwrites the texts.
    bench.eeprom().storeText(32, u"mine");
    const auto before = bytesOutsideArea0(bench);
    // The terminals must play no part.
    bench.board.analog().connectAllInputs({.dcVolts = 0.1, .amplitude = 0.1, .frequency = 50});

    for (int round = 1; round <= 2; ++round) {
      EXPECT_GT(bench.worstErrorPPM(), 1000);
      // The clock moves an hour before each run, so the date tells the rounds apart: the second
      // must store the start plus 7200 seconds.
      bench.board.clock.advance(1, tTimerTimeUnit::kHour);
      ASSERT_EQ(bench.selfCalibrate(), 0) << describe(bench.status);
      EXPECT_LE(bench.worstErrorPPM(), kLargestErrorPPM);
      EXPECT_EQ(bytesOutsideArea0(bench), before);
      EXPECT_TRUE(bench.eeprom().hasValidChecksum());
      EXPECT_EQ(bench->getCalibrationDate(kCalibrationKindSelf, bench.status).seconds,
                tVirtualClock::kDefaultStart.seconds + 3600 * round);

      // Moves all ranges of the last input by 0.3 percent, or 3000 ppm, so that the second round
      // starts above the 1000 ppm limit again and has real work to do.
      for (tInputErrors& errors : bench.board.analog().inputErrors.back()) {
        errors.gain *= 1.003;
        errors.offset += 50000;
      }
    }
    // Only the self-calibration's temperature is renewed; the external record keeps its factory
    // values.
    EXPECT_EQ(bench->getCalibrationTemperature(kCalibrationKindSelf, bench.status), 31.625);
    EXPECT_EQ(bench->getCalibrationTemperature(kCalibrationKindExternal, bench.status), 25.0);
    EXPECT_EQ(bench->getCalibrationDate(kCalibrationKindExternal, bench.status).seconds, kFactoryCalibrationDate);
  }
}

// Through the library's own scaling, and with the words of the band that the task's record names.
TEST(SelfCalibration834x, ATaskReadsTheTerminalCorrectlyAfterwards) {
  tProcedureBench bench(k8342);
  bench.board.analog().connectAllInputs({.dcVolts = 0.8});
  // Runs one task and scales its first raw sample with the linear coefficient that the task
  // reports. With `uncalibrated` set, the stored words must have no influence.
  const auto read = [&](double rate, uint32_t uncalibrated) {
    tTestTask task(bench.board, {"ai5"});
    task.set(kAttributeAICoupling, kCouplingDC);
    task.set(kAttributeAIGain, 20.0);
    task.set(kAttributeSampleRate, rate);
    task.set(kAttributeSwitch29FC, uncalibrated);
    tStatus2 status = task.start();
    int32_t sample[1] = {};
    task->readRaw(sample, status);
    EXPECT_OK(task.uncommit());
    EXPECT_OK(status);
    return sample[0] * task.get<std::vector<double>>(kAttributeAIScalingCoefficients).at(1);
  };

  const double raw = read(204800, 1);
  // Before the run the reading is off by more than 5 mV, so the check after it can't pass by
  // chance.
  EXPECT_GT(std::abs(read(204800, 0) - 0.8), 0.005);
  ASSERT_EQ(bench.selfCalibrate(), 0);
  // The rates 102400 and 102401 are neighbours, yet both must read correctly, whichever band's
  // words the task uses.
  for (const double rate : {1000.0, 102400.0, 102401.0, 204800.0}) EXPECT_NEAR(read(rate, 0), 0.8, 20e-6) << rate;
  // Exactly the same value as before the calibration, which shows that the switch bypasses the new
  // words.
  EXPECT_EQ(read(204800, 1), raw);
}

TEST(SelfCalibration834x, ABoardOutOfLimitsStoresNothing) {
  // The report gives the index of the spoiled input after "39="; it is empty for the stored value
  // at 1624, which belongs to no input. In the last case a gain of 1/3 needs a word of 3 * 8388608
  // = 25165824. Its low 24 bits are 8388608 again, the nominal word, so the check has to use the
  // full value.
  const struct {
    const char* model;
    void (*spoil)(tProcedureBench&);
    int32_t code;
    const char* report;
  } cases[] = {
      {kTessera, [](tProcedureBench& b) { b.board.analog().inputErrors[15][8].gain = 0.8; }, -200718, "39=15"},
      {kTessera, [](tProcedureBench& b) { b.board.analog().inputErrors[9][8].offset = 11e6; }, -200717, "39=9"},
      {kTessera, [](tProcedureBench& b) { b.board.analog().inputErrors[3][8].gain = 0; }, -200718, "39=3"},
      {kTessera, [](tProcedureBench& b) { b.eeprom().store(1624, 2.8F); }, -200437, ""},
      // The low 24 bits of this input's word would pass for a nominal one.
      {k8342, [](tProcedureBench& b) { b.board.analog().inputErrors[2][8].gain = 1.0 / 3; }, -200718, "39=2"},
  };
  for (const auto& c : cases) {
    tProcedureBench bench(c.model);
    c.spoil(bench);
    // Taken after the spoiling, because one case spoils the EEPROM itself.
    const tBytes before = bench.storedBytes();
    EXPECT_EQ(bench.selfCalibrate(), c.code);
    EXPECT_EQ(reportOf(bench.status), c.report);
    EXPECT_EQ(bench.storedBytes(), before);
  }
}

TEST(SelfCalibration834x, AFailureOfTheBoardIsReportedAndTheNextRunStartsAnew) {
  const struct {
    void (*provoke)(tBoard&);
    int32_t code;
  } cases[] = {
      {[](tBoard& board) { board.failRequestWithCode(kStreamCommandRead); }, kStatusBoardFailure},
      {[](tBoard& board) { board.part<tEngines>().inputLimit = 131071; }, kStatusCalibrationMeasurementFailed},
      {[](tBoard& board) { board.part<tFPGARegisters>().temperature = 126; }, kStatusTemperatureOutOfRange},
      {[](tBoard& board) { board.part<tEEPROM>().writeProtected = true; }, kStatusBoardRefusedRequest},
  };
  // All cases share one bench, so each run follows a failed one and must not use anything left
  // over from it.
  tProcedureBench bench(kTessera);
  const tBytes before = bench.storedBytes();
  for (const auto& c : cases) {
    const tRuntimeCheck runtimeCheck;
    c.provoke(*bench.board);
    EXPECT_EQ(bench.selfCalibrate(), c.code);
    EXPECT_EQ(bench.storedBytes(), before);
    // Undoes the lasting faults, so that the next case meets only its own.
    bench.board->part<tEngines>().inputLimit.reset();
    bench.board->part<tFPGARegisters>().temperature = 30;
    bench.eeprom().writeProtected = false;
  }
  EXPECT_EQ(bench.selfCalibrate(), 0);
  EXPECT_LE(bench.worstErrorPPM(), kLargestErrorPPM);
}

}  // namespace
