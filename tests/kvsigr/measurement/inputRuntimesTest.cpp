/*
 * Runs the input runtimes of the 831x and 832x families on emulated boards and checks samples,
 * command order, committed records and error codes. The typed tests share one body, with t831x and
 * t832x supplying the manager, model and expected command names, while the plain tests cover clock
 * planning and channel switching for one family. A measurement is a configuration followed by a
 * read, and the read is what sends commands to the board. Several tests make a request, a
 * supervisor step or an allocation fail and then look at what was undone and whether the next
 * measurement works.
 */
#include <cmath>

#include "emulator/supervisors/controllers.h"
#include "kvsigr/runtime/tAIRuntimeManager831x.h"
#include "kvsigr/runtime/tAIRuntimeManager832x.h"
#include "tests/support/tMeasurementBoard.h"

namespace {

using namespace nKVSIGR100;
using namespace nKVSTRMDR100;
using nKVEMU100::tSupervisorStep;
using tSamples = std::vector<int32_t>;

constexpr auto kSelf = tStartMode::kSelfCalibration;

// Supplies what differs between the families, so a typed test needs no branches. Gain code 8 is
// the 10 V range, which gives the same counts per volt as the 832x and lets both share one set of
// expected samples.
struct t831x {
  using tManager = tAIRuntimeManager831x;
  static constexpr auto kModel = "PXI-8312";
  static constexpr uint32_t kChannelCount = 4;
  static constexpr auto kDispatcherPrefix = "nKVSIGR::tAIRuntimeManager831x::";
  // Each entry is a primitive's name and the control code sent to it; code 1 commits and code 4
  // uncommits.
  static constexpr auto kConverterCommits =
      "ADCConfig831x:1 AIChannelConfig831x:1 clock:1 AIDecimationFilter:1 AnalogHWTrigger831x:1";
  // The commits in exact reverse, so a primitive goes only after those committed later.
  static constexpr auto kConverterUncommits =
      "AnalogHWTrigger831x:4 AIDecimationFilter:4 clock:4 AIChannelConfig831x:4 ADCConfig831x:4";

  static void configure(tManager& manager, uint32_t channel, double rate, uint32_t count, tStatus2& status) {
    manager.configureMeasurement(channel, rate, count, kInputModeTerminal, 8, kInternalSourceGround, status);
  }
};

struct t832x {
  using tManager = tAIRuntimeManager832x;
  static constexpr auto kModel = "PXI-8322";
  static constexpr uint32_t kChannelCount = 8;
  static constexpr auto kDispatcherPrefix = "nKVSIGR::tAIRuntimeManager832x::";
  static constexpr auto kConverterCommits =
      "ADCConfig8322:1 AIChannelConfig8322:1 DDS8322:1 AIDecimationFilter:1 AnalogHWTrigger8322:1";
  static constexpr auto kConverterUncommits =
      "AnalogHWTrigger8322:4 AIDecimationFilter:4 DDS8322:4 AIChannelConfig8322:4 ADCConfig8322:4";

  // Coupling is fixed to DC, because AC coupling would remove the constant voltage that the shared
  // tests measure.
  static void configure(tManager& manager, uint32_t channel, double rate, uint32_t count, tStatus2& status) {
    manager.configureMeasurement(channel, rate, count, kInputModeTerminal, kInternalSourceGround, true, status);
  }
};

// The controller is stopped first, so the source of samples is quiet before the path behind it
// stops. Only then do the uncommits follow, from the kernel buffer back to the controller. The
// trailing space lets the converter uncommits be appended.
constexpr auto kDataPathStop =
    "AIController:3 DMATap:3 coordinator:3 user:3 kernel:4 user:4 coordinator:4 DMATap:4 AIEventGenerator:4 "
    "AIController:4 ";

// Returns the buffer even when a step failed, so a caller has to look at the status before it
// trusts the samples. The read uses the same count as the configuration because the runtime
// refuses any other size.
template <class Family>
tSamples measure(typename Family::tManager& manager, uint32_t channel, double rate, uint32_t count, tStatus2& status) {
  tSamples samples(count);
  Family::configure(manager, channel, rate, count, status);
  manager.readSamples(samples, status);
  return samples;
}

template <class Family>
struct MeasurementChain : testing::Test {
  using tManager = typename Family::tManager;

