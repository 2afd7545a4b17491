/*
 * Checks the timing behavior that input and output experts share, along with some that is specific
 * to input: which attributes exist and how they are saved, which settings are refused, how clocks
 * and exported signals are routed, and when the clocks are planned anew. Many tests are tables of
 * steps on one bench, where settings accumulate, so the order of the rows matters. Other boards
 * named Dev2 or Dev3 are created first where a route has to lead to another device. Templates run
 * the same check on both kinds of bench.
 */
#include "kvobmu/tObjectStream.h"
#include "tests/kvsigx/timing/timingBenches.h"

namespace nKVSIGX100 {
namespace {

using namespace nKVSIGR100;
using tArbitrator = tAIAOTimingArbitrator831xSettings;
using tIDs = std::vector<uint32_t>;
using tNames = std::vector<std::u16string>;

// A saved attribute opens with its id, then the one byte that says whether the user set it.
struct tSavedIDs : nKVOBM100::tObjectStream {
  // Any word overwrites the previous one, so a value written after the byte is forgotten when the
  // next id arrives. Only the word directly before a byte is collected.
  void writeU32(uint32_t value, int32_t&) override { lastWord = value; }
  void writeU8(uint8_t, int32_t&) override { ids.push_back(lastWord); }

  uint32_t lastWord = 0;
  tIDs ids;
};

TEST(TimingExpert, SavesItsAttributesInTheOrderOfTheFileFormat) {
  // These ids come from the shared base. An expert's full sequence is its own ids in "before",
  // then these, then those in "after". For output that is 0x1404 to 0x1419, the common block, and
  // 0x30FC at the end.
  const tIDs common{0x1300, 0x1310, 0x1347, 0x1344, 0x1852, 0x22C8, 0x1308, 0x1303, 0x584,
                    0x585,  0x1663, 0x1664, 0x18F9, 0x21A1, 0x1301, 0x18EC, 0x223D, 0x223E,
                    0x223F, 0x223C, 0x2F1E, 0x2F85, 0x2F1B, 0x2314, 0x2315, 0x2552, 0x2553};
  const struct {
    std::string_view className;
    // The order is part of the format, so the comparison is exact. The input list contains 0x1393
    // and 0x1419 twice, and both places have to stay.
    tIDs before, after;
  } cases[] = {
      {"nKVSIGX100::tTimingExpert", {}, {}},
      {"nKVSIGX100::tAOTimingExpert", {0x1404, 0x1407, 0x1393, 0x1419}, {0x30FC}},
      {"nKVSIGX100::tAITimingExpert",
       {0x1445, 0x590,  0x591,  0x1398, 0x1397, 0x1396, 0x1395, 0x1424, 0x1423, 0x1422, 0x1421, 0x1400, 0x1401, 0x1403,
        0x1402, 0x1426, 0x1427, 0x1429, 0x1428, 0x1393, 0x1419, 0x1404, 0x1407, 0x1434, 0x1430, 0x1393, 0x1419, 0x2F1F},
       {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.className);
    tStatus2 status;
    // The expert is created by class name and never initialized, so no model has hidden any of its
    // attributes yet.
    const auto expert = newInstanceAs<nKVEXL200::iTimingExpert>(test.className, status);
    ASSERT_OK(status);
    tSavedIDs saved;
    expert->exportAttributes(saved, status);
    tIDs expected = test.before;
    for (const tIDs& part : {common, test.after}) expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(saved.ids, expected);
    for (const uint32_t id : expected) EXPECT_NE(expert->getAttribute(id, status), nullptr) << id;
    // An unknown attribute gives null without an error, which the next check confirms. That check
    // has to precede the unsupported call, which puts an error in the same status.
    EXPECT_EQ(expert->getAttribute(kAttributeAIGain, status), nullptr);
    EXPECT_OK(status);
    EXPECT_EQ(expert->unsupportedOperation3(nullptr, status), nullptr);
    EXPECT_STATUS(status, -50256);
  }
}

TEST(TimingExpert, HidesWhatTheModelLacksAndGivesTheRestAnOwnerAndADefault) {
  tSavedIDs saved;
  tStatus2 status;
  // An expert that has not been initialized saves its full set of ids, which serves as the list to
  // look for on each model.
  tAITimingExpert().exportAttributes(saved, status);
  const struct {
    std::string_view model;
    int32_t environment;
    // These are in the order of saving, since they are collected while walking the saved ids.
    // Environment 16041 brings back 0x2552 and 0x2553, which 16040 hides on the same PXI-8311.
    tIDs hidden;
  } cases[] = {
      {"PXI-8311", 16040, {0x2552, 0x2553}},
      {"PXI-8322", 16040, {0x2552, 0x2553}},
      {"PXI-8311", 16041, {}},
      {"USB-8301",
       16040,
       {0x590, 0x591, 0x584, 0x585, 0x1663, 0x1664, 0x18F9, 0x21A1, 0x18EC, 0x223D, 0x223E, 0x223F, 0x223C, 0x2552,
        0x2553}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.model);
    tInputBench bench(test.model, test.environment);
    tIDs hidden;
    for (const uint32_t id : saved.ids) {
      const tAttributeBase* attribute = bench.find(id);
      if (!attribute) hidden.push_back(id);
      // Whatever is visible must still have its default and must belong to the bench's broker, as
      // nothing has been set yet.
      EXPECT_TRUE(!attribute || (attribute->isDefault() && attribute->owner == &bench.broker)) << id;
    }
    EXPECT_EQ(hidden, test.hidden);
  }
}

TEST(TimingExpert, RefusesAModelOrEnvironmentThatItCannotServe) {
  // The input expert accepts this model, since the bench's constructor initializes one. Only the
  // output expert refuses it.
  tInputBench bench("PXI-8312");
  // Each attempt has its own status, so an earlier error cannot pass for a later one.
  tStatus2 noOutput, noClocks, noEnvironment, noTransfer;
  tAOTimingExpert().initialize(bench.context, *bench.clock, noOutput);
  EXPECT_STATUS(noOutput, -223061);

  // The changes go into a copy, because the bench's own expert is used again at the end.
  tDeviceContext context = bench.context;
  context.environmentCapability = 16039;
  tAITimingExpert().initialize(context, *bench.clock, *bench.comparator, noEnvironment);
  EXPECT_STATUS(noEnvironment, -50256);

  // The copy still has the refused environment 16039, yet the expected code is the one for the
  // model. The model's error therefore has to win over the environment's.
  context.caps = getCapsByProductID(kProductUSB830xLoader, noClocks);
  tAITimingExpert().initialize(context, *bench.clock, *bench.comparator, noClocks);
  EXPECT_STATUS(noClocks, -223061);

  bench.expert.setTransferPrimitiveID(kNoPrimitiveID, noTransfer);
  EXPECT_STATUS(noTransfer, -50150);
}

TEST(TimingExpert, RefusesAUsersTimingTypeOtherThanASampleClock) {
  const auto refuses = [](auto&& bench, int32_t code) {
    // The type is first set the regular way, so that it counts as the user's choice when the
    // forbidden value replaces it.
    ASSERT_VERIFIES(bench, {{kAttributeSampleTimingType, kSampleTimingTypeSampleClock}});
    bench.expert.sampleTimingType.actualValue = kSampleTimingTypeOnDemand;  // which the range keeps from a user
    // No values are passed, because writing the attribute again would undo the change above.
    const tStatus2 status = bench.verify();
    EXPECT_STATUS(status, code);
    // Only the start and the end of the report are compared, so the text between them is left
    // open.
    EXPECT_TRUE(reportOf(status).starts_with("1="));
    EXPECT_TRUE(reportOf(status).ends_with("; 43=#4935; 83=#4935:10390; 197=#4935:10388")) << reportOf(status);
  };
  refuses(tInputBench("PXI-8311"), -200757);
  refuses(tOutputBench("USB-8301"), -200758);
}

TEST(TimingExpert, PublishesQualifiedTerminals) {
  tInputBench bench("PXI-8311");
  ASSERT_VERIFIES(bench);
  // Trigger and sample clock terminals lie under "ai", while the sync pulse and both default
  // sources lie directly under the device. The sample clock's terminal and its source therefore
  // have different names.
  const std::pair<tAttributeID, std::u16string> expected[] = {
      {kAttributeStartTriggerTerminal, u"/Dev1/ai/StartTrigger"},
      {kAttributeReferenceTriggerTerminal, u"/Dev1/ai/ReferenceTrigger"},
      {kAttributeSampleClockTerminal, u"/Dev1/ai/SampleClock"},
      {kAttributeSyncPulseTerminal, u"/Dev1/SyncPulse"},
      {kAttributeSampleClockSource, u"/Dev1/SampleClock"},
      {kAttributeSampleClockTimebaseSource, u"/Dev1/SampleClockTimebase"}};
  for (const auto& [id, name] : expected) EXPECT_EQ(bench.get<std::u16string>(id), name);
}

TEST(TimingExpert, RoutesTheTimebase) {
  // An empty source, "NONE" and a lower-case "onboardclock" all select the onboard clock. A source
  // on Dev2 is routed from that board's sample clock timebase, except that the PXI-8322 takes the
  // divided one from a PXI-8311. The trigger group is filled in for the PXI suppliers and stays
  // empty for the PCI pair.
  const struct {
    std::string_view model, supplier;
    std::u16string source;
    std::string_view routed, group;
    bool external;
  } cases[] = {
      {"PXI-8311", "PXI-8311", u"onboardclock", "/Dev1/OnboardClock", "", false},
      {"PXI-8311", "PXI-8311", u"NONE", "/Dev1/OnboardClock", "", false},
      {"PXI-8311", "PXI-8311", u"", "/Dev1/OnboardClock", "", false},
      {"PXI-8311", "PXI-8311", u"PXI_Trig2", "/Dev1/PXI_Trig2", "", true},
      {"PXI-8311", "PXI-8311", u"/Dev2/SampleClockTimebase", "/Dev2/SampleClockTimebase", "RTUSTARx", true},
      {"PXIe-8349", "PXI-8311", u"/Dev2/SampleClockTimebase", "/Dev2/SampleClockTimebase", "RTUSTARx", true},
      {"PXI-8322", "PXI-8311", u"/Dev2/SampleClockTimebase", "/Dev2/DividedSampleClockTimebase", "RTUSTARx", true},
      {"PCI-8322", "PCI-8324", u"/Dev2/SampleClockTimebase", "/Dev2/SampleClockTimebase", "", true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.model) + " from " + narrowASCII(test.source));
    // The supplier has to exist before the verification that routes from a terminal of Dev2.
    const tTestBoard supplier(test.supplier, "Dev2");
    tInputBench bench(test.model);
    ASSERT_VERIFIES(bench, {{kAttributeSampleClockTimebaseSource, test.source}});
    // This has to be an assertion that stops the test, because the next line uses the route, which
    // would be null if none were active.
    ASSERT_EQ(bench.sourceOf("SampleClockTimebase"), test.routed);
    EXPECT_EQ(bench.route("SampleClockTimebase")->preferredTriggerGroup, test.group);
    EXPECT_EQ(bench.expert.hasExternalTimebase(), test.external);

    // Repeats on the same bench with a trigger line, to show that a trigger group from the
    // previous source does not linger.
    ASSERT_VERIFIES(bench, {{kAttributeSampleClockTimebaseSource, u"PXI_Trig0"}});
    EXPECT_EQ(bench.route("SampleClockTimebase")->preferredTriggerGroup, "");
  }
}

TEST(TimingExpert, DecimatesOnAForeignTimebaseOnlyWhileItsSupplierCan) {
  // The two suppliers differ in model, and only the PXI-8311 lets the bench's board decimate on
  // its timebase.
  const tTestBoard decimating("PXI-8311", "Dev2"), plain("PXI-8322", "Dev3");
  tInputBench bench("PXI-8322XRA");
  // Stays requested for all steps, since verify hands the expert a copy. A factor of 1 in a step
  // is then the expert's own decision.
  bench.decimation.enabled = true;
  bench.set({{kAttributeSampleRate, 3200.0}});
  // The expected result flips at each step, so a decimation factor left over from the step before
  // would be noticed.
  const std::pair<std::u16string, bool> steps[] = {{u"/Dev2/SampleClockTimebase", true},
                                                   {u"PXI_Trig0", false},
                                                   {u"OnboardClock", true},
                                                   {u"/Dev3/SampleClockTimebase", false}};
  for (const auto& [source, decimates] : steps) {
    SCOPED_TRACE(narrowASCII(source));
    ASSERT_VERIFIES(bench, {{kAttributeSampleClockTimebaseSource, source}});
    EXPECT_EQ(bench.recorded<tAIDecimationFilterSettings>().decimationFactor > 1, decimates);
  }
}

// A source given by the user marks the records even where it leads to no route: "none" removes the
// route but leaves userSet and external true. Only a reset clears them.
template <class Bench>
void expectRecordsToFollowTheSyncPulse() {
  const tTestBoard master("PXI-8311", "Dev2");
  Bench bench("PXI-8311");
  // The steps build on each other. Setting a reference clock turns "external" off while the route
  // from Dev2 stays, and an empty reference clock turns it on again.
  const struct {
    tUserValues values;
    std::string_view routed;
    bool userSet, external, ownTerminal;
  } steps[] = {
      {{}, "", false, false, false},
      {{{kAttributeSyncPulseSource, u"syncpulse"}}, "/Dev1/syncpulse", true, true, true},
      {{{kAttributeSyncPulseSource, u"/Dev2/SyncPulse"}}, "/Dev2/SyncPulse", true, true, false},
      {{{kAttributeReferenceClockSource, u"PXI_Clk10"}}, "/Dev2/SyncPulse", true, false, false},
      {{{kAttributeReferenceClockSource, u""}}, "/Dev2/SyncPulse", true, true, false},
      {{{kAttributeSyncPulseSource, u"none"}}, "", true, true, false},
      {{}, "", false, false, false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(&step - steps);
    // A step without values stands for taking the user's source back. In the first step this
    // changes nothing, as the attribute still has its default.
    if (step.values.empty()) bench.reset(kAttributeSyncPulseSource);
    ASSERT_VERIFIES(bench, step.values);
    const auto& arbitrator = bench.template recorded<tArbitrator>();
    const auto& pulse = bench.template recorded<tSyncPulseSettings>();
    EXPECT_EQ(bench.sourceOf("SyncPulse"), step.routed);
    EXPECT_EQ(arbitrator.syncPulseSourceUserSet, step.userSet);
    EXPECT_EQ(arbitrator.externalTimebase, step.external);
    EXPECT_EQ(pulse.fromOwnTerminal, step.ownTerminal);
    // The recorded device is the master only while the pulse comes from Dev2. With no route at all
    // it is the bench's own board.
    EXPECT_EQ(pulse.sourceDevice.words(), (step.routed.starts_with("/Dev2") ? master : bench.board).guid().words());
  }
}

TEST(TimingExpert, RecordsFollowTheSyncPulse) {
  expectRecordsToFollowTheSyncPulse<tInputBench>();
  expectRecordsToFollowTheSyncPulse<tOutputBench>();
}

TEST(TimingExpert, RefusesATimebaseThatConflicts) {
  tInputBench bench("PXIe-8349");
  // The sync pulse source and the timebase source are each accepted alone, and only together are
  // they refused. This first verification also shows that a foreign sync pulse does not count as
  // an external timebase.
  ASSERT_VERIFIES(bench, {{kAttributeSyncPulseSource, u"PXI_Trig1"}});
  EXPECT_FALSE(bench.expert.hasExternalTimebase());
  bench.reset(kAttributeSyncPulseSource);
  ASSERT_VERIFIES(bench, {{kAttributeSampleClockTimebaseSource, u"PXI_Trig0"}});

  expectRefusal(bench, {{kAttributeSyncPulseSource, u"PXI_Trig1"}}, -201441, "");
  // The refused source is still set and has to go, or the next refusal would not be due to the
  // reference clock alone.
  bench.reset(kAttributeSyncPulseSource);
  expectRefusal(bench, {{kAttributeReferenceClockSource, u"PXI_Clk10"}}, -200885,
                "43=#4872; 83=PXI_Trig0; 43=#4886; 83=PXI_Clk10");
  // An empty reference clock ends the conflict, although the external timebase is still in place.
  ASSERT_VERIFIES(bench, {{kAttributeReferenceClockSource, u""}});
}

TEST(TimingExpert, ExportsSignalsAndRoutesThemAgainOnlyAfterAChange) {
  tInputBench bench("PXI-8311");
  // The empty name is dropped and the short one gets its device, so three entries read back as two
  // qualified terminals.
  ASSERT_VERIFIES(bench, {{kAttributeExportedSampleClockTerminals, tNames{u"PXI_Trig0", u"", u"/Dev1/PXI_Trig1"}}});
  EXPECT_EQ(bench.get<tNames>(kAttributeExportedSampleClockTerminals),
            (tNames{u"/Dev1/PXI_Trig0", u"/Dev1/PXI_Trig1"}));
  ASSERT_EQ(bench.sourceOf("PXI_Trig1"), "/Dev1/ai/SampleClock");
  // Nothing has changed, so the route must not be compiled a second time and its count stays at 1.
  ASSERT_VERIFIES(bench);
  EXPECT_EQ(bench.route("PXI_Trig0")->compileCount, 1U);
  // A new polarity must also reach terminals that are already routed, not just new ones.
  ASSERT_VERIFIES(bench, {{kAttributeExportedSampleClockPolarity, kPolarityInverted}});
  EXPECT_EQ(bench.sourceOf("PXI_Trig0"), "/Dev1/ai/SampleClock inverted");
  // A list with nothing but an empty name ends the export and releases its route.
  ASSERT_VERIFIES(bench, {{kAttributeExportedSampleClockTerminals, tNames{u""}}});
  EXPECT_EQ(bench.sourceOf("PXI_Trig0"), "");

  // The start trigger cannot be exported to the very terminal that it comes from.
  expectRefusal(bench, {{kAttributeExportedStartTriggerTerminals, u"ai/StartTrigger"}}, kStatusRouteTerminalsIdentical,
                "43=#1412; 83=/Dev1/ai/StartTrigger");
}

TEST(TimingExpert, ExportsTheDividedTimebaseOnlyWhereThereIsOne) {
  // On the PXIe-8349 the export is accepted but produces no route. The first pair fixes the
  // element type for the braces after it.
  for (const auto& [model, source] : {std::pair{"PXI-8312", "/Dev1/DividedSampleClockTimebase"}, {"PXIe-8349", ""}}) {
    tInputBench bench(model);
    ASSERT_VERIFIES(bench, {{kAttributeExportedDividedSampleClockTimebaseTerminals, u"PXI_Trig0"}});
    EXPECT_EQ(bench.sourceOf("PXI_Trig0"), source);
  }
}

template <class Bench>
void expectPlansOnlyAfterAChange(std::string_view model, const tUserValues& changes) {
  Bench bench(model);
  ASSERT_VERIFIES(bench);
  // The second verification without a change must leave the count at 0, which also shows that
  // creating the record does not count as an update.
  ASSERT_VERIFIES(bench);
  uint32_t plans = 0;
  EXPECT_EQ(bench.template held<tArbitrator>().updateCount, plans);
  for (const tUserValue& change : changes) {
    // One change raises the count by exactly one, and the repeated verification after it adds
    // nothing. The changes accumulate, so each is planned on top of the earlier ones.
    ASSERT_VERIFIES(bench, {change});
    ASSERT_VERIFIES(bench);
    EXPECT_EQ(bench.template held<tArbitrator>().updateCount, ++plans) << model << " " << change.id;
  }
}

TEST(TimingExpert, PlansTheClocksOnlyAfterAChange) {
  // The timebase source comes before its rate, so the rate is set while an external timebase is in
  // use.
  const tUserValues changes{{kAttributeSampleRate, 51200.0},
                            {kAttributeSyncPulseDelay, 2.0},
                            {kAttributeSampleClockTimebaseSource, u"PXI_Trig0"},
                            {kAttributeSampleClockTimebaseRate, 26214400.0}};
  expectPlansOnlyAfterAChange<tInputBench>("PXI-8311", changes);
  expectPlansOnlyAfterAChange<tOutputBench>("PXI-8311", changes);
  // The USB model gets only the first change, since it refuses a timebase rate.
  expectPlansOnlyAfterAChange<tInputBench>("USB-8301", {changes[0]});
}

TEST(TimingExpert, AUSBDeviceRefusesATimebaseRateAlsoAfterAPlan) {
  const auto refuses = [](auto&& bench) {
    // Verifies once without the rate, so that a finished plan exists. That plan must not lead the
    // expert to skip the check of the new rate.
    ASSERT_VERIFIES(bench);
    expectRefusal(bench, {{kAttributeSampleClockTimebaseRate, 26214400.0}}, -200231, "43=#4867");
  };
  refuses(tInputBench("USB-8301"));
  refuses(tOutputBench("USB-8301"));
}

TEST(TimingExpert, AFailedPlanStaysPending) {
  {
    tInputBench bench("PXI-8311");
    // The rate of 500 is accepted only with decimation. Turning decimation off changes no
    // attribute, yet it must cause a new plan, which fails. The repeated verification in
    // expectRefusal must then fail too, where an expert that took the failed plan for done would
    // report success.
    bench.decimation.enabled = true;
    ASSERT_VERIFIES(bench, {{kAttributeSampleRate, 500.0}});
    bench.decimation.enabled = false;
    expectRefusal(bench, {}, -201001, "43=#4932; 36=500; /; 43=#8852; 36=#8852:0");
  }
  tOutputBench bench("PXI-8311");
  ASSERT_VERIFIES(
      bench, {{kAttributeSampleClockTimebaseSource, u"PXI_Trig0"}, {kAttributeSampleClockTimebaseRate, 26214400.0}});
  // Only the source changes. The rate of 26214400 is still set from the step before and conflicts
  // with the onboard clock.
  expectRefusal(bench, {{kAttributeSampleClockTimebaseSource, u"OnboardClock"}}, -200308,
                "43=#4872; 25=/Dev1/SampleClockTimebase; 43=#4867; 25=26214400");
}

}  // namespace
}  // namespace nKVSIGX100
