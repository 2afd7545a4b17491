/*
 * Tests the numbers of a clock plan on the 831x family: tuning word, divider, oversampling,
 * decimation or interpolation, tick counts and delays. The tables give a model and a desired rate,
 * and the bench plans that rate and exposes the records submitted. The tests go from the onboard
 * timebase, for input and output, through the discrete rates to an external timebase. The last one
 * compares the refusals, whose texts name the attributes at fault and the values allowed, and
 * checks that a refused plan submits nothing.
 */
#include "tests/kvsigx/clock/tClockBench.h"

namespace nKVSIGX100 {
namespace {

using tArbitratorSettings = tAIAOTimingArbitrator831xSettings;

TEST(ClockPlan831x, InputOnTheOnboardTimebase) {
  const struct {
    const char* model;
    double desired;
    bool decimate;
    // The timebase is the rate times divider, oversampling and decimation: 204800 * 2 * 64 * 1 =
    // 26214400. The tuning word is whole and rounded up, even from 562949953.42 to 562949954, so
    // the real timebase and rate come out slightly above the ideal ones.
    double rate, timebase;
    tWords chain;   // tuning word, divider, oversampling, low-rate mode, decimation
    // In the PXI and PCI rows the microsecond count is the timebase in MHz, rounded to the nearest
    // multiple of four: 26.2144 gives 28 and 13.1072 gives 12.
    tWords ticks;   // in 1.25 us and in 1 us
    // The group delay is 65 samples at the rate before decimation, in microseconds. A rate of 1000
    // decimated by 32 is sampled at 32000, so 65 / 32000 s gives 2031; without decimation it is
    // 65000.
    tWords delays;  // group, decimation, settling
  } cases[] = {
      {"PXI-8311", 204800, true, 204800.0000286, 26214400.0037, {1125899907, 2, 64, 0, 1}, {32, 28}, {317, 0, 544268}},
      {"PXI-8311",
       204800.0001,
       true,
       204800.0000286,
       26214400.0037,
       {1125899907, 2, 64, 0, 1},
       {32, 28},
       {317, 0, 544268}},
      {"PXI-8311", 96000, true, 96000.0000305, 24576000.0078, {1055531163, 2, 128, 0, 1}, {30, 24}, {677, 0, 560041}},
      {"PXI-8311",
       1000,
       true,
       1000.0000003,
       16384000.0052,
       {703687442, 2, 256, 1, 32},
       {20, 16},
       {2031, 31000, 561026}},
      {"PXI-8311",
       1000,
       false,
       1000.0000003,
       16384000.0052,
       {703687442, 64, 256, 1, 1},
       {20, 16},
       {65000, 0, 17921026}},
      {"PCI-8312", 31.25, true, 31.25, 16384000.0052, {703687442, 64, 256, 1, 32}, {20, 16}, {65000, 992000, 17952026}},
      {"PXIe-8349", 44100, false, 44100.0000137, 22579200.0070, {969769256, 2, 256, 1, 1}, {28, 24}, {1474, 0, 203212}},
      {"PXIe-8349", 200, false, 200, 26214400.0037, {1125899907, 2, 256, 1, 256}, {32, 28}, {1270, 159375, 177526}},
      {"PXIe-8349",
       100,
       false,
       100.0000001,
       13107200.0135,
       {562949954, 2, 256, 1, 256},
       {16, 12},
       {2539, 318750, 355026}},
      {"USB-8301", 51200, false, 51200.0005692, 52428800.5829, {48867184, 2, 512, 1, 1}, {10, 8}, {1270, 0, 0}},
      {"USB-8302", 102400, false, 102400.0011384, 52428800.5829, {48867184, 2, 256, 0, 1}, {10, 8}, {635, 0, 0}},
      {"USB-8302", 1000, true, 1000.0000111, 32768000.3643, {30541990, 64, 512, 1, 1}, {6, 4}, {65000, 0, 0}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.model << " at " << test.desired);
    tClockBench bench(test.model);
    // This is a wish and not an order. PXIe-8349 decimates by 256 at 200 though it is off here,
    // and USB-8302 does not decimate at 1000 though it is on.
    bench.decimation.enabled = test.decimate;
    ASSERT_EQ(bench.plan(test.desired), "");

    const auto& arbitrator = bench.held<tArbitratorSettings>();
    const auto& adc = bench.held<tADCConfig831xSettings>();
    const auto& divider = bench.held<tAIDivider831xSettings>();
    // Tight enough to tell 204800.0000286 from 204800, so the rate must be worked back from the
    // rounded tuning word.
    EXPECT_NEAR(bench.sampleRate.actualValue, test.rate, 1e-7);
    EXPECT_NEAR(bench.timebaseRate.actualValue, test.timebase, 1e-4);
    EXPECT_EQ((tWords{arbitrator.tuningWord, arbitrator.clockDivider, adc.oversamplingRatio, adc.lowRateMode,
                      arbitrator.decimationFactor}),
              test.chain);
    EXPECT_EQ((tWords{arbitrator.ticksPer1250ns, arbitrator.ticksPerMicrosecond}), test.ticks);
    EXPECT_EQ((tWords{divider.groupDelay1, divider.decimationDelay, divider.filterDelay}), test.delays);

    // The plan writes its decision back over the wish, so the flag now says whether decimation
    // really takes place.
    EXPECT_EQ(bench.decimation.enabled, arbitrator.decimationFactor > 1);
    EXPECT_EQ(bench.clock->getActualSampleRate(), bench.sampleRate.actualValue);
    EXPECT_EQ(arbitrator.sampleRate, bench.sampleRate.actualValue);
    EXPECT_EQ(arbitrator.oversamplingRatio, adc.oversamplingRatio);
    EXPECT_EQ(divider.clockDivider, arbitrator.clockDivider);
    EXPECT_EQ(divider.groupDelay2, divider.groupDelay1);
    if (bench.context.caps->isUSB()) {
      // On USB the minimum delay is not planned and keeps its default. There are no sync pulse and
      // decimation filter records either, so the checks below do not apply.
      EXPECT_EQ(bench.minimumDelay.actualValue, bench.minimumDelay.defaultValue);
      continue;
    }
    // The record holds whole microseconds, hence a tolerance of one.
    EXPECT_NEAR(bench.minimumDelay.actualValue, test.delays.back() / 1e6, 1e-6);
    // No delay was set by the user, so the minimum is used as it is.
    EXPECT_EQ(bench.syncPulseDelay.actualValue, bench.minimumDelay.actualValue);
    EXPECT_EQ(bench.held<tSyncPulseSettings>().delay, divider.filterDelay);
    EXPECT_EQ(bench.held<tAIDecimationFilterSettings>().decimationFactor, arbitrator.decimationFactor);
  }
}

TEST(ClockPlan831x, DecimationDoublesAtEachHalvingOfTheRate) {
  tClockBench bench("PXIe-8349");
  uint32_t factor = 2;
  // Factor times limit is 51200 throughout, from 2 * 25600 to 256 * 200. A rate may pass its limit
  // by 0.0001 and keep the factor; at 0.0003 above, the factor halves.
  for (const double limit : {25600, 12800, 6400, 3200, 1600, 800, 400, 200}) {
    for (const auto& [rate, expected] : {std::pair{limit + 0.0001, factor}, {limit + 0.0003, factor / 2}}) {
      // Set again for each plan, because a plan that ends with factor 1 switches it off.
      bench.decimation.enabled = true;
      ASSERT_EQ(bench.plan(rate), "");
      EXPECT_EQ(bench.held<tAIDecimationFilterSettings>().decimationFactor, expected) << rate;
    }
    factor *= 2;
  }
}

TEST(ClockPlan831x, OutputOnTheOnboardTimebase) {
  const struct {
    const char* model;
    double desired, rate;
    // Here interpolation takes the place of decimation and the arbitrator's divider is 1: 44100 *
    // 128 * 4 = 22579200, the timebase behind tuning word 969769256.
    tWords chain;    // tuning word, oversampling, interpolation, its delay
    tWords divider;  // divider and settling delay, where there is that record
  } cases[] = {
      {"PXI-8311", 44100, 44100.0000137, {969769256, 128, 4, 1207}, {2, 64000}},
      {"PXI-8311", 204800, 204800.0000286, {1125899907, 128, 1, 205}, {2, 16000}},
      {"PXI-8311", 1000, 1000.0000003, {703687442, 128, 128, 46570}, {64, 2048000}},
      {"USB-8301", 48000, 48000.0005336, {45812985, 512, 2, 1083}, {}},
      {"USB-8301", 800, 800.0000089, {24433592, 512, 64, 91641}, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.model << " at " << test.desired);
    tClockBench bench(test.model, kDirectionAnalogOutput);
    // Switched on to show that output on the onboard timebase ignores it: the factor checked below
    // is 1.
    bench.decimation.enabled = true;
    ASSERT_EQ(bench.plan(test.desired), "");

    const auto& arbitrator = bench.held<tArbitratorSettings>();
    const auto& filter = bench.held<tAOInterpolationFilter8311Settings>();
    EXPECT_NEAR(bench.sampleRate.actualValue, test.rate, 1e-7);
    EXPECT_EQ(
        (tWords{arbitrator.tuningWord, arbitrator.oversamplingRatio, filter.interpolationFactor, filter.filterDelay}),
        test.chain);
    EXPECT_EQ((tWords{arbitrator.clockDivider, arbitrator.decimationFactor, arbitrator.interpolationFactor}),
              (tWords{1, 1, filter.interpolationFactor}));
    const auto* divider = bench.record<tAODivider831xSettings>();
    // USB has no such record, which its rows express by an empty list.
    EXPECT_EQ((divider ? tWords{divider->clockDivider, divider->filterDelay} : tWords{}), test.divider);
  }
}

TEST(ClockPlan831x, DiscreteOutputRates) {
  tClockBench bench("USB-8301", kDirectionAnalogOutput);
  EXPECT_EQ(bench.plan(44100), "");
  // The first plan shows that 44100 is refused below because of the option and not because of the
  // rate itself.
  EXPECT_EQ(bench.held<tArbitratorSettings>().discreteRatesOnly, 0U);

  bench.discreteRatesOnly = true;
  EXPECT_EQ(bench.plan(44100),
            "-200077 43=#4932; 36=44100; 19=800, 1250, 1500, 1600, 2500, 3000, 3200, 5000, 6000, 6400, 10000, 12000, "
            "12800, 20000, 24000, 25600, 40000, 48000, 51200, 80000, 96000");
  EXPECT_TRUE(bench.plan(48001.1).starts_with("-200077"));
  // A rate up to 1 Hz off is taken as the listed one. 48001 gets the word of 48000 and 799.5 that
  // of 800, while 48001.1 above is refused.
  for (const auto& [desired, word] : {std::pair{48001.0, 45812985U}, {799.5, 24433592U}}) {
    ASSERT_EQ(bench.plan(desired), "");
    EXPECT_EQ(bench.held<tArbitratorSettings>().tuningWord, word);
  }
  EXPECT_EQ(bench.held<tArbitratorSettings>().discreteRatesOnly, 1U);
}

// The order is tuning word, divider, decimation, interpolation, ticks in 1.25 us and the external
// timebase flag. It differs from the tables above, as oversampling is missing.
tWords chain(const tClockBench& bench) {
  const auto& record = bench.held<tArbitratorSettings>();
  return {record.tuningWord,          record.clockDivider,   record.decimationFactor,
          record.interpolationFactor, record.ticksPer1250ns, record.externalTimebase};
}

TEST(ClockPlan831x, InputDividesAnExternalTimebase) {
  tClockBench bench("PXI-8311");
  bench.useExternalTimebase(26214400);
  ASSERT_EQ(bench.plan(204800), "");
  // The tuning word is 0 because this bench never planned the onboard timebase. 26214400 / 204800
  // is 128, split into divider 2 and oversampling 64.
  EXPECT_EQ(chain(bench), (tWords{0, 2, 1, 1, 32, 1}));
  ASSERT_EQ(bench.plan(6400.0001), "");
  // 26214400 / 6400 is 4096, which is divider 16 times oversampling 256.
  EXPECT_EQ(chain(bench), (tWords{0, 16, 1, 1, 32, 1}));
  // Exact, as no tuning word is rounded here: the excess of 0.0001 in the request is dropped.
  EXPECT_EQ(bench.sampleRate.actualValue, 6400);
  EXPECT_EQ(bench.timebaseRate.actualValue, 26214400);
}

TEST(ClockPlan831x, OutputOnAnExternalTimebaseLeavesTheTuningWord) {
  tClockBench bench("PCI-8311", kDirectionAnalogOutput);
  // Planned on the onboard timebase first, so that there is a tuning word to leave alone.
  ASSERT_EQ(bench.plan(44100), "");
  bench.useExternalTimebase(26214400);
  bench.decimation.enabled = true;
  ASSERT_EQ(bench.plan(12800), "");
  // 969769256 is still the word for 44100. The new rate comes from interpolation alone: 26214400 /
  // (128 * 16) = 12800. The decimation of 4 is recorded but has no part in that product.
  EXPECT_EQ(chain(bench), (tWords{969769256, 1, 4, 16, 32, 1}));
}

TEST(ClockPlan831x, RefusalsSayWhyAndSubmitNothing) {
  const struct {
    const char* model;
    double rate;
    // Error -200786 lists the rates that the timebase can be divided to. 1e7 / 512 is 19531.25,
    // and each further rate is half the one before. They are cut to four decimals, not rounded:
    // 305.17578 is printed as 305.1757.
    const char* error;
    tArbitrationDirection direction = kDirectionAnalogInput;
    // Marking the decision as the user's makes it binding. PXIe-8349 would otherwise decimate by
    // itself at a low rate, as it does at 200 in the first test, instead of refusing 999.
    tDecimationDecision decimation;
    // Zero stands for the onboard timebase.
    double timebase = 0;
    bool routedIn = true;
  } cases[] = {
      {"PXI-8311", 204801, "-200077 43=#4932; 36=204801; 179=31.25; 180=204800"},
      {"PXI-8311", 999, "-200077 43=#4932; 36=999; 179=1000; 180=204800", kDirectionAnalogOutput},
      {"PXI-8311", 999, "-201001 43=#4932; 36=999; /; 43=#8852; 36=#8852:0"},
      {.model = "PXIe-8349",
       .rate = 999,
       .error = "-201001 43=#4932; 36=999; /; 43=#8852; 36=#8852:0",
       .decimation = {.userSet = true}},
      {.model = "USB-8301", .rate = 51200, .error = "-200231 43=#4867", .timebase = 26214400},
      {.model = "PXI-8311",
       .rate = 51200,
       .error = "-200308 43=#4872; 25=OnboardClock; 43=#4867; 25=26214400",
       .timebase = 26214400,
       .routedIn = false},
      {.model = "PXI-8311",
       .rate = 204800,
       .error =
           "-200786 42=19531.25, 9765.625, 4882.8125, 2441.4062, 1220.7031, 610.3515, 305.1757; 43=#4867; 83=10000000",
       .timebase = 1e7},
      // The lowest rate of all is listed, though no band holds it.
      {.model = "PXI-8311", .rate = 1000, .error = "-200786 42=62.5, 31.25; 43=#4867; 83=32000", .timebase = 32000},
      {.model = "PXI-8311",
       .rate = 44100,
       .error = "-200786 42=128000, 64000, 32000, 16000, 8000, 4000, 2000, 1000; 43=#4867; 83=16384000",
       .direction = kDirectionAnalogOutput,
       .timebase = 16384000},
  };
  for (const auto& test : cases) {
    tClockBench bench(test.model, test.direction);
    bench.decimation = test.decimation;
    if (test.timebase != 0) bench.useExternalTimebase(test.timebase);
    // Can only clear the flag, so the rows without an external timebase are not affected by the
    // default of true.
    bench.routing.externalTimebase &= test.routedIn;
    EXPECT_EQ(bench.plan(test.rate), test.error);
    // Even a refusal found late in planning must leave no record behind.
    EXPECT_EQ(bench.submitted(), "");
  }
}

}  // namespace
}  // namespace nKVSIGX100