  MeasurementChain() { board.analog().terminals[1].dcVolts = 2.5; }

  tSamples measureOn(tManager& manager, tStatus2& status, double rate = 51200, uint32_t count = 16) {
    return measure<Family>(manager, 1, rate, count, status);
  }

  // From construction to close; whatever succeeds has the right samples.
  void runWholeLife(tStatus2& status) {
    tManager manager(board->getHostName(), board.guid(), board.caps(), kSelf, status);
    // Destroyed before the manager, so the runtime is closed while the manager still exists.
    // Failures during closing land in the same status, which the caller owns.
    const tOpenRuntime open(manager, status);
    const tSamples samples = measureOn(manager, status);
    if (status.isNotFatal()) {
      EXPECT_EQ(samples, kExpected);
    }
  }

  // 2.5 V of 10 V is a quarter of 2^30. The vector is built with the fixture, so an allocation
  // made to fail later cannot hit it.
  const tSamples kExpected = tSamples(16, 1 << 28);
  tMeasurementBoard board{Family::kModel};
};

using tFamilies = testing::Types<t831x, t832x>;
TYPED_TEST_SUITE(MeasurementChain, tFamilies);

TYPED_TEST(MeasurementChain, StartsSettlesReadsAndStopsInOrder) {
  // The start mode changes a single code in the whole sequence, the controller's first one.
  for (const auto& [mode, controllerCode] : {std::pair{kSelf, "1"}, {tStartMode::kExternalCalibration, "262"}}) {
    tOpened<typename TypeParam::tManager> manager(this->board, mode);
    // Opening sends no control commands; they all belong to the measurement.
    EXPECT_EQ(this->board.takeCommands(), "");
    const uint64_t before = this->board.clock.elapsedMicroseconds();
    tStatus2 status;
    EXPECT_EQ(this->measureOn(manager, status), this->kExpected);
    EXPECT_OK(status);
    // The user buffer, coordinator and tap start before the controller, so the path is ready when
    // the first sample arrives. One read follows, and then everything is stopped and uncommitted,
    // so the next measurement starts from nothing.
    EXPECT_EQ(this->board.takeCommands(),
              std::string(TypeParam::kConverterCommits) + " AIController:" + controllerCode +
                  " AIEventGenerator:1 DMATap:1 coordinator:1 user:1 kernel:1 AIController:4100 user:2 coordinator:2 "
                  "DMATap:2 AIController:2 user:4000 " +
                  kDataPathStop + TypeParam::kConverterUncommits);
    // Almost all of this is settling, since 16 samples at 51200 Hz would last only 312.5
    // microseconds.
    EXPECT_NEAR(this->board.clock.elapsedMicroseconds() - before, 1125000, 20);
  }
}

TYPED_TEST(MeasurementChain, TimesOutAfterTwiceTheAcquisition) {
  tOpened<typename TypeParam::tManager> manager(this->board, kSelf);
  // The timeout is in whole milliseconds: 100 samples at 102400 Hz take 0.98 ms, and twice that,
  // 1.95, is cut to 1. 10000 samples at 1000 Hz take 10 s and get 20000.
  for (const auto& [rate, count, timeout] : {std::tuple{102400.0, 100U, 1U}, {1000.0, 10000U, 20000U}}) {
    tStatus2 status;
    this->measureOn(manager, status, rate, count);
    EXPECT_OK(status);
    EXPECT_EQ(this->board.lastTransfer(), std::tuple(0, count, timeout));
  }
}

TYPED_TEST(MeasurementChain, SizesAndLinksTheDataPath) {
  const tMeasurementBoard& board = this->board;
  tOpened<typename TypeParam::tManager> manager(board, kSelf);
  tStatus2 status;
  // 1002 is not a multiple of four, so a size that is rounded differs visibly from one that is
  // passed on unchanged.
  this->measureOn(manager, status, 51200, 1002);
  ASSERT_OK(status);

  const auto user = board.record<nKVSTRMRL100::tBufferInputStreamUserModeSettings>();
  const auto kernel = board.record<nKVSTRMRL100::tBufferInputStreamKernelModeSettings>();
  const auto tap = board.record<tDMATapPrimitiveSettings>();
  const auto coordinator = board.record<tDMATransferCoordinatorPrimitiveSettings>();
  const auto controller = board.record<tAIControllerSettings>();
  const auto events = board.record<tAIEventGeneratorSettings>();

  // Both halves of the stream carry the same dispatcher name. It ends in the board's GUID, which
  // keeps the names of two boards apart.
  EXPECT_EQ(user.bufferUpdaterDispatcherName.view(),
            TypeParam::kDispatcherPrefix + std::string(board.guid().toString(status.code()).view()));
  EXPECT_EQ(kernel.bufferUpdaterDispatcherName, user.bufferUpdaterDispatcherName);
  EXPECT_EQ(std::tuple(user.accessorDeployment, kernel.accessorDeployment, user.sampleAggregateSize,
                       user.mainBufferSize, user.totalAggregatesToAcquire, user.kernelPrimitiveID),
            std::tuple(2, 2, 4, 1002, 1002, kernel.getRuntimePrimitiveID(status)));

  const tDMAConfigParamBlock& block = tap.configuration.value;
  EXPECT_EQ(std::tuple(tap.configuration.isSet, block.getU32(0), block.getU32(1), block.get(0), block.get(0x10006)),
            std::tuple(true, 1U, 4U, 0U, 0x10015U));
  // The record names its neighbours, kernel buffer and tap, by their runtime IDs. The 250 is 1002
  // / 4 = 250.5 rounded down.
  EXPECT_EQ(settingsThatAreSet(coordinator),
            (std::vector<uint64_t>{0, 0, 1, 1, 1, 0, 1, 1002, kernel.getRuntimePrimitiveID(status),
                                   tap.getRuntimePrimitiveID(status), 4, 250, 1002}));
  // The controller finds the event generator and the coordinator through IDs too, so a wrong link
  // would leave the chain committed but unconnected.
  EXPECT_EQ(std::tuple(controller.finite, controller.posttriggerSamples, controller.eventGeneratorPrimitiveID,
                       controller.transferPrimitiveID, events.eventPeriod),
            std::tuple(1, 1002, events.getRuntimePrimitiveID(status), coordinator.getRuntimePrimitiveID(status), 39));
}

// The emulator works its sample rate out from the clock words alone.
TYPED_TEST(MeasurementChain, SamplesAtTheRequestedRateAlsoAfterAReopen) {
  tOpened<typename TypeParam::tManager> manager(this->board, kSelf);
  tStatus2 status;
  // The last rate comes twice: the runtime is closed and reopened after the first pass, and the
  // second has to measure correctly without a change of rate.
  for (const double rate : {1000.0, 51200.0, 60000.0, 102400.0, 102400.0}) {
    // Four samples cover one period, so sample 100 falls after exactly 25 periods and sample 101 a
    // quarter period later, at the peak.
    this->board.analog().terminals[1] = {.amplitude = 1.0, .frequency = rate / 4};
    const tSamples samples = this->measureOn(manager, status, rate, 102);
    ASSERT_OK(status);
    // The check is sharp because errors add up over 25 periods. A relative rate error e shifts the
    // zero crossing by about 157 e volts, so 1e-4 V allows roughly 0.6 ppm.
    EXPECT_NEAR(samples[100] / kCountsPerVolt, 0.0, 1e-4) << rate;
    EXPECT_NEAR(samples[101] / kCountsPerVolt, 1.0, 1e-4) << rate;
    if (rate < 102400) continue;
    manager.closeRuntime(status);
    manager.openRuntime(status);
  }
}

TYPED_TEST(MeasurementChain, SendsOnlyTheChannelRecordWhenRateAndCountStay) {
  tOpened<typename TypeParam::tManager> manager(this->board, kSelf);
  tStatus2 status;
  this->measureOn(manager, status);
  tAIControllerSettings marked = this->board.template record<tAIControllerSettings>();
  // The mark is a value the runtime does not write itself. If the second measurement sent this
  // record again, the mark would be gone.
  marked.reservedWord = 7;
  this->board->keepCommitted(marked, status);
  tAIEventGeneratorSettings markedEvents = this->board.template record<tAIEventGeneratorSettings>();
  markedEvents.reservedWord = 7;
  this->board->keepCommitted(markedEvents, status);

  // The changes are applied, and no commit code follows that would overwrite the marks.
  this->board->failRequest(1);
  this->measureOn(manager, status);
  EXPECT_EQ(this->board.template record<tAIControllerSettings>().reservedWord, 7U);
  EXPECT_EQ(this->board.template record<tAIEventGeneratorSettings>().reservedWord, 7U);
}

TYPED_TEST(MeasurementChain, RefusesBadRequestsAndForgetsThem) {
  tOpened<typename TypeParam::tManager> manager(this->board, kSelf);
  tSamples samples(16);
  // Gives each request a status of its own, so an earlier refusal cannot hide the result of a
  // later one.
  const auto codeOf = [](auto request) {
    tStatus2 status;
    request(status);
    return status.getCode();
  };
  const auto configure = [&](uint32_t channel, double rate) {
    return codeOf([&](tStatus2& status) { TypeParam::configure(manager, channel, rate, 16, status); });
  };
  const auto read = [&](std::span<int32_t> buffer) {
    return codeOf([&](tStatus2& status) { manager.readSamples(buffer, status); });
  };

  EXPECT_EQ(read(samples), -223000) << "not configured";
  // This is the configuration that must survive the refusals below; the final read depends on it.
  EXPECT_EQ(configure(1, 51200), 0);
  EXPECT_EQ(configure(TypeParam::kChannelCount, 51200), -223000);
  // NaN fails every ordered comparison, so a plain test for a rate that is too low would let it
  // through.
  for (const double rate : {0.0, -1.0, double{NAN}, double{INFINITY}}) EXPECT_EQ(configure(0, rate), -223000) << rate;
  // The buffer has to match the configured 16 samples, and one fewer is already refused.
  EXPECT_EQ(read(std::span(samples).first(15)), -223000);
  EXPECT_EQ(this->board.takeCommands(), "");
  // The samples are those of channel 1, so the refused requests for channel 0 and for a channel
  // past the end changed nothing.
  EXPECT_EQ(read(samples), 0);
  EXPECT_EQ(samples, this->kExpected);

  EXPECT_EQ(codeOf([&](tStatus2& status) { manager.closeRuntime(status); }), 0);
  EXPECT_EQ(configure(1, 51200), -223001);
  EXPECT_EQ(read(samples), -223001);
  // Without a board description the constructor itself reports the failure, before anything is
  // opened.
  EXPECT_EQ(codeOf([&](tStatus2& status) { typename TypeParam::tManager("", {}, nullptr, kSelf, status); }), -223001);
}

TYPED_TEST(MeasurementChain, ShortReadFailsWithTheChainStopped) {
  tOpened<typename TypeParam::tManager> manager(this->board, kSelf);
  // One sample fewer than requested, the smallest shortage there is. The read fails, yet the full
  // stop sequence must still be sent, or the converters would go on running.
  this->board->template part<nKVEMU100::tEngines>().inputLimit = 15;
  tStatus2 status;
  this->measureOn(manager, status);
  EXPECT_STATUS(status, -223000);
  EXPECT_TRUE(this->board.takeCommands().ends_with(std::string(kDataPathStop) + TypeParam::kConverterUncommits));
}

TYPED_TEST(MeasurementChain, TranslatesTheRuntimeFaultAndRecovers) {
  tOpened<typename TypeParam::tManager> manager(this->board, kSelf);
  // Only the first code is translated; the second stands for faults that have to come through
  // unchanged.
  for (const auto& [fault, reported] : {std::pair{-88708, -200324}, {-88731, -88731}}) {
    tStatus2 status;
    this->board->failStep(tSupervisorStep::kSetSettings, fault);
    this->measureOn(manager, status);
    EXPECT_STATUS(status, reported);
    // Measures again on the same runtime without reopening it, so the failed step must not leave
    // it half configured.
    EXPECT_EQ(this->measureOn(manager, status.clear()), this->kExpected);
    EXPECT_OK(status);
  }
}

TYPED_TEST(MeasurementChain, ReadsARemoteBoardThroughTheProxy) {
  this->board->setHostName("rack7");
  tStatus2 status;
  this->runWholeLife(status);
  EXPECT_OK(status);

  auto noStream = nKVOBM100::concreteClass<tSupervisorWithoutStream>();
  // Takes over the class ID of the input proxy. While inFront lives, the runtime gets this
  // supervisor, which offers no stream, and has to report that rather than go on without one.
  noStream.id = nKVOBM100::tClassID(nKVSMVRL100::tNetworkProxyPrimitiveSettings::kInputProxyClassName);
  const nKVOBM100::tClassRegistrations inFront({&noStream, 1});
  this->runWholeLife(status);
  EXPECT_STATUS(status, -223000);
}

TYPED_TEST(MeasurementChain, ReportsEveryFailureAndLeavesNothingBehind) {
  // The name is too long for a typical small-string buffer, so copying it allocates and gives the
  // allocation sweep more places to fail.
  this->board->setHostName("a-host-with-a-name-that-needs-memory");
  sweepRequestFailures(this->board, [&](tStatus2& status) {
    this->runWholeLife(status);
    const auto failed = [](const nKVEMU100::tRequest& request) { return request.status < 0; };
    // Works in both directions: a failed request has to reach the caller, including one sent while
    // cleaning up, and a run without one must not report an error.
    EXPECT_EQ(status.isFatal(), std::ranges::any_of(this->board.takeLog(), failed));
  });
  const tRuntimeCheck runtimeCheck;
  // Repeats the whole life with allocations failing, from the constructor to the close, on the
  // same remote path.
  sweepAllocationFailures([&](tStatus2& status) { this->runWholeLife(status); });
}

TYPED_TEST(MeasurementChain, ConfigurationThatRanOutOfMemoryDoesNotSpoilTheNext) {
  tOpened<typename TypeParam::tManager> manager(this->board, kSelf);
  this->board.analog().terminals[1] = {.amplitude = 1.0, .frequency = 1000};
  tStatus2 status;
  // A tone is used because its samples depend on the rate. A constant voltage would look the same
  // after a half-applied change to 2000 Hz.
  const tSamples expected = this->measureOn(manager, status);
  // Moves the failure one allocation further each time and ends when configure finishes without
  // reaching it. The check for earlier failures stops the loop once a recovery has gone wrong.
  for (uint64_t n = 1; !testing::Test::HasFailure(); ++n) {
    {
      const tFailingAllocation failure(n);
      // Channel, rate and count all differ from those of measureOn, so any leftover shows in the
      // samples. The inner scope ends the failure before the recovery is measured.
      TypeParam::configure(manager, 0, 2000, 8, status);
      if (!failure.happened()) return;
    }
    EXPECT_EQ(this->measureOn(manager, status.clear()), expected) << "failing allocation " << n;
    EXPECT_OK(status);
  }
}

TEST(AIRuntime831x, PlansTheClock) {
  struct tCase {
    double rate;
    uint32_t ratio, multiplier, word, ticksPer1250ns, ticksPerMicrosecond, longDelay, shortDelay;
  };
  // The converter clock is rate * ratio * multiplier, and the word is its share of 100 MHz times
  // 2^32, rounded up. For 100 Hz that is 100 * 256 * 128 = 3276800 Hz and 140737488.36, so
  // 140737489. The two tick counts are clock periods in 1.25 and in 1 microsecond, to the nearest
  // multiple of four: 26.2144 MHz gives 32.77 and 26.21, so 32 and 28.
  const tCase cases[] = {
      {51200, 256, 2, 1125899907, 32, 28, 680293, 1270},   {51200.0001, 256, 2, 1125899910, 32, 28, 680293, 1270},
      {51201, 128, 2, 562960949, 16, 12, 680280, 1270},    {1000, 256, 64, 703687442, 20, 16, 34831000, 65000},
      {102400, 128, 2, 1125899907, 32, 28, 340146, 635},   {204800, 64, 2, 1125899907, 32, 28, 170073, 317},
      {100, 256, 128, 140737489, 4, 4, 348310000, 650000},
  };
  const tMeasurementBoard board("PXI-8311");
  tOpened<tAIRuntimeManager831x> manager(board, kSelf);
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.rate);
    board->clearLog();
    tStatus2 status;
    measure<t831x>(manager, 0, c.rate, 4, status);
    ASSERT_OK(status);
    const auto divider = board.record<tAIDivider831xSettings>();
    const auto adc = board.record<tADCConfig831xSettings>();
    EXPECT_EQ(board.lastClockRequest(), std::tuple(c.word, c.ticksPer1250ns, c.ticksPerMicrosecond));
    EXPECT_EQ(board->part<nKVEMU100::tSampleClocks>().input.divider, c.multiplier);
    // The delays are 34.831 and 0.065 sample periods in nanoseconds, so at 1000 Hz they are
    // 34831000 and 65000.
    EXPECT_EQ(std::tuple(adc.oversamplingRatio, divider.filterDelay, divider.groupDelay1, divider.adcConfigPrimitiveID),
              std::tuple(c.ratio, c.longDelay, c.shortDelay, adc.getRuntimePrimitiveID(status)));
  }
}

