/*
 * Checks the 831x output runtime by setting DC levels on an emulated board and looking at the
 * resulting voltage, the command log and the committed records. One setDCOutput call does the
 * whole job: it writes the samples into the stream, commits and starts the chain, waits, and takes
 * everything down again, after which the level remains. Other tests cover the clock plan, the
 * loopback into an input runtime, and refusals and failures.
 */
#include <cmath>

#include "kvsigr/runtime/chainClocks.h"
#include "kvsigr/runtime/tAIRuntimeManager831x.h"
#include "kvsigr/runtime/tAORuntimeManager831x.h"
#include "tests/support/tMeasurementBoard.h"

namespace {

using namespace nKVSIGR100;
using tValues = std::vector<int32_t>;

// The 24-bit code range covers 25 V on the widest range, so 1 << 22 is 6.25 V.
constexpr double kVoltsPerCode = 25.0 / 16777216;
// The stream is written before anything is committed, and the controller starts last, so data is
// waiting when the first sample is due.
constexpr auto kStart =
    "user:4001 DACConfig8311:1 AOChannelConfig831x:1 clock:1 AOEventGenerator:1 AOController:1 DMATap:1 coordinator:1 "
    "user:1 kernel:1 user:2 coordinator:2 DMATap:2 AOChannelConfig831x:2 clock:2 AOController:2";
// Begins with a space because it is joined directly to kStart. The controller stops first, and the
// channel and DAC configurations are uncommitted last.
constexpr auto kStop =
    " AOController:3 clock:3 AOChannelConfig831x:3 DMATap:3 coordinator:3 kernel:3 user:3 kernel:4 user:4 "
    "coordinator:4 DMATap:4 AOEventGenerator:4 AOController:4 clock:4 AOChannelConfig831x:4 DACConfig8311:4";

struct AORuntime : testing::Test {
  void runWholeLife(tStatus2& result) {
    // The level outlives the runtime, so without this reset the result of an earlier run could
    // satisfy the check below.
    board.analog().outputVolts[1] = 0.0;
    tAORuntimeManager831x manager(board->getHostName(), board.guid(), board.caps(), result);
    const tOpenRuntime open(manager, result);
    manager.setDCOutput(1, 1 << 22, 204800, 8, result);
    if (result.isNotFatal()) {
      EXPECT_EQ(board.analog().outputVolts[1], 6.25);
    }
  }

