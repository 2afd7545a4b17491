/*
 * Runs the analog output timing expert on emulated boards and compares what it leaves behind:
 * settings records held by the broker, attribute values, routes and ordered operation lists. A
 * tOutputBench has already initialized its expert when its constructor returns, so most tests go
 * on to write settings, verify, and then read the results. Settings stay on a bench between
 * verifications, so a later step in a test builds on the earlier ones. The tests of host lookup
 * and of injected failures call initialize themselves, on a fresh expert, because there the
 * outcome of that call is the subject.
 */
#include "emulator/tEEPROM.h"
#include "tests/kvsigx/timing/timingBenches.h"

namespace nKVSIGX100 {
namespace {

using namespace nKVSIGR100;
using tWords = std::vector<uint32_t>;

TEST(AOTimingExpert, FillsTheControllerAndTheEventGenerator) {
  tOutputBench bench("PXI-8311");
  ASSERT_VERIFIES(bench);
  // This is a copy, because recorded returns a reference into the record that the broker holds,
  // and the same bench verifies again below.
  const tAOControllerSettings controller = bench.recorded<tAOControllerSettings>();
  EXPECT_EQ((tWords{controller.controlWordA, controller.controlWordB, controller.controlWordC, controller.controlWordD,
                    controller.controlWordE, controller.controlWordF}),
            (tWords{1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(controller.modeWord, 2);
  EXPECT_EQ(controller.onDemand, 1);
  EXPECT_EQ(controller.transferPrimitiveID, bench.kTransferID);
  // The controller record refers to the event generator by the id under which the broker holds the
  // generator's record, so the two must agree.
  EXPECT_EQ(controller.eventGeneratorPrimitiveID, bench.held<tAOEventGeneratorSettings>().primitiveID);
  EXPECT_EQ(bench.recorded<tAOEventGeneratorSettings>().continuous, 0U);
  EXPECT_EQ(bench.get<std::u16string>(kAttributeStartTriggerTerminal), u"/Dev1/ao/StartTrigger");
  EXPECT_EQ(bench.get<std::u16string>(kAttributeSampleClockTerminal), u"/Dev1/ao/SampleClock");

  // Without settings the expert chose on-demand output. Choosing a sample clock on the same bench
  // has to clear that flag, and the continuous type has to reach both records.
  ASSERT_VERIFIES(bench, {{kAttributeSampleTimingType, kSampleTimingTypeSampleClock},
                          {kAttributeAcquisitionType, kAcquisitionTypeContinuous}});
  EXPECT_EQ(bench.recorded<tAOControllerSettings>().onDemand, 0);
  EXPECT_EQ(bench.recorded<tAOControllerSettings>().continuous, 1);
  EXPECT_EQ(bench.recorded<tAOEventGeneratorSettings>().continuous, 1U);
}

TEST(AOTimingExpert, CutsTheSamplesIntoChunks) {
  // The chunk limit is 2^24 samples. The finite cases lie at and just above it, where an
  // off-by-one would show.
  constexpr uint32_t kChunk = 16777216;
  const struct {
    std::string_view model;
    tUserValue setting;
    // The order is samples in the last chunk, chunk size, chunk count. One sample over the limit
    // gives {1, 16777216, 2}. Exactly three chunks give a full last chunk and a count of 3, not an
    // empty fourth chunk. Continuous output has no length, so all three words have every bit set,
    // in 24 bits on the PXI-8311 and 32 on the USB-8301.
    tWords lastSizeAndCount;
  } cases[] = {
      {"PXI-8311", {kAttributeSamplesPerChannel, 500}, {500, 500, 1}},
      {"USB-8301", {kAttributeSamplesPerChannel, kChunk}, {kChunk, kChunk, 1}},
      {"USB-8301", {kAttributeSamplesPerChannel, kChunk + 1}, {1, kChunk, 2}},
      {"USB-8301", {kAttributeSamplesPerChannel, 3 * kChunk}, {kChunk, kChunk, 3}},
      {"PXI-8311", {kAttributeAcquisitionType, kAcquisitionTypeContinuous}, tWords(3, 0xFFFFFF)},
      {"USB-8301", {kAttributeAcquisitionType, kAcquisitionTypeContinuous}, tWords(3, 0xFFFFFFFF)},
  };
  for (const auto& test : cases) {
    tOutputBench bench(test.model);
    ASSERT_VERIFIES(bench, {test.setting});
    const tAOControllerSettings controller = bench.recorded<tAOControllerSettings>();
    EXPECT_EQ((tWords{controller.partialChunkSamples, controller.chunkSize, controller.chunkCount}),
              test.lastSizeAndCount);
  }
}

// The value is a template parameter because the bench takes a plain function pointer, which could
// not carry a captured value.
template <uint8_t value>
void storeRateByte(tTestBoard& board) {
  board->part<nKVEMU100::tEEPROM>().store(2, value);
}

TEST(AOTimingExpert, TheUSBOutputTakesOnlyListedRatesWhileItsEEPROMSaysSo) {
  const tRuntimeCheck runtimeCheck;
  // The byte has to be in the EEPROM before the expert is initialized, so it goes in through the
  // bench's prepare function.
  tOutputBench bench("USB-8301", storeRateByte<0>);
  EXPECT_EQ(bench.get<double>(kAttributeSampleRate), 51200.0);
  EXPECT_EQ(bench.get<double>(kAttributeSampleClockMaximumRate), 96000.0);
  // 44100 lies between the listed 40000 and 48000 and is refused, not rounded. The refused value
  // stays set, so the next step has to overwrite it.
  expectRefusal(bench, {{kAttributeSampleRate, 44100.0}}, -200077,
                "43=#4932; 36=44100; 19=800, 1250, 1500, 1600, 2500, 3000, 3200, 5000, 6000, 6400, 10000, 12000, "
                "12800, 20000, 24000, 25600, 40000, 48000, 51200, 80000, 96000");
  // A rate very close to a listed one is accepted and becomes the listed one: 48000.5 reads back
  // as 48000.
  ASSERT_VERIFIES(bench, {{kAttributeSampleRate, 48000.5}});
  EXPECT_NEAR(bench.get<double>(kAttributeSampleRate), 48000.0, 0.01);
  EXPECT_EQ(bench.recorded<tAIAOTimingArbitrator831xSettings>().discreteRatesOnly, 1U);
}

TEST(AOTimingExpert, OtherOutputsTakeAnyRate) {
  // The EEPROM byte is the one that restricts a real board, so this case shows that a simulated
  // board ignores it. The lambda captures nothing and therefore still converts to the function
  // pointer.
  const auto simulate = [](tTestBoard& board) {
    storeRateByte<0>(board);
    board->setSimulated(true);
  };
  const struct {
    std::string_view model;
    void (*prepare)(tTestBoard&);
    bool asksTheBoard;
    // The record's word alone does not tell whether rates are restricted: it is 1 for the
    // PXI-8311, which still takes 44100.
    uint32_t discreteRatesWord;
  } cases[] = {
      {"USB-8301", storeRateByte<1>, true, 0}, {"USB-8301", simulate, false, 0}, {"PXI-8311", nullptr, false, 1}};
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    tOutputBench bench(test.model, test.prepare);
    // The log is read before the first verification, so it shows what building the bench asked of
    // the board.
    EXPECT_EQ(!bench.board.takeLog().empty(), test.asksTheBoard);
    ASSERT_VERIFIES(bench, {{kAttributeSampleRate, 44100.0}});
    EXPECT_NEAR(bench.get<double>(kAttributeSampleRate), 44100.0, 0.01);
    EXPECT_EQ(bench.recorded<tAIAOTimingArbitrator831xSettings>().discreteRatesOnly, test.discreteRatesWord);
  }
}

TEST(AOTimingExpert, ReadsTheEEPROMThroughTheTasksHost) {
  tOutputBench bench("USB-8301");
  bench.board->setHostName("rack");
  // The board sits on host "rack", so a broker for that host finds it and one for another host
  // must report the device as not found.
  for (const auto& [host, code] : {std::pair{"rack", 0}, {"elsewhere", kStatusDeviceNotFound}}) {
    tStatus2 status;
    nKVEXL200::tTaskBroker remote(host, status);
    ASSERT_OK(status);
    // Only this copy gets the other broker. The bench keeps its own, and the copy ends together
    // with the broker it points to.
    tDeviceContext context = bench.context;
    context.broker = &remote;
    tAOTimingExpert().initialize(context, *bench.clock, status);
    EXPECT_STATUS(status, code);
  }
}

TEST(AOTimingExpert, InitializeSurvivesEveryFailure) {
  // The plain bench is used because tOutputBench would run initialize in its constructor, before a
  // failure could be arranged.
  tExpertBench bench("USB-8301");
  const auto initialize = [&](tStatus2& status) {
    const uint32_t channelCount = 1;
    // The status is not checked between the two calls, so a failure in the clock's constructor
    // also reaches initialize. The clock gets the address of channelCount, which is declared first
    // and so outlives it.
    tClockManagerSubExpert831x clock(bench.context, kDirectionAnalogOutput, &channelCount, status);
    tAOTimingExpert().initialize(bench.context, clock, status);
  };
  tStatus2 status;
  initialize(status);  // the broker keeps the room that it makes for ids
  sweepRequestFailures(bench.board, initialize);
  sweepAllocationFailures(initialize);
}

TEST(AOTimingExpert, OrdersTheControlLists) {
  {
    tOutputBench bench("PXI-8311");
    ASSERT_VERIFIES(bench,
                    digitalStart(u"PXI_Trig7") + tUserValues{{kAttributeExportedStartTriggerTerminals, u"QELM0"},
                                                             {kAttributeExportedSampleClockTerminals, u"QELM1"}});
    EXPECT_EQ(bench.sourceOf("QELM0"), "/Dev1/ao/StartTrigger");
    EXPECT_EQ(bench.sourceOf("QELM1"), "/Dev1/ao/SampleClock");
    // The counter primitive appears here with both 1 and 2, and in the uncommit list with both 3
    // and 4, so it is missing from the start and stop lists. The timebase route comes before the
    // PLL entries that follow it here and is released after them on uncommit.
    EXPECT_EQ(bench.commitList(),
              ">ao/StartTrigger:1 TKCCounterPrimitive:1 >Ctr1Source:1 >Ctr1Gate:1 TKCCounterPrimitive:2 "
              ">ao/SampleClock:1 >QELM1:1 >QELM0:1 >SampleClockTimebase:1 "
              "PLLCalDAC831x:1 PLL831x:1 DACConfig8311:1 AOInterpolationFilter8311:1 AIAOTimingArbitrator831x:1 "
              "AOController:1 AOEventGenerator:1");
    // The controller comes last here and first in the stop list, which reverses these three
    // entries and then adds the interpolation filter.
    EXPECT_EQ(bench.startList(), "AIAOTimingArbitrator831x:2 AOEventGenerator:2 AOController:2");
    EXPECT_EQ(bench.stopList(),
              "AOController:3 AOEventGenerator:3 AIAOTimingArbitrator831x:3 AOInterpolationFilter8311:3");
    EXPECT_EQ(bench.uncommitList(),
              "AOEventGenerator:4 AOController:4 "
              "AIAOTimingArbitrator831x:4 AOInterpolationFilter8311:4 DACConfig8311:4 PLLCalDAC831x:4 PLL831x:4 "
              ">SampleClockTimebase:4 >QELM0:4 >QELM1:4 >ao/SampleClock:4 "
              ">ao/StartTrigger:4 TKCCounterPrimitive:3 TKCCounterPrimitive:4 >Ctr1Source:4 >Ctr1Gate:4");
  }
  tOutputBench bench("USB-8301");
  ASSERT_VERIFIES(bench, digitalStart(u"ai/StartTrigger"));
  // The USB model has a single route and three records here, with no PLL, DAC or event generator
  // entries.
  EXPECT_EQ(bench.commitList(),
            ">ao/StartTrigger:1 AOInterpolationFilter8311:1 AIAOTimingArbitrator831x:1 AOController:1");
}

}  // namespace
}  // namespace nKVSIGX100