TEST(AIRuntime831x, SwitchesOneChannelAtATime) {
  const tMeasurementBoard board("PXI-8312");
  tOpened<tAIRuntimeManager831x> manager(board, kSelf);
  tStatus2 status;
  tSamples samples(4);
  manager.configureMeasurement(1, 1000, 4, kInputModeInternal, 9, kInternalSource5VReference, status);
  manager.readSamples(samples, status);
  // Code 9 has a maximum of 31.62 V, so the sample is 5 / 31.6227766 * 2^30.
  EXPECT_EQ(samples[3], 169773489) << "5 V at -10 dB";

  manager.configureMeasurement(3, 1000, 4, kInputModeTerminal, 3, kInternalSourceGround, status);
  manager.readSamples(samples, status);
  ASSERT_OK(status);
  const auto record = board.record<tAIChannelConfig831xSettings>();
  EXPECT_EQ(valuesOf(record.channelEnable), tSamples({0, 0, 0, 1}));
  // Only the enable moves to the new channel. Channel 1 keeps code 9 from its own measurement, and
  // the unused channels stay at 8.
  EXPECT_EQ(valuesOf(record.gainCode), tSamples({8, 9, 8, 3}));
  EXPECT_EQ(valuesOf(record.iepeCurrentCode), tSamples(4, 2));
  EXPECT_EQ(valuesOf(record.pseudoDifferential), tSamples(4, 1));
  for (const auto& off : {record.internalChannel, record.acCoupling, record.iepeEnable}) {
    EXPECT_EQ(valuesOf(off), tSamples(4, 0));
  }
  EXPECT_EQ(record.internalReferenceMode, 1) << "the source is written only in the internal mode";
}

