/*
 * Checks the 831x calibration library on an emulated board: its sample buffer, the readers for
 * offset and gain, the gain word and the tone frequency. The fixture stacks board, opened runtime
 * and library, and the tests steer the results through terminal voltages and input errors. One
 * shared status carries the outcome, so it has to be cleared after an expected failure before the
 * next call can succeed.
 */
#include "kvsigr/calibration/signal/tCalibrationLib831x.h"
#include "tests/support/tMeasurementBoard.h"

namespace {

using namespace nKVSIGR100;

// Lets a test act between two measurements, each of which sleeps nine times.
class tWatchedClock : public iClock {
 public:
  explicit tWatchedClock(std::function<void(size_t)> beforeRead) : beforeRead_(std::move(beforeRead)) {}
  uint64_t getCounterValue(int32_t&) const override { return now_; }
  tHBTimeAbsolute getTime() const override { return {}; }
  void sleep(uint64_t duration, tTimerTimeUnit, int32_t&) override {
    now_ += duration;
    // The count is tested before and divided after the increment, so sleeps 1, 10 and 19 report
    // measurements 0, 1 and 2. If a measurement slept more or less often, the callback would fire
    // at the wrong moment.
    if (sleeps_++ % 9 == 0) beforeRead_(sleeps_ / 9);
  }

 private:
  std::function<void(size_t)> beforeRead_;
  uint64_t now_ = 0;
  size_t sleeps_ = 0;
  // Declared last, so the clock's state exists before the scope is set up and outlives it.
  tScopedClock scope_{*this};
};

struct CalibrationLib : testing::Test {
  CalibrationLib() {
    library.sampleRate = 204800;
    library.setSampleCount(4096, status);
  }

  double measureFrequency(uint32_t repeats) { return library.measureFrequency(1, repeats, work, status.clear()); }
  void connectTone(double hertz) { board.analog().terminals[1] = {.dcVolts = 3, .amplitude = 1, .frequency = hertz}; }

  // The order matters: the library refers to the runtime and the runtime to the board, so each
  // must be built after, and destroyed before, what it uses.
  tMeasurementBoard board{"PXI-8311"};
  tOpened<tAIRuntimeManager831x> runtime{board, tStartMode::kSelfCalibration};
  tCalibrationLib831x library{runtime};
  std::vector<double> work = std::vector<double>(131072);
  tStatus2 status;
};

TEST_F(CalibrationLib, BufferGrowsOnlyWhenItMust) {
  const int32_t* memory = library.samples().data();
  library.setSampleCount(100, status);
  EXPECT_EQ(library.samples().size(), 100U);
  EXPECT_EQ(library.samples().data(), memory);
  {
    const tFailingAllocation failure(1);
    library.setSampleCount(5000, status);
  }
  EXPECT_STATUS(status, kStatusOutOfMemory);
  // A failed growth leaves no usable buffer, so the count drops to zero and measuring is refused
  // until a later setSampleCount succeeds.
  EXPECT_EQ(library.getSampleCount(), 0U);
  library.measureGain(0, 1.0, kInputModeInternal, 8, 1, status.clear());
  EXPECT_STATUS(status, -223001);
  library.setSampleCount(100, status.clear());
  EXPECT_EQ(library.getSampleCount(), 100U);
}

TEST_F(CalibrationLib, ReadersCutEachSampleTowardZeroAndReturnToTheTerminal) {
  board.analog().terminals[1].dcVolts = 1.0;
  board.analog().setInputErrors({.offset = -767});
  // The 1 V at the terminal does not show, only the offset: -767 / 64 = -11.98, cut to -11.
  EXPECT_EQ((tOffsetInputReader831x{runtime, 204800, 1}.readOffsetInput(library.samples(), 8, status)), -11.0);
  EXPECT_EQ((tGainInputReader831x{runtime, 204800, 0, kInputModeTerminal}.readGainInput(library.samples(), 8, status)),
            -4.0);
  // (2^29 - 767) / 128 = 4194298.008, cut to 4194298.
  EXPECT_EQ((tGainInputReader831x{runtime, 204800, 1, kInputModeInternal}.readGainInput(library.samples(), 8, status)),
            4194298.0);
  // No new configuration comes before this read. It returns 1 V, so the reader has put channel 1
  // back from the internal source to its terminal.
  runtime.readSamples(library.samples(), status);
  EXPECT_EQ(library.samples()[0], 107374182 - 767);
  EXPECT_OK(status);
}

TEST_F(CalibrationLib, MeasuresTheGainWord) {
  board.analog().setInputErrors({.gain = 1.25});
  // 5 V read with gain 1.25 gives 5242880 in the reader's units, so the word is 8388608 * 4194304
  // / 5242880.
  EXPECT_DOUBLE_EQ(library.measureGain(1, 4194304, kInputModeInternal, 8, 8388608, status), 6710886.4);
  EXPECT_OK(status);
  // Nothing drives the terminal, so the reading is zero and no ratio can be formed.
  EXPECT_EQ(library.measureGain(1, 4194304, kInputModeTerminal, 8, 8388608, status), 0.0);
  EXPECT_STATUS(status, -223034);
}

TEST_F(CalibrationLib, FindsATonePreciselyOnAndBetweenBins) {
  library.setSampleCount(131072, status);
  // Bins are 204800 / 131072 = 1.5625 Hz wide, so 1000 Hz falls exactly on bin 640 and 1000.78125
  // Hz halfway to the next.
  for (const double hertz : {1000.0, 1000.4, 999.3, 1000.78125, 50000.1}) {
    connectTone(hertz);
    EXPECT_NEAR(measureFrequency(1) / hertz, 1.0, 1e-8);
    EXPECT_OK(status);
  }
}

TEST_F(CalibrationLib, AnswersTheUpperMedianEvenWhenTheRepeatsSpread) {
  // Sorted, the third of the four tones is 20000.1 in both cases. The spread is 0.19 Hz or 0.21
  // Hz, just under and just over 10 ppm, and the larger one sets the error while the median is
  // still returned.
  for (const auto& [highest, code] : {std::pair{20000.19, 0}, {20000.21, -200723}}) {
    const double tones[] = {20000.1, highest, 20000.0, 20000.05};
    const tWatchedClock clock([&](size_t repeat) { connectTone(tones[repeat]); });
    EXPECT_NEAR(measureFrequency(4), 20000.1, 1e-3);
    EXPECT_STATUS(status, code);
  }
}

TEST_F(CalibrationLib, RefusesWhatThePeakSearchCannotServe) {
  EXPECT_EQ(measureFrequency(3), 0.0);
  EXPECT_STATUS(status, -200723) << "silence has no peak";

  connectTone(51200);
  // The tone is a quarter of the sample rate, so it falls on a bin at each count. 32 is too short,
  // 96 is no power of two, and 262144 is twice the length of the work buffer.
  for (const auto& [count, repeats, code] :
       {std::tuple{64, 1, 0}, {32, 1, -223000}, {96, 1, -223000}, {64, 0, -223000}, {262144, 1, -223000}}) {
    library.setSampleCount(count, status.clear());
    EXPECT_NEAR(measureFrequency(repeats), code ? 0.0 : 51200.0, 0.01) << count;
    EXPECT_STATUS(status, code);
  }
}

}  // namespace
