/*
 * Tests how the analog input timing expert turns user attributes into primitive settings, routes
 * and control lists. A bench builds the expert for one model; values are set on it, a verification
 * plans the timing and hands the results to the broker, and the tests read them back from its
 * records. The lists for commit, start, stop and uncommit are meaningful only after a
 * verification. Values stay set on a bench, so later steps of a test build on earlier ones.
 */
#include "tests/kvsigx/timing/timingBenches.h"

namespace nKVSIGX100 {
namespace {

using namespace nKVSIGR100;

TEST(AITimingExpert, FillsTheControllerAndTheEventGenerator) {
  tInputBench bench("PXI-8311");
  // Read anew at each use, because every verification may write the record again.
  const auto controller = [&] { return bench.recorded<tAIControllerSettings>(); };
  const auto generator = [&] { return bench.recorded<tAIEventGeneratorSettings>(); };
  ASSERT_VERIFIES(bench);
  EXPECT_EQ(controller().defaultTimingFlag, 1);
  EXPECT_EQ(controller().finite, 1);
  EXPECT_EQ(controller().pretriggerSamples, 0U);
  // Without a reference trigger all 1000 samples of the finite acquisition count as posttrigger
  // samples.
  EXPECT_EQ(controller().posttriggerSamples, 1000U);
  EXPECT_EQ(controller().samplePeriod, 4U);
  EXPECT_EQ(controller().transferPrimitiveID, bench.kTransferID);
  EXPECT_EQ(controller().eventGeneratorPrimitiveID, bench.held<tAIEventGeneratorSettings>().primitiveID);
  EXPECT_EQ(generator().continuous, 0U);
  EXPECT_EQ(generator().eventPeriod, 8U);

  ASSERT_VERIFIES(bench, {{kAttributeSampleRate, 51200.0},
                          {kAttributeAcquisitionType, kAcquisitionTypeContinuous},
                          {kAttributeReferenceTriggerPretriggerSamples, 100}});
  EXPECT_EQ(controller().defaultTimingFlag, 0);
  EXPECT_EQ(controller().finite, 0);
  EXPECT_EQ(controller().pretriggerSamples, 0U);
  EXPECT_EQ(controller().samplePeriod, 19U);
  EXPECT_EQ(generator().continuous, 1U);
  // A sample at 51200 Hz lasts 19.53 microseconds, of which 19 are kept. The event period is twice
  // the shortened value, 38, and not 39 as from the exact time.
  EXPECT_EQ(generator().eventPeriod, 38U);

  for (const auto& [condition, mode] : {std::pair{10237, 3}, {10241, 0}, {12577, 3}}) {
    // The condition is no attribute of this expert but is passed in with the verification. Of the
    // three values only 10241 gives mode 0.
    bench.transferCondition = condition;
    ASSERT_VERIFIES(bench);
    EXPECT_EQ(controller().transferMode, mode);
  }
}

TEST(AITimingExpert, AddsTheControllerAgainAfterItsRemoval) {
  tInputBench bench("PXI-8322");
  ASSERT_VERIFIES(bench);
  tStatus2 status;
  bench.expert.removeControllerSettings(status);
  // The second removal finds nothing and must not be an error. The next verification then has to
  // add the settings again instead of updating an entry that is gone.
  bench.expert.removeControllerSettings(status);
  EXPECT_OK(status);
  EXPECT_EQ(bench.record<tAIControllerSettings>(), nullptr);
  ASSERT_VERIFIES(bench);
  EXPECT_EQ(bench.held<tAIControllerSettings>().supervisorClassName, "nKVSIGR100::tAIControllerPrimitiveSupervisor");
}

TEST(AITimingExpert, VerifyTimingPlansTheClocksAndNothingElse) {
  tInputBench bench("PXI-8311");
  // The trigger source does not exist. The clock plan must not look at it, so verifyTiming
  // succeeds and only the full verify below refuses it.
  bench.set(edgeStart(u"nowhere") + tUserValues{{kAttributeSampleRate, 51200.0}});
  tStatus2 status;
  // Starts as enabled to show that verifyTiming writes its decision even when the answer is no.
  tDecimationDecision decision{.enabled = true};
  bench.expert.verifyTiming(decision, status);
  ASSERT_OK(status);
  EXPECT_FALSE(decision.enabled);
  EXPECT_NEAR(bench.recorded<tAIAOTimingArbitrator831xSettings>().sampleRate, 51200.0, 1e-4);
  EXPECT_EQ(bench.record<tAIControllerSettings>(), nullptr);

  bench.expert.verify(nullptr, bench.range, decision, 0, status);
  EXPECT_STATUS(status, -223061);
}

TEST(AITimingExpert, AReferenceTriggerNeedsAFiniteCountWithRoomBehindIt) {
  tInputBench bench("PXI-8311");
  // The limit case: 998 samples before the trigger leave 2 of the default 1000 behind it, the
  // fewest allowed.
  ASSERT_VERIFIES(bench, digitalReference(u"UIO0") + tUserValues{{kAttributeReferenceTriggerPretriggerSamples, 998}});
  EXPECT_EQ(bench.expert.getPretriggerSamples(), 998U);
  EXPECT_EQ(bench.recorded<tAIControllerSettings>().pretriggerSamples, 998U);
  EXPECT_EQ(bench.recorded<tAIControllerSettings>().posttriggerSamples, 2U);

  // The 998 from before still stand, so 999 samples leave only 1 behind the trigger.
  expectRefusal(bench, {{kAttributeSamplesPerChannel, 999}}, -200213, "43=#5189; 83=#5189:998; 43=#4880; 83=999; 85=2");
  // A continuous acquisition has no last sample to count back from, so it cannot be combined with
  // a reference trigger.
  expectRefusal(bench, {{kAttributeAcquisitionType, kAcquisitionTypeContinuous}}, -200358,
                "43=#4864; 83=#4864:10123; 43=#5145; 83=#5145:10230");
}

// With decimation the delay is 32 plus a part that grows with the rate: 1 up to 1600, 2 up to
// 3200, 4 at 5000, 8 at 12800 and 16 at 25600. Above 25600, or without decimation, it is 64. The
// pairs 1600 and 1601, and 25600 and 25601, stand on either side of a step. The delay is 0 if the
// option is off or the model is a PXI-8311.
TEST(AITimingExpert, MakesUpForTheDelayOfAnAnalogReferenceTrigger) {
  const struct {
    std::string_view model;
    uint32_t option;
    double rate;
    bool decimation;
    uint32_t delay;
  } cases[] = {
      {"PXIe-8349", 1, 100, true, 33},   {"PXIe-8349", 1, 1600, true, 33},  {"PXIe-8349", 1, 1601, true, 34},
      {"PXIe-8349", 1, 3200, true, 34},  {"PXIe-8349", 1, 5000, true, 36},  {"PXIe-8349", 1, 12800, true, 40},
      {"PXIe-8349", 1, 25600, true, 48}, {"PXIe-8349", 1, 25601, true, 64}, {"PXIe-8349", 1, 1000, false, 64},
      {"PXIe-8349", 0, 5000, true, 0},   {"PXI-8311", 1, 5000, true, 0},
  };
  for (const auto& test : cases) {
    // The pointer difference is the index of the case in the table.
    SCOPED_TRACE(&test - cases);
    tInputBench bench(test.model);
    bench.triggerDelayOption = test.option;
    bench.decimation.enabled = test.decimation;
    ASSERT_VERIFIES(bench, edgeReference() + tUserValues{{kAttributeSampleRate, test.rate},
                                                         {kAttributeReferenceTriggerPretriggerSamples, 100}});
    // The delay moves samples from behind the trigger to before it and keeps the total. At 5000 Hz
    // it is 36, so 100 and 900 become 136 and 864, still 1000.
    EXPECT_EQ(bench.recorded<tAIControllerSettings>().pretriggerSamples, 100 + test.delay);
    EXPECT_EQ(bench.recorded<tAIControllerSettings>().posttriggerSamples, 900 - test.delay);
  }
}

TEST(AITimingExpert, RefusesWhatTheTriggerDelayRulesOut) {
  tInputBench bench("PXIe-8349");
  bench.triggerDelayOption = 1;
  // The same count passes with a digital trigger, which has no such delay, so the refusal below is
  // due to the analog one.
  ASSERT_VERIFIES(bench, digitalReference(u"UIO0") + tUserValues{{kAttributeSamplesPerChannel, 67}});
  // Of 67 samples 2 lie before the trigger, which leaves 65. Needed are 66: 64 for the delay and
  // the 2 that any reference trigger must have behind it.
  expectRefusal(bench, edgeReference(), -200213, "43=#5189; 83=#5189:2; 43=#4880; 83=67; 85=66");
  ASSERT_VERIFIES(bench, {{kAttributeSamplesPerChannel, 68}, {kAttributeSampleRate, 999.0}});

  tStatus2 status;
  // Without decimation a rate of 999 is too low, although 1000 is accepted in the test above. The
  // result is then 0 together with an error, so callers must look at the status.
  EXPECT_EQ(bench.expert.getAnalogTriggerDelaySamples(false, 1, status), 0U);
  EXPECT_STATUS(status, -201001);

  // With the delay option on, an analog start trigger is refused altogether, whatever the sample
  // counts.
  expectRefusal(bench, edgeStart(), -201396, "43=#5011; 36=#5011:10099; /; 43=#12221; 36=1");
}

TEST(AITimingExpert, ListsItsSyncStrategies) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"USB-8302", ""},
      {"PCI-8311", "nKVZAM100::tSIGSampleTimebaseSyncStrategy "},
      {"PXI-8311",
       "nKVZAM100::tSIGRefClockSyncStrategy nKVZAM100::tSIGSampleTimebaseSyncStrategy "
       "nKVCFX100::tResamplingSIGSyncStrategy "},
      {"PXIe-8349", "nKVZAM100::tSIGRefClockSyncStrategy nKVCFX100::tSIG_PXIe_SCSyncStrategy "},
  };
  for (const auto& [model, expected] : cases) {
    tInputBench bench(model);
    nKVEXL200::tItemCollector<tString> strategies;
    tStatus2 status;
    // The expert offers its strategies through a separate interface. Their order is compared too,
    // so a change of order fails even if the set stays the same.
    castTo<nKVEXL200::iSupportedSyncStrategies>(&bench.expert)->addSupportedSyncStrategies(strategies, status);
    std::string names;
    for (const tString& name : strategies.items) names.append(name.view()).append(" ");
    EXPECT_EQ(names, expected);
  }
}