TEST(AIRuntime831x, StopsEveryStepAfterAFailedStartWithoutWaiting) {
  const tMeasurementBoard board("PXI-8311");
  tOpened<tAIRuntimeManager831x> manager(board, kSelf);
  tStatus2 status;
  // The second request is the channel configuration's commit, so only the ADC configuration is in
  // place when the start breaks off.
  board->failRequest(2);
  measure<t831x>(manager, 0, 1000, 4, status);
  EXPECT_STATUS(status, kStatusBoardFailure);
  // This family runs the complete stop sequence, including primitives that were never committed.
  // No settling time is spent on a chain that did not start.
  EXPECT_EQ(board.takeCommands(),
            std::string("ADCConfig831x:1 AIChannelConfig831x:1 ") + kDataPathStop + t831x::kConverterUncommits);
  EXPECT_EQ(board.clock.sleepCount(), 0U);
}

TEST(AIRuntime832x, PlansTheClock) {
  // Mode 1 serves rates up to 51200 Hz and mode 0 those above. The tuning word is 2^29 at 51200 Hz
  // in mode 1 and at 102400 Hz in mode 0, in proportion to the rate and rounded up: 51200.5 /
  // 102400 * 2^29 = 268438077.44 becomes 268438078.
  const std::tuple<double, int32_t, uint32_t, uint32_t, uint32_t> cases[] = {
      {51200, 1, 536870912, 350000, 1516},
      {51200.5, 0, 268438078, 349997, 1516},
      {102400, 0, 536870912, 175000, 758},
      {1000, 1, 10485760, 17920000, 77600},
  };
  const tMeasurementBoard board("PCI-8324");
  tOpened<tAIRuntimeManager832x> manager(board, kSelf);
  for (const auto& expected : cases) {
    const double rate = std::get<0>(expected);
    tStatus2 status;
    measure<t832x>(manager, 0, rate, 4, status);
    ASSERT_OK(status);
    const auto dds = board.record<tDDS8322Settings>();
    const auto adc = board.record<tADCConfig8322Settings>();
    EXPECT_EQ(std::tuple(rate, adc.adcMode, dds.tuningWord, dds.filterDelay, dds.groupDelay2), expected);
    // The first group delay does not depend on the rate, whereas the others shrink as it rises:
    // 17.92 sample periods are 350000 ns at 51200 Hz and 17920000 ns at 1000 Hz.
    EXPECT_EQ(dds.groupDelay1, 1000000U);
    EXPECT_EQ(dds.adcConfigPrimitiveID, adc.getRuntimePrimitiveID(status));
  }
}

