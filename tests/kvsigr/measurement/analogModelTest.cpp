/*
 * Checks the emulated converters against values worked out by hand. Each test puts voltages,
 * converter errors and correction words into a board's parts, then measures or generates through a
 * calibration runtime, and some repeat the result with the direct helper functions on the board.
 * On a 10 V range 2^30 counts stand for 10 V, so the expected samples follow from plain fractions
 * of that number.
 */
#include "emulator/tFPGARegisters.h"
#include "kvsigr/runtime/tAIRuntimeManager831x.h"
#include "kvsigr/runtime/tAIRuntimeManager832x.h"
#include "kvsigr/runtime/tAORuntimeManager831x.h"
#include "tests/support/tMeasurementBoard.h"

// The emulator's converters, seen through the runtimes that calibration uses.
namespace {

using namespace nKVEMU100;
using namespace nKVSIGR100;

// Gain words carry 23 fraction bits: 1 << 23 would be 1.0.
constexpr uint32_t kGainWord = 3U << 22;  // 1.5

// Opens a new runtime for each reading, so no channel or range carries over from the last one. The
// 5 V reference is always passed but shows in the sample only in the internal mode.
int32_t read831x(const tMeasurementBoard& board, uint32_t channel, uint32_t gainCode,
                 tInputMode mode = kInputModeTerminal) {
  tOpened<tAIRuntimeManager831x> manager(board, tStartMode::kSelfCalibration);
  tStatus2 status;
  int32_t sample = 0;
  manager.configureMeasurement(channel, 1000, 1, mode, gainCode, kInternalSource5VReference, status);
  manager.readSamples({&sample, 1}, status);
  EXPECT_OK(status);
  return sample;
}

TEST(AnalogModel, Input831xTakesTheWordsOfItsChannelAndRange) {
  struct tCase {
    const char* model;
    uint32_t channel, gainCode, gainAddress;
    double maximum;
  };
  // Gain words lie four bytes apart from the widest range down, and channels 48 bytes apart. Code
  // 8 is at 72 for channel 0 and so at 72 + 48 = 120 for channel 1.
  const tCase cases[] = {
      {"PXI-8311", 0, 11, 64, 100.0},
      {"PXI-8311", 1, 8, 120, 10.0},
      {"PXI-8312", 2, 9, 164, 31.6227766017},
      {"PXI-8312", 3, 7, 220, 3.16227766017},
      {"PXI-8312", 0, 5, 80, 1.0},
      {"PXI-8312", 1, 3, 132, 0.316227766017},
      {"PXI-8315", 0, 8, 72, 10.0},
      {"PXI-8315", 1, 6, 124, 1.41422008214},
      {"PXI-8315", 2, 4, 176, 0.707110034011},
      {"PXI-8315", 3, 3, 228, 0.316225581600},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.gainAddress);
    const tMeasurementBoard board(c.model);
    board.analog().terminals[c.channel].dcVolts = c.maximum / 2;
    board.analog().inputErrors[c.channel][c.gainCode] = {.gain = 1.25, .offset = 1000};
    board->part<tEEPROM>().store(c.gainAddress, kGainWord);
    // The offset word sits 24 bytes after its gain word and counts in steps of 64, so -10 takes
    // off 640. It acts before the gain word multiplies.
    board->part<tEEPROM>().store(c.gainAddress + 24, int32_t{-10});
    // (2^29 * 1.25 + 1000 - 640) * 1.5
    EXPECT_EQ(read831x(board, c.channel, c.gainCode), 1006633500);
    EXPECT_NEAR(readKnownVoltage(*board, c.channel, c.gainCode, c.maximum / 2) / c.maximum, 1006633500 / 0x1p30, 1e-9);
  }
}

