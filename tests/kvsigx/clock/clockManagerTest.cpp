/*
 * Tests the clock managers of both families through tClockBench: which records a plan submits,
 * which steps it adds to the control lists, and how the manager tracks whether a new plan is due.
 * A typical test sets attributes, calls plan with a sample rate, compares the returned error text
 * with the empty string and then reads the held records. Planning must come before reading,
 * because the records come into being with the first successful plan. Other tests cover the
 * reference clock, the divider words, construction errors and failed allocations.
 */
#include <limits>

#include "kvobmu/tObjectStream.h"
#include "tests/kvsigx/clock/tClockBench.h"

namespace nKVSIGX100 {
namespace {

using tArbitratorSettings = tAIAOTimingArbitrator831xSettings;
using nKVRTL100::tEnvironmentID;

void setReferenceClock(tClockBench& bench, std::u16string_view terminal) {
  bench.set(kAttributeReferenceClockSource, tCaseInsensitiveBasicString(terminal));
}

// The four lists hold the steps for commit, start, stop and uncommit, marked 1 to 4. Uncommit
// undoes the commit order from the back, except that PLLCalDAC831x still comes before PLL831x. The
// DDS831x, SyncPulse and divider records are submitted but have no step of their own.
TEST(ClockManager, RecordsAndControlListsFollowTheModel) {
  const struct {
    const char* model;
    tArbitrationDirection direction;
    const char* records;
    tTexts lists;
  } cases[] = {
      {"PXI-8311",
       kDirectionAnalogInput,
       "PLLCalDAC831x PLL831x AIAOTimingArbitrator831x DDS831x SyncPulse AIDivider831x ADCConfig831x "
       "AIDecimationFilter",
       {"PLLCalDAC831x:1 PLL831x:1 ADCConfig831x:1 AIDecimationFilter:1 AIAOTimingArbitrator831x:1",
        "AIAOTimingArbitrator831x:2", "AIAOTimingArbitrator831x:3",
        "AIAOTimingArbitrator831x:4 AIDecimationFilter:4 ADCConfig831x:4 PLLCalDAC831x:4 PLL831x:4"}},
      {"PXI-8311",
       kDirectionAnalogOutput,
       "PLLCalDAC831x PLL831x AIAOTimingArbitrator831x DDS831x SyncPulse AODivider831x DACConfig8311 "
       "AOInterpolationFilter8311",
       {"PLLCalDAC831x:1 PLL831x:1 DACConfig8311:1 AOInterpolationFilter8311:1 AIAOTimingArbitrator831x:1",
        "AIAOTimingArbitrator831x:2", "AIAOTimingArbitrator831x:3 AOInterpolationFilter8311:3",
        "AIAOTimingArbitrator831x:4 AOInterpolationFilter8311:4 DACConfig8311:4 PLLCalDAC831x:4 PLL831x:4"}},
      {"USB-8301",
       kDirectionAnalogInput,
       "AIAOTimingArbitrator831x DDS831x AIDivider831x ADCConfig831x",
       {"ADCConfig831x:1 AIAOTimingArbitrator831x:1", "AIAOTimingArbitrator831x:2", "AIAOTimingArbitrator831x:3",
        "AIAOTimingArbitrator831x:4 ADCConfig831x:4"}},
      {"USB-8301",
       kDirectionAnalogOutput,
       "AIAOTimingArbitrator831x DDS831x AOInterpolationFilter8311",
       {"AOInterpolationFilter8311:1 AIAOTimingArbitrator831x:1", "AIAOTimingArbitrator831x:2",
        "AIAOTimingArbitrator831x:3 AOInterpolationFilter8311:3",
        "AIAOTimingArbitrator831x:4 AOInterpolationFilter8311:4"}},
      {"PXI-8322",
       kDirectionAnalogInput,
       "DDS8322 AIDecimationFilter ADCConfig8322",
       {"ADCConfig8322:1 AIDecimationFilter:1 DDS8322:1", "", "", "DDS8322:4 AIDecimationFilter:4 ADCConfig8322:4"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.model);
    tClockBench bench(test.model, test.direction);
    // Building the manager adds no steps; they come with the plan.
    EXPECT_EQ(bench.lists(), tTexts(4));
    ASSERT_EQ(bench.plan(48000), "");
    EXPECT_EQ(bench.submitted(), test.records);
    EXPECT_EQ(bench.lists(), test.lists);
    for (const auto& held : bench.broker.heldSettings()) {
      // The arbitrator's record is the one held for user mode. The 8322 has no arbitrator, so
      // there every record must be for the kernel.
      const bool isArbitrator = bench.nameOf(held.primitiveID) == "AIAOTimingArbitrator831x";
      EXPECT_EQ(held.environment.getKind(), isArbitrator ? tEnvironmentID::kUserMode : tEnvironmentID::kKernelMode);
    }
  }
}

TEST(ClockManager, RecordsNameTheirPeersAndCarryTheModelsLimits) {
  // Turns the primitive IDs stored in the arbitrator's record into names, so the test does not
  // depend on the numbers handed out. Without a sync pulse, as on USB, the ID is kNoPrimitiveID
  // and there is no record to name, hence the empty text.
  const auto peers = [](const tClockBench& bench) {
    const auto& record = bench.held<tArbitratorSettings>();
    return tTexts{bench.nameOf(record.ddsPrimitiveID), bench.nameOf(record.dividerPrimitiveID),
                  record.syncPulsePrimitiveID == kNoPrimitiveID ? "" : bench.nameOf(record.syncPulsePrimitiveID)};
  };
  const auto limits = [](const tClockBench& bench) {
    const auto& record = bench.held<tArbitratorSettings>();
    return std::tuple(record.direction, record.minimumSampleRate, record.maximumSampleRate, record.maximumClockDivider,
                      record.maximumOversamplingRatio, record.maximumDecimation, record.maximumInterpolation,
                      record.tuningFactor);
  };
  {
    tClockBench bench("PXIe-8349");
    bench.routing = {
        .syncPulseSourceUserSet = true, .syncPulseFromOwnTerminal = true, .syncPulseSourceDevice = bench.board.guid()};
    ASSERT_EQ(bench.plan(48000), "");
    EXPECT_EQ(peers(bench), (tTexts{"DDS831x", "AIDivider831x", "SyncPulse"}));
    // The last value, the tuning factor, equals 2^32 / 1e8. Multiplied by a timebase rate it gives
    // the tuning word: 26214400 times 42.94967296 is 1125899906.84, which becomes 1125899907.
    EXPECT_EQ(limits(bench), std::tuple(1, 100.0, 204800.0, 64U, 256U, 32U, 128U, 42.94967296));
    EXPECT_EQ(bench.nameOf(bench.held<tAIDivider831xSettings>().adcConfigPrimitiveID), "ADCConfig831x");
    EXPECT_EQ(bench.held<tArbitratorSettings>().syncPulseSourceUserSet, 1);
    EXPECT_EQ(bench.held<tSyncPulseSettings>().fromOwnTerminal, 1U);
    EXPECT_EQ(bench.held<tSyncPulseSettings>().sourceDevice.words(), bench.board.guid().words());
  }
  {
    tClockBench bench("PXI-8311", kDirectionAnalogOutput);
    ASSERT_EQ(bench.plan(48000), "");
    EXPECT_EQ(peers(bench), (tTexts{"DDS831x", "AODivider831x", "SyncPulse"}));
    EXPECT_EQ(bench.held<tDACConfig8311Settings>().dacMode, 0);
  }
  {
    tClockBench bench("USB-8301", kDirectionAnalogOutput);
    ASSERT_EQ(bench.plan(48000), "");
    // Without a divider record on this model, the interpolation filter takes the divider's place
    // as peer.
    EXPECT_EQ(peers(bench), (tTexts{"DDS831x", "AOInterpolationFilter8311", ""}));
    EXPECT_EQ(limits(bench), std::tuple(2, 800.0, 102400.0, 64U, 256U, 1U, 64U, 0x1p28 / 48e6));
  }
  tClockBench bench("PXI-8322");
  ASSERT_EQ(bench.plan(48000), "");
  EXPECT_EQ(bench.nameOf(bench.held<tDDS8322Settings>().adcConfigPrimitiveID), "ADCConfig8322");
}

TEST(ClockManager, SyncPulseDelayIsTheLongerOfTheUsersAndTheMinimum) {
  tClockBench bench("PXI-8322");
  // The word counts microseconds. A wish of 1 s beats the minimum of 0.56 s, a wish of 0.1 s is
  // raised to 560000, and 4294967295 is the largest value the word can hold.
  for (const auto& [wanted, word] : {std::pair{1.0, 1000000U}, {0.1, 560000U}, {4294.967295, 4294967295U}}) {
    bench.set(kAttributeSyncPulseDelay, wanted);
    ASSERT_EQ(bench.plan(51200), "");
    EXPECT_EQ(bench.held<tDDS8322Settings>().filterDelay, word);
    EXPECT_DOUBLE_EQ(bench.syncPulseDelay.actualValue, word / 1e6);
    // The minimum depends on the rate and stays 0.56 whatever the user asks for.
    EXPECT_DOUBLE_EQ(bench.minimumDelay.actualValue, 0.56);
  }
}

TEST(ClockManager, FailedPlanChangesNothingAndStaysPending) {
  for (const char* model : {"PXI-8311", "PXI-8322"}) {
    SCOPED_TRACE(model);
    tClockBench bench(model);
    ASSERT_EQ(bench.plan(51200), "");
    EXPECT_FALSE(bench.clock->isReconfigurationPending());
    // Leaves out sampleRate.actualValue, which the test itself overwrites below.
    const auto results = [&] {
      return std::tuple(bench.clock->getActualSampleRate(), bench.timebaseRate.actualValue,
                        bench.minimumDelay.actualValue);
    };
    const auto before = results();

    bench.set(kAttributeSyncPulseDelay, 4295.0);  // more microseconds than a word holds
    EXPECT_TRUE(bench.plan(2000).starts_with("-200077 43=#8767; 36=4295;"));
    // The rate was refused along with the delay, so the manager must go on asking for a plan.
    EXPECT_TRUE(bench.clock->isReconfigurationPending());

    bench.set(kAttributeSyncPulseDelay, 1.0);
    // A second failure of another kind: the delay is valid again, but the rate is not a number.
    // Verifying directly keeps the NaN in place, where plan would bring its own rate.
    bench.sampleRate.desiredValue = bench.sampleRate.actualValue = std::numeric_limits<double>::quiet_NaN();
    tStatus2 status;
    bench.verify(status);
    EXPECT_STATUS(status, kStatusValueOutOfRange);
    EXPECT_EQ(results(), before);
    // A count of 0 shows that neither failure replaced a record submitted by the first plan.
    for (const auto& held : bench.broker.heldSettings()) EXPECT_EQ(held.updateCount, 0U);

    EXPECT_EQ(bench.plan(2000), "");
    EXPECT_FALSE(bench.clock->isReconfigurationPending());
  }
}

TEST(ClockManager, ReferenceClockIsFollowedAndLetGo) {
  tClockBench bench("PXI-8311");
  // Gathers what has to change together when the reference clock changes. It reads held records,
  // so each call follows a plan.
  const auto state = [&] {
    return std::tuple(bench.followsReferenceClock, bench.held<tPLL831xSettings>().referenceClockKind,
                      bench.held<tArbitratorSettings>().referenceClockKind,
                      bench.held<tPLLCalDAC831xSettings>().freeRunning, bench.held<tSyncPulseSettings>().delay);
  };
  const auto route = [&] {
    const auto* found = bench.broker.getRouteTable().findActiveTo("RefClock");
    return found ? found->toString() : "";
  };
  ASSERT_EQ(bench.plan(204800), "");

  // A qualified name in lower case must be recognized as the backplane clock too.
  setReferenceClock(bench, u"/Dev1/pxi_clk10");
  tStatus2 status;
  // Resolving a source that differs from the planned one marks the plan as due; the same call
  // after the next plan must not.
  bench.clock->resolveReferenceClock(bench.followsReferenceClock, status);
  EXPECT_TRUE(bench.clock->isReconfigurationPending());
  ASSERT_EQ(bench.plan(204800), "");
  // Kind 1 is the followed backplane clock. At the same rate the sync pulse delay falls from
  // 544268 to 170101, because the calibration DAC no longer runs free.
  EXPECT_EQ(state(), std::tuple(true, 1, 1, 0U, 170101U));
  EXPECT_EQ(bench.held<tPLLCalDAC831xSettings>().dacWord, 511U);
  EXPECT_TRUE(bench.lists().front().starts_with(">RefClock:1 PLLCalDAC831x:1"));
  // The route is set up before PLLCalDAC831x at commit, yet at uncommit it is released between
  // PLLCalDAC831x and PLL831x.
  EXPECT_TRUE(bench.lists().back().ends_with("PLLCalDAC831x:4 >RefClock:4 PLL831x:4"));
  bench.clock->resolveReferenceClock(bench.followsReferenceClock, status);
  EXPECT_FALSE(bench.clock->isReconfigurationPending());

  // An empty source lets go of the clock: kind 2, free running again, the longer delay back and
  // the route gone.
  setReferenceClock(bench, u"");
  ASSERT_EQ(bench.plan(204800), "");
  EXPECT_EQ(state(), std::tuple(false, 2, 2, 1U, 544268U));
  EXPECT_EQ(route(), "");

  setReferenceClock(bench, u"PXI_Trig0");
  ASSERT_EQ(bench.plan(204800), "");
  // Any other terminal gives kind 0. It is routed to RefClock but not followed, so the DAC runs
  // free and the delay stays long.
  EXPECT_EQ(state(), std::tuple(false, 0, 0, 1U, 544268U));
  EXPECT_EQ(route(), "/Dev1/PXI_Trig0 -> /Dev1/RefClock");
  EXPECT_TRUE(bench.lists().front().starts_with("PLLCalDAC831x:1"));
}

TEST(ClockManager, BackplaneClockIsRefusedOnPCIEveryTime) {
  tClockBench bench("PCI-8311");
  setReferenceClock(bench, u"PXI_Clk10");
  // Planned twice, because the refusal must not be lost when the same source is planned again.
  for (int round = 0; round < 2; ++round) EXPECT_EQ(bench.plan(51200), "-200903 43=#4886; 83=PXI_Clk10");
}

TEST(ClockManager, OnlyTheReferenceClockSourceIsSaved) {
  tClockBench bench("PXI-8311");
  setReferenceClock(bench, u"PXI_Clk10");
  nKVOBM100::tObjectStream stream;
  tStatus2 status;
  bench.clock->exportAttributes(stream, status);

  tStringAttribute restored{kAttributeReferenceClockSource};
  restored.importUserDesiredValue(stream, status);
  ASSERT_OK(status);
  EXPECT_TRUE(restored.actualValue == u"PXI_Clk10");
  // Reading one more byte must fail, which proves that the stream held nothing but the one entry.
  stream.readU8(status.code());
  EXPECT_TRUE(status.isFatal());
}

TEST(ClockManager, DividerWordsReachTheRecordOnlyAsASet) {
  tClockBench bench("PXI-8311");
  // Plans first, since the words go into the record during a plan and not when they are set.
  const auto planWords = [&] {
    EXPECT_EQ(bench.plan(204800), "");
    const auto& record = bench.held<tAIDivider831xSettings>();
    return tWords{record.dividerWord1, record.dividerWord2, record.dividerWord3};
  };
  bench.set(kAttributeAIDividerWord1, 7U);
  bench.set(kAttributeAIDividerWord2, 8U);
  // Two words out of three are no set, so the record keeps zeros.
  EXPECT_EQ(planWords(), (tWords{0, 0, 0}));

  bench.set(kAttributeAIDividerWord3, 9U);
  EXPECT_TRUE(bench.clock->isReconfigurationPending());
  EXPECT_EQ(planWords(), (tWords{7, 8, 9}));
  EXPECT_FALSE(bench.clock->isReconfigurationPending());

  // Zero counts as not set, so one zero drops the other two words as well: {7, 8, 9} becomes {0,
  // 0, 0}.
  bench.set(kAttributeAIDividerWord1, 0U);
  EXPECT_EQ(planWords(), (tWords{0, 0, 0}));
}

TEST(ClockManager, DividerWordsAreHiddenWhereTheModelHasNone) {
  tClockBench bench("PXIe-8349");
  tStatus2 status;
  for (const tAttributeID id : {kAttributeAIDividerWord1, kAttributeAIDividerWord2, kAttributeAIDividerWord3}) {
    // A hidden attribute is null without an error, as the check of the shared status at the end
    // confirms.
    EXPECT_EQ(bench.getAttribute(id, status), nullptr);
  }
  EXPECT_NE(bench.getAttribute(kAttributeHeldClockOption, status), nullptr);
  EXPECT_OK(status);
}

TEST(ClockManager, ThirdDividerWordFollowsRateAndChannelCount) {
  tClockBench bench("PXI-8312");
  const auto read = [&] {
    tStatus2 status;
    const auto* word = getAttributeAs<tAttribute<uint32_t>>(bench, kAttributeAIDividerWord3, status);
    EXPECT_OK(status);
    return word ? word->actualValue : 0;
  };
  EXPECT_EQ(read(), 195U);
  ASSERT_EQ(bench.plan(51200), "");
  bench.channelCount = 3;
  // The word is worked out on reading: no plan follows the change of the channel count, yet it
  // grows from 195 to 3 * 195 = 585.
  EXPECT_EQ(read(), 585U);

  tStatus2 status;
  bench.broker.commit(status);
  ASSERT_OK(status);
  EXPECT_EQ(read(), 585U);
  bench.broker.uncommit(status);
}

TEST(ClockManager, ConstructionErrors) {
  // Passes a null channel count in each call, so the other faults must be noticed before that one.
  const auto construct = [](const tDeviceContext& context, int32_t mode) {
    tStatus2 status;
    const tClockManagerSubExpert831x clock(context, static_cast<tArbitrationDirection>(mode), nullptr, status);
    return status.getCode();
  };
  tExpertBench bench("USB-8302");
  EXPECT_EQ(construct(bench.context, kDirectionAnalogOutput), kStatusNullArgument);
  EXPECT_EQ(construct(bench.context, 3), kStatusUnexpectedSubsystemMode);
  // The context gets worse step by step and stays so. The codes therefore also fix the order of
  // checks: missing capabilities come first, then the unknown environment, then the null channel
  // count.
  bench.context.environmentCapability = nKVSMV100::kEnvironmentCapabilityUnknown;
  EXPECT_EQ(construct(bench.context, kDirectionAnalogInput), kStatusNotImplemented);
  bench.context.caps = nullptr;
  EXPECT_EQ(construct(bench.context, kDirectionAnalogInput), kStatusNullArgument);
  tStatus2 status;
  const tClockManagerSubExpert8322 clock(bench.context, status);
  EXPECT_STATUS(status, kStatusNullArgument);
}

TEST(ClockManager, SurvivesEveryFailedAllocation) {
  tClockBench bench("PXI-8311");
  sweepAllocationFailures([&](tStatus2& status) {
    // A new manager for each run, so that a failed run leaves no half-changed one to the next. The
    // rates and delays belong to the bench and are shared between runs.
    tClockManagerSubExpert831x clock(bench.context, kDirectionAnalogInput, &bench.channelCount, status);
    clock.referenceClockSource.setUserValue(tCaseInsensitiveBasicString(u"PXI_Clk10"), status);
    clock.resolveReferenceClock(bench.followsReferenceClock, status);
    clock.configureClocks({bench.sampleRate, bench.timebaseRate, bench.decimation, bench.minimumDelay,
                           bench.syncPulseDelay, u"", bench.routing},
                          status);
    // A plan must be due exactly when something failed; a failure that cleared the mark would
    // leave old clocks in use unnoticed.
    EXPECT_EQ(clock.isReconfigurationPending(), status.isFatal());
    EXPECT_TRUE(status.isSuccess() || status.getCode() == kStatusOutOfMemory) << describe(status);
  });
}

}  // namespace
}  // namespace nKVSIGX100