TEST(AIRuntime832x, SwitchesOneChannelAtATime) {
  const tMeasurementBoard board("PXI-8322");
  tOpened<tAIRuntimeManager832x> manager(board, kSelf);
  tStatus2 status;
  tSamples samples(4);
  manager.configureMeasurement(2, 1000, 4, kInputModeInternal, kInternalSource5VReference, true, status);
  manager.readSamples(samples, status);
  EXPECT_EQ(samples[3], 1 << 29);

  manager.configureMeasurement(5, 1000, 4, kInputModeTerminal, kInternalSourceGround, false, status);
  manager.readSamples(samples, status);
  ASSERT_OK(status);
  const auto record = board.record<tAIChannelConfig8322Settings>();
  EXPECT_EQ(valuesOf(record.channelEnable), tSamples({0, 0, 0, 0, 0, 1, 0, 0}));
  // AC coupling applies to the measured channel alone; the rest keep DC.
  EXPECT_EQ(valuesOf(record.dcCoupling), tSamples({1, 1, 1, 1, 1, 0, 1, 1}));
  EXPECT_EQ(valuesOf(record.internalChannel), tSamples(8, 0));
  EXPECT_EQ(valuesOf(record.iepeEnable), tSamples(8, 0));
  // The source is still that of the first measurement, because a terminal measurement leaves the
  // field alone even though ground was passed.
  EXPECT_EQ(std::tuple(record.internalSource, record.channelConfigFlag), std::tuple(1, 0));
}

TEST(AIRuntime832x, UndoesExactlyTheStepsThatSucceededAndOnlyOnce) {
  const tMeasurementBoard board("PXI-8322");
  tOpened<tAIRuntimeManager832x> manager(board, kSelf);
  tStatus2 status;
  // The third request is the DDS commit. It failed, so it gets no uncommit, and the two before it
  // are undone in reverse.
  board->failRequest(3);
  measure<t832x>(manager, 0, 1000, 4, status);
  EXPECT_STATUS(status, kStatusBoardFailure);
  EXPECT_EQ(board.takeCommands(),
            "ADCConfig8322:1 AIChannelConfig8322:1 DDS8322:1 AIChannelConfig8322:4 ADCConfig8322:4");

  // Now the failure comes before any commit. An empty log shows that the steps undone above are
  // not undone a second time.
  board->failStep(tSupervisorStep::kSetSettings);
  measure<t832x>(manager, 0, 1000, 4, status.clear());
  EXPECT_STATUS(status, kStatusBoardFailure);
  EXPECT_EQ(board.takeCommands(), "");
}

}  // namespace