  tMeasurementBoard board{"PXI-8311"};
  tStatus2 status;
};

TEST_F(AORuntime, WritesStartsWaitsAndStopsInOrder) {
  tOpened<tAORuntimeManager831x> manager(board);
  EXPECT_EQ(board.takeCommands(), "");
  manager.setDCOutput(1, -1, 1000, 11, status);
  ASSERT_OK(status);
  EXPECT_EQ(board.lastTransfer(), std::tuple(0, 1024, 5000));
  EXPECT_EQ(board.takeCommands(), std::string(kStart) + kStop);
  // The wait is 1.152 s, longer than the 1.024 s that 1024 samples last at 1000 Hz.
  EXPECT_NEAR(board.clock.elapsedMicroseconds(), 9 * 128000, 20);
  // Code -1 is the smallest negative step, and range code 11 divides it by ten. It is read after
  // the stop, so it also shows that the level stays.
  EXPECT_DOUBLE_EQ(board.analog().outputVolts[1], -0.1 * kVoltsPerCode);
}

TEST_F(AORuntime, FillsItsRecords) {
  tOpened<tAORuntimeManager831x> manager(board);
  manager.setDCOutput(0, 0, 204800, 11, status);
  // Only this last channel remains enabled, and channel 0 goes back to code 8 although the first
  // call gave it 11. The input runtime differs here: a channel measured earlier keeps its gain
  // code.
  manager.setDCOutput(1, 0, 204800, 14, status);
  ASSERT_OK(status);

  const auto channels = board.record<tAOChannelConfig831xSettings>();
  EXPECT_EQ((std::vector{valuesOf(channels.channelEnable), valuesOf(channels.outputEnable), valuesOf(channels.gainCode),
                         valuesOf(channels.pseudoDifferential), valuesOf(channels.idleOutputEnable),
                         valuesOf(channels.idleGainCode)}),
            (std::vector<tValues>{{0, 1}, {0, 0}, {8, 14}, {1, 1}, {0, 0}, {8, 14}}));
  const auto dac = board.record<tDACConfig8311Settings>();
  EXPECT_EQ(std::tuple(dac.dacMode, dac.oversamplingRatio, board.record<tAODivider831xSettings>().filterDelay),
            std::tuple(0, 128, 1000));

  const auto controller = board.record<tAOControllerSettings>();
  const auto user = board.record<nKVSTRMRL100::tBufferOutputStreamUserModeSettings>();
  const auto tap = board.record<nKVSTRMDR100::tDMATapPrimitiveSettings>();
  const auto coordinator = board.record<nKVSTRMDR100::tDMATransferCoordinatorPrimitiveSettings>();
  // The 1024 samples are split into one chunk of 512 and a partial chunk of 512, so the three
  // controller fields have to agree with the buffer size below.
  EXPECT_EQ(std::tuple(controller.partialChunkSamples, controller.chunkSize, controller.chunkCount,
                       controller.eventGeneratorPrimitiveID, controller.transferPrimitiveID),
            std::tuple(512, 512, 1, board.record<tAOEventGeneratorSettings>().getRuntimePrimitiveID(status),
                       coordinator.getRuntimePrimitiveID(status)));
  EXPECT_TRUE(user.bufferUpdaterDispatcherName.view().starts_with("tAO831xRuntimeManager{"));
  // The stream learns how much has been produced by asking the controller, which it knows by its
  // runtime ID. Regeneration lets the same 1024 samples repeat while the output settles.
  EXPECT_EQ(std::tuple(user.regenerationAllowed, user.aggregatesProducedPrimitiveID, user.aggregatesProducedControlCode,
                       user.fifoTransferRequestCondition, user.sampleAggregateSize, user.mainBufferSize),
            std::tuple(true, controller.getRuntimePrimitiveID(status), 261, 1024, 4, 1024));
  EXPECT_EQ(std::tuple(tap.configuration.value.getU32(1), tap.configuration.value.get(0x10006)),
            std::tuple(4U, 0x10014U));
  EXPECT_EQ(settingsThatAreSet(coordinator),
            (std::vector<uint64_t>{1, 1024, 0, 1, 1, 1, 0, 1, 1024, user.kernelPrimitiveID,
                                   tap.getRuntimePrimitiveID(status), 4}));
}

TEST_F(AORuntime, PlansTheClock) {
  // The clock is rate * factor * 128, with the largest factor that keeps it within 26.2144 MHz:
  // 1000 * 128 * 128 is 16.384 MHz. At 1600.0001 Hz the small excess is tolerated and the factor
  // stays at 128, but 102401 Hz drops from 2 to 1.
  const std::tuple<double, uint32_t, uint32_t, uint32_t, uint32_t> cases[] = {
      {204800, 1, 1125899907, 32, 28},      {1000, 128, 703687442, 20, 16}, {1600, 128, 1125899907, 32, 28},
      {1600.0001, 128, 1125899978, 32, 28}, {2000, 64, 703687442, 20, 16},  {102400, 2, 1125899907, 32, 28},
      {102401, 1, 562955451, 16, 12},
  };
  tOpened<tAORuntimeManager831x> manager(board);
  for (const auto& [rate, factor, word, ticksPer1250ns, ticksPerMicrosecond] : cases) {
    SCOPED_TRACE(rate);
    manager.setDCOutput(0, 0, rate, 8, status);
    ASSERT_OK(status);
    EXPECT_EQ(board.lastClockRequest(), std::tuple(word, ticksPer1250ns, ticksPerMicrosecond));
    EXPECT_EQ(board->part<nKVEMU100::tSampleClocks>().output.divider, 1U);
    // The factor is read from the planner itself, since the emulated output divider is 1 at every
    // rate and does not show it.
    EXPECT_EQ(planOutputClock831x(*board.caps(), rate, status).interpolationFactor, factor);
  }
}

TEST_F(AORuntime, LevelsHoldAndReachTheLoopback) {
  tOpened<tAORuntimeManager831x> output(board);
  tOpened<tAIRuntimeManager831x> input(board, tStartMode::kSelfCalibration);
  // -3355443 * 25 / 2^24 is -5 V. On channel 1, 5981413 codes are 8.913 V, and range code 11 makes
  // that 0.8913 V.
  output.setDCOutput(0, -3355443, 204800, 8, status);
  output.setDCOutput(1, 5981413, 204800, 11, status);
  // Channel 0 is measured after channel 1 was set, so its level must survive the second call.
  for (const auto& [source, volts] : {std::pair{kInternalSourceAO0, -5.0}, {kInternalSourceAO1, 0.8913}}) {
    tValues samples(4);
    input.configureMeasurement(0, 1000, 4, kInputModeInternal, 8, source, status);
    input.readSamples(samples, status);
    EXPECT_OK(status);
    // The loopback reads high by the factor 1.004548, which belongs to this path and not to the
    // output level.
    EXPECT_NEAR(samples[0] / kCountsPerVolt, volts * 1.004548, 1e-6);
  }
}

TEST_F(AORuntime, RefusesBadRequestsAndForgetsThem) {
  tOpened<tAORuntimeManager831x> manager(board);
  // The channel must be 0 or 1 and the rate from 1000 to 204800 Hz. The upper limit is strict
  // here: even a ten-thousandth of a hertz too much is refused.
  for (const auto& [channel, rate] : {std::pair{2, 1000.0}, {0, 999.0}, {0, 204800.0001}, {0, NAN}}) {
    manager.setDCOutput(channel, 1, rate, 14, status.clear());
    EXPECT_STATUS(status, -223000);
  }
  manager.closeRuntime(status.clear());
  manager.setDCOutput(0, 1, 1000, 8, status);
  EXPECT_STATUS(status, -223001);
  EXPECT_EQ(board.takeCommands(), "");

  manager.openRuntime(status.clear());
  EXPECT_OK(status);
  // After reopening, the record shows channel 0 enabled and no trace of the refused requests.
  EXPECT_EQ(valuesOf(board.record<tAOChannelConfig831xSettings>().channelEnable), tValues({1, 0}));

  // This model has no outputs, so construction fails. Opening the object with a cleared status has
  // to fail as well, because clearing the status does not make the runtime usable.
  const tMeasurementBoard inputOnly("PXI-8312", "Dev2");
  tAORuntimeManager831x withoutOutput("", inputOnly.guid(), inputOnly.caps(), status);
  EXPECT_STATUS(status, -223001);
  withoutOutput.openRuntime(status.clear());
  EXPECT_STATUS(status, -223001);
}

TEST_F(AORuntime, SendsNothingAfterAFailedReconfigurationOrWrite) {
  tOpened<tAORuntimeManager831x> manager(board);
  // The settings are rejected before the stream is written, so not even the write appears in the
  // log. The code is translated as on the input side.
  board->failStep(nKVEMU100::tSupervisorStep::kSetSettings, -88708);
  manager.setDCOutput(0, 1, 1000, 8, status);
  EXPECT_STATUS(status, -200324);
  EXPECT_EQ(board.takeCommands(), "");

  // The write is the first command, so when it fails nothing has been committed and no stop
  // sequence is due.
  board->failRequestWithCode(nKVEMU100::kStreamCommandWrite);
  manager.setDCOutput(0, 1, 1000, 8, status.clear());
  EXPECT_STATUS(status, kStatusBoardFailure);
  EXPECT_EQ(board.takeCommands(), "user:4001");
}

TEST_F(AORuntime, WritesToARemoteBoardThroughTheProxy) {
  board->setHostName("rack7");
  runWholeLife(status);
  EXPECT_OK(status);

  auto noStream = nKVOBM100::concreteClass<tSupervisorWithoutStream>();
  // Stands in for the output proxy while inFront lives; lacking a stream, it must lead to an error
  // instead of a silent write.
  noStream.id = nKVOBM100::tClassID(nKVSMVRL100::tNetworkProxyPrimitiveSettings::kOutputProxyClassName);
  const nKVOBM100::tClassRegistrations inFront({&noStream, 1});
  runWholeLife(status);
  EXPECT_STATUS(status, -223000);
}

TEST_F(AORuntime, LeavesNothingBehindWhateverFails) {
  sweepRequestFailures(board, [&](tStatus2& result) {
    runWholeLife(result);
    // The clock generator is shared, so a user left behind after a failed run would keep it
    // occupied for later ones.
    EXPECT_EQ(board->part<nKVEMU100::tDDS>().userCount(), 0U);
  });
  const tRuntimeCheck runtimeCheck;
  sweepAllocationFailures([&](tStatus2& result) { runWholeLife(result); });
}

}  // namespace
