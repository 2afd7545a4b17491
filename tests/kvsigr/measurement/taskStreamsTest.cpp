/*
 * Runs whole tasks on emulated boards and compares raw counts with terminal voltages. The input
 * tests place their signals before the start, so the first sample already sees them. The output
 * test writes between commit and start to show when the converters move.
 */
#include "emulator/analog/tAnalog.h"
#include "kvacqfu/attributeValues.h"
#include "tests/support/tTestTask.h"

// Samples through the whole road: attributes, records, control lists and the emulated converters.
namespace {

using nKVEMU100::tAnalog;

TEST(TaskStreams, InputDeliversItsChannelsAtItsRateUntilItsCount) {
  const std::pair<const char*, double> cases[] = {
      {"PXI-8312", 100}, {"PXI-8312", 48000}, {"PXI-8312", 204800}, {"PXI-8322", 1000}, {"PXI-8322", 102400}};
  for (const auto& [model, rate] : cases) {
    SCOPED_TRACE(std::string(model) + " at " + std::to_string(rate));
    tTestTask task(model, {"ai1", "ai3"});
    auto& terminals = task.board()->part<tAnalog>().terminals;
    terminals[1] = {.dcVolts = -2.5};
    terminals[3] = {.amplitude = 5.0, .frequency = rate / 4};
    task.set(kAttributeAICoupling, int32_t{kCouplingDC});
    task.set(kAttributeAIGain, 0.0);
    task.set(kAttributeSampleRate, rate);
    task.set(kAttributeSamplesPerChannel, uint64_t{6});
    ASSERT_OK(task.start());

    tStatus2 status;
    std::vector<int32_t> samples(8);
    // Eight slots for two channels hold 4 samples of each, so a count of 6 arrives as 4 and then
    // 2. The second read overwrites the front of the buffer with samples 4 and 5.
    EXPECT_EQ(task->readRaw(samples, status), 4U);
    EXPECT_EQ(task->readRaw(samples, status), 2U);
    EXPECT_OK(status);
    // Channels are interleaved. At a quarter of the rate the sine is 0 in sample 4 and at its peak
    // in sample 5, which lands in samples[3].
    EXPECT_EQ(samples[0], -(1 << 28));
    EXPECT_NEAR(samples[1], 0, 5000);
    EXPECT_NEAR(samples[3], 1 << 29, 5);

    ASSERT_OK(task.stop());
    task->readRaw(samples, status);
    EXPECT_STATUS(status, kStatusTaskNotRunning);
  }
}

TEST(TaskStreams, The834xAnd830xDeliverTheirTerminalsInTheLibrarysScale) {
  const std::pair<const char*, double> cases[] = {{"PXI-8348", 100},  {"PXI-8345", 204800}, {"PXIe-8349", 48000},
                                                  {"USB-8301", 1000}, {"USB-8301", 102400}, {"USB-8302", 51200}};
  for (const auto& [model, rate] : cases) {
    SCOPED_TRACE(std::string(model) + " at " + std::to_string(rate));
    tTestTask task(model, {"ai2"});
    task.board()->part<tAnalog>().terminals[2] = {.amplitude = 5.0, .frequency = rate / 12};
    task.set(kAttributeSampleRate, rate);
    tStatus2 status = task.start();
    std::vector<int32_t> samples(4);
    task->readRaw(samples, status);
    ASSERT_OK(status);
    ASSERT_OK(task.uncommit());
    const double voltsPerCount = task.get<std::vector<double>>(kAttributeAIScalingCoefficients).at(1);
    // A twelfth of the rate is 30 degrees a sample: 5 V * sin 30 = 2.5 V in sample 1, and the 5 V
    // peak in sample 3.
    EXPECT_NEAR(samples[1] * voltsPerCount, 2.5, 1e-5);
    EXPECT_NEAR(samples[3] * voltsPerCount, 5.0, 1e-5);
  }
}

TEST(TaskStreams, OutputsTakeTheLastAggregateWhenTheyStart) {
  tTestTask task("PXI-8311", {"ao0", "ao1"});
  task.set(kAttributeAOGain, 0.0);
  ASSERT_OK(task.commit());
  tStatus2 status;
  EXPECT_EQ(task->writeRaw(std::vector{0, 0, 1 << 30, -(1 << 29)}, status), 2U);
  EXPECT_OK(status);
  // A reference, so the check after the start sees the new voltages without fetching them again.
  const auto& volts = task.board()->part<tAnalog>().outputVolts;
  EXPECT_EQ(volts, std::vector({0.0, 0.0}));
  ASSERT_OK(task.start());
  ASSERT_OK(task.uncommit());
  EXPECT_EQ(volts, std::vector({6.25, -3.125}));
}

}  // namespace
