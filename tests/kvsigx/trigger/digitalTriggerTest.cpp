/*
 * Digital trigger sources are set on input and output benches, and the resulting routes, counter
 * settings and commit order are checked. Depending on the source, the sample clock comes straight
 * from the timing engine or passes through a counter that the engine's clock gates. expectSteps()
 * checks that whole chain for a series of changes on one bench; the later tests look at the order
 * of the routes, the counter's record and refusals.
 */
#include "tests/kvsigx/timing/timingBenches.h"

namespace nKVSIGX100 {
namespace {

using tCounter = nKVTKCR100::tTKCCounterPrimitiveSettings;

// The routes and the counter after one verification. Each test takes its steps on one task, so that what an earlier one
// left behind shows.
struct tStep {
  // Added to what the bench already holds. An empty set verifies the state as it stands.
  tUserValues values;
  std::string_view source;
  // False does not mean that UIO0Select has no route: for an analog trigger it may carry
  // AnalogChannel instead.
  bool selectsInput;
  bool usesCounter;
};

// The destination decides which engine is meant: names that begin with "ai" use Ctr0 and the AI
// clock, others Ctr1 and the AO clock.
template <class Bench>
void expectSteps(Bench& bench, std::string_view destination, const std::vector<tStep>& steps) {
  const bool input = destination.starts_with("ai");
  const std::string counter = input ? "Ctr0" : "Ctr1";
  const std::string engineClock = input ? "/Dev1/TKC/AI/UIO2" : "/Dev1/TKC/AO/UIO5";
  for (const tStep& step : steps) {
    SCOPED_TRACE(&step - steps.data());
    ASSERT_VERIFIES(bench, step.values);
    EXPECT_EQ(bench.sourceOf(destination), step.source);
    EXPECT_EQ(bench.sourceOf("UIO0Select") == "/Dev1/UIO0", step.selectsInput);
    EXPECT_EQ(bench.template record<tCounter>() != nullptr, step.usesCounter);
    // Without the counter its source and gate must be empty again, which catches routes left over
    // from an earlier step.
    EXPECT_EQ(bench.sourceOf(counter + "Source"), step.usesCounter ? "/Dev1/20MHzTimebase" : "");
    EXPECT_EQ(bench.sourceOf(counter + "Gate"), step.usesCounter ? engineClock : "");
    // With the counter in use, the engine's clock goes to the gate and the counter's output
    // becomes the sample clock. Otherwise the engine's clock is the sample clock itself.
    const std::string clock = step.usesCounter ? "/Dev1/" + counter + "InternalOutput" : engineClock;
    EXPECT_EQ(bench.sourceOf(input ? "ai/SampleClock" : "ao/SampleClock"), clock);
    // For an input the start clock has to follow the sample clock, so both switch to the counter
    // together. An output must not touch it.
    EXPECT_EQ(bench.sourceOf("ai/StartClock"), input ? clock : "");
  }
}

// The steps depend on their order. The falling edge set in the eighth step outlasts the analog
// trigger, so uio0 comes out inverted two steps later. That step also shows that the input is
// selected whatever the case of the name, while the route keeps the user's spelling.
TEST(DigitalTrigger, RoutesAnInputsStartTrigger) {
  const tTestBoard other("PXI-8311", "Dev2");
  tInputBench bench("PXI-8311");
  expectSteps(bench, "ai/StartTrigger",
              {{{}, "/Dev1/Software", false, false},
               {digitalStart(u"UIO0"), "/Dev1/UIO0", true, false},
               {digitalStart(u"qelm5"), "/Dev1/qelm5", false, true},
               {digitalStart(u"PXI_Star"), "/Dev1/PXI_Star", false, false},
               {digitalStart(u"ao/StartTrigger"), "/Dev1/ao/StartTrigger", false, true},
               {digitalStart(u"ai/ReferenceTrigger"), "/Dev1/ai/ReferenceTrigger", false, false},
               {digitalStart(u"/Dev2/ai/StartTrigger"), "/Dev2/ai/StartTrigger", false, true},
               {{{kAttributeStartTriggerDigitalEdge, kEdgeFalling}}, "/Dev2/ai/StartTrigger inverted", false, true},
               {edgeStart(), "/Dev1/UIO0_Buffered", false, false},
               {digitalStart(u"uio0"), "/Dev1/uio0 inverted", true, false},
               {{{kAttributeStartTriggerType, kTriggerTypeNone}}, "/Dev1/Software", false, false}});
}

// The falling edge stays set from the fourth step to the last. There UIO0, as the reference
// source, accounts for the selected input, and PXI_Trig3, as the start source, for the counter.
TEST(DigitalTrigger, RoutesAnInputsReferenceTrigger) {
  const tTestBoard other("PXI-8311", "Dev2");
  tInputBench bench("PCI-8322");
  expectSteps(
      bench, "ai/ReferenceTrigger",
      {{{}, "/Dev1/Software", false, false},
       {digitalReference(u"/Dev2/ai/ReferenceTrigger"), "/Dev2/ai/ReferenceTrigger", false, true},
       {digitalReference(u"ai/StartTrigger"), "/Dev1/ai/StartTrigger", false, false},
       {{{kAttributeReferenceTriggerDigitalEdge, kEdgeFalling}}, "/Dev1/ai/StartTrigger inverted", false, false},
       {digitalReference(u"UIO0") + digitalStart(u"PXI_Trig3"), "/Dev1/UIO0 inverted", true, true}});
}

// An analog start type is not refused for an output, but it leaves the start trigger with no
// source at all, not even Software.
TEST(DigitalTrigger, RoutesAnOutputsStartTriggerAndIgnoresAnAnalogOne) {
  const tTestBoard other("PXI-8311", "Dev2");
  tOutputBench bench("PXI-8311");
  expectSteps(bench, "ao/StartTrigger",
              {{digitalStart(u"UIO0"), "/Dev1/UIO0", true, false},
               {{{kAttributeStartTriggerType, kTriggerTypeNone}}, "/Dev1/Software", false, false},
               {digitalStart(u"PXI_Trig0"), "/Dev1/PXI_Trig0", false, true},
               {{{kAttributeStartTriggerType, kTriggerTypeAnalogEdge}}, "", false, false}});
  // The last step left no trigger route, so the sample clock comes first in the list.
  EXPECT_TRUE(bench.commitList().starts_with(">ao/SampleClock:1"));

  // The flag is set for this device's own ai/StartTrigger and not for the one of Dev2. Going back
  // and forth shows that it is also cleared and set again on an existing route.
  const std::pair<tUserValues, bool> steps[] = {{digitalStart(u"ai/StartTrigger"), true},
                                                {digitalStart(u"/Dev2/ai/StartTrigger"), false},
                                                {digitalStart(u"ai/StartTrigger"), true},
                                                {{{kAttributeStartTriggerType, kTriggerTypeNone}}, false}};
  for (const auto& [values, bounces] : steps) {
    ASSERT_VERIFIES(bench, values);
    EXPECT_EQ(bench.route("ao/StartTrigger")->bouncesOffTriggerGroup, bounces);
  }
}

// UIO0Select has to be committed before a trigger that takes UIO0, or the trigger would listen to
// an input not yet selected. Uncommitting is not a plain reversal for an input: there the start
// trigger goes after the select, for an output before it.
TEST(DigitalTrigger, SelectsTheInputBeforeItRoutesFromIt) {
  {
    tInputBench bench("PXI-8311");
    ASSERT_VERIFIES(bench, digitalStart(u"UIO0"));
    EXPECT_NE(bench.commitList().find(">UIO0Select:1 >ai/StartTrigger:1 >ai/ReferenceTrigger:1"), std::string::npos);
    EXPECT_TRUE(bench.uncommitList().ends_with(">ai/ReferenceTrigger:4 >UIO0Select:4 >ai/StartTrigger:4"));
  }
  tOutputBench bench("PXI-8311");
  ASSERT_VERIFIES(bench, digitalStart(u"UIO0"));
  EXPECT_TRUE(bench.commitList().starts_with(">UIO0Select:1 >ao/StartTrigger:1"));
  EXPECT_TRUE(bench.uncommitList().ends_with(">ao/StartTrigger:4 >UIO0Select:4"));
}

TEST(DigitalTrigger, RegistersTheCounterForItsEnvironment) {
  // Takes the bench as a forwarding reference so that each call can pass a temporary one.
  const auto registers = [](auto&& bench, std::string_view name, std::string_view supervisor, int32_t kind) {
    ASSERT_VERIFIES(bench, digitalStart(u"PXI_Trig3"));
    // Verifies again without a change. The update count must stay at 1, so an unchanged setting is
    // not recorded a second time.
    ASSERT_VERIFIES(bench);
    const nKVEXL200::tHeldSettings& held = bench.template held<tCounter>();
    const tCounter& counter = bench.template recorded<tCounter>();
    EXPECT_EQ(held.supervisorClassName, supervisor);
    EXPECT_EQ(held.environment.getKind(), kind);
    EXPECT_EQ(held.updateCount, 1U);
    EXPECT_EQ(counter.configuration, (tCounter::tConfiguration{0, 7, 3, 2, 0, 1}));
    EXPECT_EQ(counter.identifier.getPrimitiveName().view(), name);
  };
  registers(tInputBench("PXI-8311"), nKVTKCR100::kTKCCounter0Name, "nKVTKCR100::tTKCCounterPrimitiveSupervisor", 2);
  // The second argument gives the bench another environment. The supervisor and the kind change
  // with it, but the counter's name and configuration stay the same.
  registers(tInputBench("PXI-8311", 16041), nKVTKCR100::kTKCCounter0Name, "nKVSIGR100::tAtomicTKCCounterSupervisor", 1);
  registers(tOutputBench("PXI-8311"), nKVTKCR100::kTKCCounter1Name, "nKVTKCR100::tTKCCounterPrimitiveSupervisor", 2);
}

TEST(DigitalTrigger, RefusesAnEmptySourceAndItsOwnSignal) {
  tInputBench bench("PXI-8311");
  // Sets up the Software route first, so that the check after the refusal can show that it was
  // kept.
  ASSERT_VERIFIES(bench);
  expectRefusal(bench, digitalReference(u""), -200797, "43=#5172; 83=");
  EXPECT_EQ(bench.sourceOf("ai/ReferenceTrigger"), "/Dev1/Software");
  // The empty reference source is still set from the step before, yet the report names the start
  // trigger's.
  expectRefusal(bench, digitalStart(u""), -200797, "43=#5127; 83=");
  // The short name is completed with the device before the comparison, as the report shows.
  expectRefusal(bench, digitalStart(u"ai/StartTrigger"), kStatusRouteTerminalsIdentical,
                "43=#5127; 83=/Dev1/ai/StartTrigger");
}

}  // namespace
}  // namespace nKVSIGX100