TEST(AITimingExpert, OrdersTheControlListsWithEveryRouteInUse) {
  tInputBench bench("PXI-8311");
  ASSERT_VERIFIES(bench, edgeStart() + digitalReference(u"PXI_Trig7") +
                             tUserValues{{kAttributeExportedStartTriggerTerminals, u"QELM0"},
                                         {kAttributeExportedReferenceTriggerTerminals, u"QELM1"},
                                         {kAttributeExportedSampleClockTerminals, u"QELM2"},
                                         {kAttributeExportedSampleClockTimebaseTerminals, u"QELM3"},
                                         {kAttributeExportedDividedSampleClockTimebaseTerminals, u"QELM4"},
                                         {kAttributeExportedSyncPulseTerminals, u"QELM5"},
                                         {kAttributeSyncPulseSource, u"QELM6"}});
  // Trigger routes come first, then exports, clock routes and finally the primitives' settings.
  // The counter is a special case: it is committed before its source and gate are routed, and
  // started at once, within the commit list.
  EXPECT_EQ(bench.commitList(),
            ">UIO0Select:1 >ai/StartTrigger:1 AnalogHWTrigger831x:1 "
            ">ai/ReferenceTrigger:1 TKCCounterPrimitive:1 >Ctr0Source:1 >Ctr0Gate:1 TKCCounterPrimitive:2 "
            ">QELM0:1 >QELM1:1 >QELM2:1 >ai/StartClock:1 >TKC/AI/AI_STOP:1 >ai/SampleClock:1 "
            ">QELM3:1 >QELM4:1 >QELM5:1 >SampleClockTimebase:1 >SyncPulse:1 "
            "PLLCalDAC831x:1 PLL831x:1 ADCConfig831x:1 AIDecimationFilter:1 AIAOTimingArbitrator831x:1 "
            "AIController:1 AIEventGenerator:1");
  // The controller starts last, when the arbitrator and the generator are already running, and the
  // stop list takes the exact reverse order.
  EXPECT_EQ(bench.startList(), "AIAOTimingArbitrator831x:2 AIEventGenerator:2 AIController:4100 AIController:2");
  EXPECT_EQ(bench.stopList(), "AIController:3 AIEventGenerator:3 AIAOTimingArbitrator831x:3");
  // The groups are undone from last to first, but inside a group the order may stay as it was, as
  // with the three sample clock routes. The counter, started during commit, is also stopped here,
  // before its routes are released.
  EXPECT_EQ(bench.uncommitList(),
            "AIEventGenerator:4 AIController:4 "
            "AIAOTimingArbitrator831x:4 AIDecimationFilter:4 ADCConfig831x:4 PLLCalDAC831x:4 PLL831x:4 "
            ">SyncPulse:4 >SampleClockTimebase:4 >QELM5:4 >QELM4:4 >QELM3:4 "
            ">ai/StartClock:4 >TKC/AI/AI_STOP:4 >ai/SampleClock:4 >QELM0:4 >QELM1:4 >QELM2:4 "
            ">ai/StartTrigger:4 >UIO0Select:4 AnalogHWTrigger831x:4 "
            "TKCCounterPrimitive:3 >Ctr0Gate:4 >Ctr0Source:4 TKCCounterPrimitive:4 >ai/ReferenceTrigger:4");

  const std::pair<std::string_view, std::string_view> sources[] = {{"QELM0", "/Dev1/ai/StartTrigger"},
                                                                   {"QELM1", "/Dev1/ai/ReferenceTrigger"},
                                                                   {"QELM3", "/Dev1/SampleClockTimebase"},
                                                                   {"QELM5", "/Dev1/SyncPulse"},
                                                                   {"TKC/AI/AI_STOP", "/Dev1/Low inverted"}};
  for (const auto& [destination, source] : sources) EXPECT_EQ(bench.sourceOf(destination), source);
}