TEST(AnalogModel, Input831xSaturatesAndHasASecondReference) {
  const tMeasurementBoard board("PXI-8312");
  board.analog().terminals[0].dcVolts = 21;
  board.analog().terminals[1].dcVolts = -21;
  board.analog().referenceVolts = {5.0, 2.5};
  // The int32_t limits lie at 20 V either way on this range, so 21 V must clamp and not wrap
  // round.
  EXPECT_EQ(read831x(board, 0, 8), INT32_MAX);
  EXPECT_EQ(read831x(board, 1, 8), INT32_MIN);
  // Channel 1 sees the 5 V reference and channel 2 the 2.5 V one: 2.5 / 10 * 2^30 = 2^28.
  EXPECT_EQ(read831x(board, 1, 8, kInputModeInternal), 1 << 29);
  EXPECT_EQ(read831x(board, 2, 8, kInputModeInternal), 1 << 28);
}

TEST(AnalogModel, Output831xTakesTheWordsOfItsChannelAndRange) {
  for (const auto& [channel, gainCode, gainAddress, rangeGain] :
       {std::tuple{0, 8, 168, 1.0}, {0, 11, 164, 0.1}, {1, 14, 184, 0.01}}) {
    const tMeasurementBoard board("PXI-8311");
    board.analog().outputErrors[channel][gainCode] = {.gain = 0.5, .offset = 0.25};
    board->part<tEEPROM>().store(gainAddress, kGainWord);
    board->part<tEEPROM>().store(gainAddress + 12, int32_t{-(1 << 21)});
    tStatus2 status;
    tOpened<tAORuntimeManager831x>(board).setDCOutput(channel, 1 << 22, 204800, gainCode, status);
    // The offset word leaves 2^21 of the 2^22 codes, which is 3.125 V at 25 V per 2^24 codes.
    // Before the range gain the result is 2.34375 + 0.25 = 2.59375 V.
    const double expected = rangeGain * (3.125 * 1.5 * 0.5 + 0.25);
    EXPECT_DOUBLE_EQ(board.analog().outputVolts[channel], expected);
    EXPECT_DOUBLE_EQ(generateKnownVoltage(*board, channel, gainCode, 6.25 * rangeGain), expected);
  }
}

TEST(AnalogModel, TonesFallAsTheCalibrationDACCodeRises) {
  const tMeasurementBoard board("PXI-8311");
  EXPECT_EQ(apparentFrequency(*board, 1000), 1000);
  board.analog().timebaseCode = 600;
  board->part<tFPGARegisters>().calDACCode = 1000;
  // The DAC code is 400 above the timebase code and the tone reads 200 ppm low, half a ppm for
  // each code.
  EXPECT_DOUBLE_EQ(apparentFrequency(*board, 1000), 999.8);
}

TEST(AnalogModel, Input832xSubtractsItsOffsetAfterTheGain) {
  const tMeasurementBoard board("PXI-8322");
  board.analog().terminals[5].dcVolts = 5;
  board.analog().inputErrors[5][8] = {.gain = 0.5, .offset = 1000, .acOffset = -2000};
  board->part<tFPGARegisters>().gainWords[5] = kGainWord;
  board->part<tFPGARegisters>().offsetWords[5] = static_cast<uint32_t>(-7);
  tOpened<tAIRuntimeManager832x> manager(board, tStartMode::kSelfCalibration);
  // 5 V gives 2^29 * 0.5 * 1.5 = 402653184 and the converter offset 1000 * 1.5 = 1500. Subtracting
  // the word -7 adds 7, unscaled by the gain. With AC coupling the 5 V vanishes and acOffset
  // counts in place of offset.
  for (const auto& [dcCoupling, expected] : {std::pair{true, 402653184 + 1500 + 7}, {false, -3000 + 7}}) {
    tStatus2 status;
    int32_t sample = 0;
    manager.configureMeasurement(5, 1000, 1, kInputModeTerminal, kInternalSourceGround, dcCoupling, status);
    manager.readSamples({&sample, 1}, status);
    EXPECT_EQ(sample, expected);
  }
}

TEST(AnalogModel, NewBoardsReadTrueAndTypicalErrorsShow) {
  for (const tModel& model : allModels()) {
    if (model.family != nKVEMU100::tFamily::k831x && model.family != nKVEMU100::tFamily::k832x) continue;
    const tTestBoard board(model.name);
    EXPECT_LT(worstInputErrorPPM(*board), 0.01) << model.name;
    giveTypicalErrors(*board);
    EXPECT_GT(worstInputErrorPPM(*board), 18000) << model.name;
  }
}

}  // namespace
