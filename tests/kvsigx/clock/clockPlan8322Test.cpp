/*
 * Plans sample rates on the 8322-family clock and checks what comes out: the refusal text, or the
 * submitted records and the attributes that the plan wrote back. The tests set rates, timebases
 * and the decimation flag on a tClockBench and then call plan or verify. A bench keeps its
 * attributes, routing and decimation flag from one plan to the next, so the order of the plans
 * within a test matters.
 */
#include "tests/kvsigx/clock/tClockBench.h"

namespace nKVSIGX100 {
namespace {

TEST(ClockPlan8322, OnboardTimebase) {
  const struct {
    const char* model;
    double desired, rate, timebase;
    // The word counts steps of 104857600 / 2^32 Hz, rounded up: 1000.5 * 256 = 256128 Hz is
    // 10491002.88 steps, so 10491003 and a rate slightly above the desired one. ADC mode 1 needs
    // 256 times the rate times the decimation, mode 0 needs 128 times.
    tWords chain;   // tuning word, ADC mode, decimation
    // In microseconds: 560000 is the 0.56 s of the minimum delay.
    tWords delays;  // settling, second and first group delay, decimation
  } cases[] = {
      {"PXI-8322", 51200, 51200, 13107200, {536870912, 1, 1}, {560000, 1516, 762, 0}},
      {"PXI-8322", 102400, 102400, 13107200, {536870912, 0, 1}, {560000, 758, 381, 0}},
      {"PCI-8324", 1000.5, 1000.5000114440918, 256128.0029296875, {10491003, 1, 1}, {560000, 77561, 38981, 0}},
      {"PXI-8322XRA", 100, 100, 819200, {33554432, 1, 32}, {560000, 24250, 12188, 310000}},
      {"QRT-5531", 25600, 25600, 13107200, {536870912, 1, 2}, {560000, 1516, 762, 625}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.model << " at " << test.desired);
    tClockBench bench(test.model);
    bench.decimation.enabled = true;
    ASSERT_EQ(bench.plan(test.desired), "");

    const auto& dds = bench.held<tDDS8322Settings>();
    const uint32_t decimation = bench.held<tAIDecimationFilterSettings>().decimationFactor;
    EXPECT_DOUBLE_EQ(bench.sampleRate.actualValue, test.rate);
    EXPECT_DOUBLE_EQ(bench.clock->getActualSampleRate(), test.rate);
    EXPECT_DOUBLE_EQ(bench.timebaseRate.actualValue, test.timebase);
    EXPECT_DOUBLE_EQ(bench.minimumDelay.actualValue, 0.56);
    EXPECT_EQ((tWords{dds.tuningWord, static_cast<uint32_t>(bench.held<tADCConfig8322Settings>().adcMode), decimation}),
              test.chain);
    EXPECT_EQ((tWords{dds.filterDelay, dds.groupDelay2, dds.groupDelay1, dds.decimationDelay}), test.delays);
    // The flag went in as true and comes back false when the factor is 1.
    EXPECT_EQ(bench.decimation.enabled, decimation > 1);
  }
}

TEST(ClockPlan8322, ThresholdsAreTolerant) {
  // Low-rate mode ends at 51200, and the factor doubles while rate times factor stays within that:
  // 1600 * 32 = 51200, but 1600.0003 gets only 16.
  const struct {
    double rate;
    tADCMode mode;
    uint32_t decimation;
  } cases[] = {{51200.0002, kADCModeHighRate, 1}, {51200.0001, kADCModeLowRate, 1}, {25600.0003, kADCModeLowRate, 1},
               {25600.0001, kADCModeLowRate, 2},  {1600.0003, kADCModeLowRate, 16}, {1600, kADCModeLowRate, 32}};
  tClockBench bench("PXI-8322XRA");
  for (const auto& test : cases) {
    // The previous plan may have cleared it.
    bench.decimation.enabled = true;
    ASSERT_EQ(bench.plan(test.rate), "");
    EXPECT_EQ(bench.held<tADCConfig8322Settings>().adcMode, test.mode) << test.rate;
    EXPECT_EQ(bench.held<tAIDecimationFilterSettings>().decimationFactor, test.decimation) << test.rate;
  }
}

// The first rate is just within the tolerance of 51200, and the rate that its tuning word gives is not.
TEST(ClockPlan8322, EveryPlanStartsFromTheDesiredRate) {
  tClockBench bench("PXI-8322XRA");
  tStatus2 status;
  // This rate is 536870914.002 steps, so the word becomes 536870915, which gives about
  // 51200.00029. A second plan that began there would choose high-rate mode.
  ASSERT_EQ(bench.plan(51200.0001909), "");
  bench.verify(status);
  EXPECT_EQ(bench.held<tADCConfig8322Settings>().adcMode, kADCModeLowRate);
  EXPECT_EQ(bench.held<tDDS8322Settings>().tuningWord, 536870915U);

  bench.decimation.enabled = true;
  ASSERT_EQ(bench.plan(999.999999), "");
  EXPECT_EQ(bench.sampleRate.actualValue, 1000);
  // 1000 would pass without decimation and 999.999999 does not, so the error proves that the
  // desired rate was used again.
  bench.decimation.enabled = false;
  bench.verify(status);
  EXPECT_STATUS(status, -201001);
}

TEST(ClockPlan8322, LowRatesAreOutOfRangeWithoutADecimationFilter) {
  tClockBench bench("PXI-8322");
  bench.decimation.enabled = true;
  EXPECT_EQ(bench.plan(999), "-200077 43=#4932; 36=999; 196=1000");
}

TEST(ClockPlan8322, LowRatesNeedDecimation) {
  tClockBench bench("PXI-8322XRA");
  EXPECT_EQ(bench.plan(999), "-201001 43=#4932; 36=999; /; 43=#8852; 36=#8852:0");

  // A board that takes its timebase from another decimates only if that one can.
  bench.decimation.enabled = true;
  bench.useExternalTimebase(819200);
  EXPECT_TRUE(bench.plan(100).starts_with("-201001"));
  // 819200 / 256 / 32 = 100, so the source board has to decimate by 32.
  bench.routing.sourceDeviceAITimingWord = 32;
  EXPECT_EQ(bench.plan(100), "");
}

TEST(ClockPlan8322, ExternalTimebase) {
  tClockBench bench("PXI-8322");
  bench.set(kAttributeSampleClockTimebaseRate, 13107200.0);
  // The rate is set, but the routing still names the onboard clock.
  EXPECT_EQ(bench.plan(51200), "-200308 43=#4872; 25=OnboardClock; 43=#4867; 25=13107200");

  bench.useExternalTimebase(13107200);
  // An external timebase is only divided, by 128 or 256, so nothing between 102400 and 51200 can
  // be had.
  EXPECT_EQ(bench.plan(48000), "-200786 42=102400, 51200; 43=#4867; 83=13107200");
  ASSERT_EQ(bench.plan(51200), "");
  EXPECT_EQ(bench.timebaseRate.actualValue, 13107200);
  EXPECT_EQ(bench.held<tDDS8322Settings>().externalTimebase, 1);
  EXPECT_EQ(bench.held<tDDS8322Settings>().tuningWord, 0U);

  bench.useExternalTimebase(256000);
  // 256000 / 128 would be 2000, but that divisor belongs to high-rate mode, above 51200.
  EXPECT_EQ(bench.plan(2000), "-200786 42=1000; 43=#4867; 83=256000");

  // Just below the lowest rate counts as that rate.
  bench.useExternalTimebase(255999.99);
  ASSERT_EQ(bench.plan(1000), "");
  EXPECT_EQ(bench.sampleRate.actualValue, 1000);
}

}  // namespace
}  // namespace nKVSIGX100