TEST(AITimingExpert, AUSBDeviceHasNoClockRoutesCounterOrEventGenerator) {
  tInputBench bench("USB-8302");
  ASSERT_VERIFIES(bench, digitalStart(u"PXI_Trig0") + digitalReference(u"UIO0"));
  EXPECT_EQ(bench.commitList(),
            "AnalogHWTrigger831x:1 >ai/StartTrigger:1 >ai/ReferenceTrigger:1 ADCConfig831x:1 "
            "AIAOTimingArbitrator831x:1 AIController:1");
  // On this model the comparator is started and stopped with each run, between the arbitrator and
  // the controller, even though both triggers are digital. On the PXI-8311 above it appears only
  // in the commit and uncommit lists.
  EXPECT_EQ(bench.startList(), "AIAOTimingArbitrator831x:2 AnalogHWTrigger831x:2 AIController:4100 AIController:2");
  EXPECT_EQ(bench.stopList(), "AIController:3 AnalogHWTrigger831x:3 AIAOTimingArbitrator831x:3");
  // The controller must be told that there is no generator, and not keep an id that leads nowhere.
  EXPECT_EQ(bench.recorded<tAIControllerSettings>().eventGeneratorPrimitiveID, kNoPrimitiveID);
}

TEST(AITimingExpert, SurvivesEveryFailedAllocation) {
  // The second device has to exist for the "/Dev2/" terminals below, and it must outlive the
  // expert that refers to it.
  const tTestBoard master("PXI-8311", "Dev2");
  tExpertBench bench("PXI-8311");
  tChannelIndexMap channels;
  channels.set(u"ai3", 3);
  const tUserValues values = edgeStart() + digitalReference(u"/Dev2/ai/ReferenceTrigger") +
                             tUserValues{{kAttributeExportedStartTriggerTerminals, u"PXI_Trig0"},
                                         {kAttributeSampleClockTimebaseSource, u"/Dev2/SampleClockTimebase"},
                                         {kAttributeSyncPulseSource, u"/Dev2/SyncPulse"}};
  // Builds every object anew, so that no pass profits from what an earlier one has set up. The
  // clock and the comparator are declared before the expert that is given them, and so are
  // destroyed after it.
  const auto configure = [&](tStatus2& status) {
    const uint32_t channelCount = 1;
    tClockManagerSubExpert831x clock(bench.context, kDirectionAnalogInput, &channelCount, status);
    tAnalogHWTriggerSubExpert831x comparator(bench.context, status);
    tAITimingExpert expert;
    expert.initialize(bench.context, clock, comparator, status);
    for (const auto& [id, value] : values) {
      // Once an allocation has failed the lookup may give null. The remaining calls are made all
      // the same, to show that they cope with a status that is already fatal.
      if (tAttributeBase* attribute = expert.getAttribute(id, status)) writeAttribute(*attribute, value, status);
    }
    tDecimationDecision decision;
    expert.verify(&channels, {.minimum = -10.0, .maximum = 10.0}, decision, 0, status);
    expert.computeTriggerSampleCounts(false, 0, status);
    // Running out of memory is the only fatal error accepted; another code would mean that a
    // failure was mistaken for a wrong setting.
    if (status.isFatal()) {
      EXPECT_STATUS(status, kStatusOutOfMemory);
    }
  };
  tStatus2 status;
  configure(status);  // the broker keeps the room that it makes for ids
  sweepAllocationFailures(configure);
}

}  // namespace
}  // namespace nKVSIGX100
