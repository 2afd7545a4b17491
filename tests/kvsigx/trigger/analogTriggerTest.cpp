/*
 * Trigger attributes go into an input bench, the bench is verified, and the test reads back either
 * the recorded comparator settings and the routes or the code and report of a refusal. The start
 * and reference triggers share one comparator, so two analog triggers pass only if they ask it for
 * the same thing. Small builders assemble the attribute sets, and settingOf() flattens the record
 * so that a table row can be compared at once. The last tests put a scale between the user's units
 * and the volts of the comparator.
 */
#include <cmath>

#include "kvacqfu/task/tLinearScaleExpert.h"
#include "kvsigx/channel/tAIChannelExpert.h"
#include "tests/kvsigx/timing/timingBenches.h"

namespace nKVSIGX100 {
namespace {

using tComparator = nKVSIGR100::tAnalogHWTrigger831xSettings;

constexpr tAttributeID kSlope = kAttributeStartTriggerAnalogEdgeSlope;
constexpr tAttributeID kLevel = kAttributeStartTriggerAnalogEdgeLevel;
constexpr tAttributeID kHysteresis = kAttributeStartTriggerAnalogEdgeHysteresis;

// The source stays the one that edgeStart() gives, which the table in SetsTheComparator shows to
// be channel 3.
tUserValues edge(int32_t slope, double level, double hysteresis) {
  return edgeStart() + tUserValues{{kSlope, slope}, {kLevel, level}, {kHysteresis, hysteresis}};
}

// Leaves the window condition unset. The default gives condition code 2, and
// kWindowConditionLeaving gives 3.
tUserValues windowStart(double top, double bottom, std::u16string source = u"ai3") {
  return {{kAttributeStartTriggerType, kTriggerTypeAnalogWindow},
          {kAttributeStartTriggerAnalogWindowSource, source},
          {kAttributeStartTriggerAnalogWindowTop, top},
          {kAttributeStartTriggerAnalogWindowBottom, bottom}};
}

tUserValues windowReference(double top, double bottom, std::u16string source = u"ai3") {
  return {{kAttributeReferenceTriggerType, kTriggerTypeAnalogWindow},
          {kAttributeReferenceTriggerAnalogWindowSource, source},
          {kAttributeReferenceTriggerAnalogWindowTop, top},
          {kAttributeReferenceTriggerAnalogWindowBottom, bottom}};
}

// Enable, channel, condition code and the two level codes.
std::vector<int64_t> settingOf(const tInputBench& bench) {
  // Needs a record to exist. Tests that expect none ask record<tComparator>() and compare the
  // pointer with nullptr.
  const tComparator& record = bench.recorded<tComparator>();
  return {record.enable, record.sourceChannel, record.conditionCode, record.firstLevelCode, record.secondLevelCode};
}

// A code of the 8311 is 40 V / 2^24, so 1.25 V are 2^19 of them.
constexpr int64_t kStep = 524288;

// Without hysteresis a rising edge puts its level in the first code and a falling edge in the
// second, with 0 in the other. With 1.25 V of hysteresis at 2.5 V, rising gives 2.5 and 1.25 V (2
// and 1 steps), and falling gives 3.75 and 2.5 V (3 and 2 steps): the second threshold lies below
// a rising level and above a falling one. A window gives its top, then its bottom.
TEST(AnalogTrigger, SetsTheComparator) {
  const struct {
    // The window reference row also names ai0 as the start edge's source but sets no start type.
    // Channel 3 in the result shows that an inactive trigger's source does not count.
    tUserValues values;
    std::vector<int64_t> setting;
  } cases[] = {
      {edge(kSlopeRising, 2.5, 0), {1, 3, 1, 2 * kStep, 0}},
      {edge(kSlopeFalling, 2.5, 0), {1, 3, 0, 0, 2 * kStep}},
      {edge(kSlopeRising, 2.5, 1.25), {1, 3, 5, 2 * kStep, kStep}},
      {edge(kSlopeFalling, 2.5, 1.25), {1, 3, 4, 3 * kStep, 2 * kStep}},
      {edge(kSlopeRising, -10, 0), {1, 3, 1, -8 * kStep, 0}},
      {windowStart(5, -1.25, u"AI0"), {1, 0, 2, 4 * kStep, -kStep}},
      {windowReference(5, 2.5) + tUserValues{{kAttributeReferenceTriggerAnalogWindowCondition, kWindowConditionLeaving},
                                             {kAttributeStartTriggerAnalogEdgeSource, u"ai0"}},
       {1, 3, 3, 4 * kStep, 2 * kStep}},
      // Levels that agree within the tolerance; the reference trigger's is sent last.
      {edge(kSlopeRising, 2.49999995, 0) + edgeReference() +
           tUserValues{{kAttributeReferenceTriggerAnalogEdgeLevel, 2.5}},
       {1, 3, 1, 2 * kStep, 0}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    // A new bench for each row, so that no attribute or record of an earlier row can make a later
    // one pass.
    tInputBench bench("PXI-8311");
    ASSERT_VERIFIES(bench, test.values);
    EXPECT_EQ(settingOf(bench), test.setting);
  }
}

// On the PXI board the comparator reaches the trigger by way of UIO0: UIO0Select takes
// AnalogChannel, and the trigger takes UIO0_Buffered. On the USB board the trigger takes
// AnalogChannel directly, and UIO0Select must stay without a route.
TEST(AnalogTrigger, RoutesTheComparatorOnlyWhileATriggerIsAnalog) {
  for (const bool usb : {false, true}) {
    tInputBench bench(usb ? "USB-8301" : "PXI-8311");
    tStatus2 status;
    // The start trigger's source is set but its type is not, so the active source must be the
    // reference trigger's ai3.
    ASSERT_VERIFIES(bench, edgeReference() + tUserValues{{kAttributeStartTriggerAnalogEdgeSource, u"ai0"}});
    EXPECT_EQ(bench.expert.getAnalogTriggerSource(status), u"ai3");
    EXPECT_EQ(bench.sourceOf("ai/ReferenceTrigger"), usb ? "/Dev1/AnalogChannel" : "/Dev1/UIO0_Buffered");
    EXPECT_EQ(bench.sourceOf("UIO0Select"), usb ? "" : "/Dev1/AnalogChannel");

    // On the same bench, so the routes and the setting of the first verification have to be
    // withdrawn. The record remains, with its enable at 0.
    ASSERT_VERIFIES(bench, {{kAttributeReferenceTriggerType, kTriggerTypeNone}});
    EXPECT_EQ(bench.expert.getAnalogTriggerSource(status), u"");
    EXPECT_EQ(bench.sourceOf("ai/ReferenceTrigger"), "/Dev1/Software");
    EXPECT_EQ(bench.sourceOf("UIO0Select"), "");
    EXPECT_EQ(bench.recorded<tComparator>().enable, 0);
  }
}

// Verification succeeds, yet this device records no comparator setting and routes nothing to its
// start trigger.
TEST(AnalogTrigger, LeavesAChannelOfAnotherDeviceAlone) {
  const tTestBoard other("PXI-8311", "Dev2");
  tInputBench bench("PXI-8311");
  bench.channels.set(u"Dev2/ai1", 1);
  ASSERT_VERIFIES(bench, edgeStart(u"Dev2/ai1"));
  EXPECT_EQ(bench.record<tComparator>(), nullptr);
  EXPECT_EQ(bench.sourceOf("ai/StartTrigger"), "");
}

// A row passes only if the whole report matches, including the order of its entries. A start
// window lists its bottom before its top, a reference window its top before its bottom. Where
// several things differ, one pair is reported: the condition goes before the tops, and the tops
// before the bottoms.
TEST(AnalogTrigger, RefusesWithTheAttributesAtFault) {
  // Both triggers are alike except for the one start attribute given. A level difference of 2e-7
  // is refused here, while the 5e-8 between 2.49999995 and 2.5 passes in SetsTheComparator, so the
  // tolerance lies between them.
  const auto both = [](tUserValue difference) { return edgeStart() + edgeReference() + tUserValues{difference}; };
  const struct {
    tUserValues values;
    // The range rows with -200077 also give the limits that hold for that attribute. The room for
    // hysteresis depends on level and slope: rising at -8 V leaves 2 V down to -10 V, and falling
    // at 0 V leaves 9.999998807907104 V up to the highest code. An edge trigger without a source
    // reports UIO0, the default.
    int32_t code;
    std::string_view report;
  } cases[] = {
      {{{kAttributeStartTriggerType, kTriggerTypeAnalogEdge}}, -200265, "43=#5016; 83=UIO0"},
      {windowStart(1, 0, u"ai1") + edgeReference(u"ai2"), -200265, "43=#5156; 83=ai2"},
      {windowReference(1, 0, u"ai1"), -200265, "43=#5158; 83=ai1"},

      {edgeStart() + windowReference(1, 0), -200261, "43=#5011; 83=#5011:10099; 43=#5145; 83=#5145:10103"},
      {edgeStart(u"ai0") + edgeReference(), -200261, "43=#5016; 83=ai0; 43=#5156; 83=ai3"},
      {both({kSlope, kSlopeFalling}), -200261, "43=#5015; 83=#5015:10171; 43=#5155; 83=#5155:10280"},
      {both({kLevel, 2e-7}), -200261, "43=#5014; 83=2e-07; 43=#5154; 83=0"},
      {both({kHysteresis, 0.5}), -200261, "43=#5013; 83=0.5; 43=#5153; 83=0"},
      {windowStart(1, 0, u"ai0") + windowReference(1, 0), -200261, "43=#5120; 83=ai0; 43=#5158; 83=ai3"},
      {windowStart(1, 0) + windowReference(2, 0) +
           tUserValues{{kAttributeStartTriggerAnalogWindowCondition, kWindowConditionLeaving}},
       -200261, "43=#5121; 83=#5121:10208; 43=#5159; 83=#5159:10163"},
      {windowStart(1, 0) + windowReference(2, 1), -200261, "43=#5123; 83=1; 43=#5161; 83=2"},
      {windowStart(2, 0) + windowReference(2, 1), -200261, "43=#5122; 83=0; 43=#5160; 83=1"},

      {windowStart(1, 1), -200082, "43=#5122; 83=1; 43=#5123; 83=1"},
      {windowReference(1, 2), -200082, "43=#5161; 83=1; 43=#5160; 83=2"},

      // The highest code is 10 V less 20 V / 2^24.
      {edge(kSlopeRising, 10, 0), -200077, "43=#5014; 36=10; 115=9.999998807907104; 116=-10; 0=ai3"},
      {edge(kSlopeRising, -8, 3), -200077, "43=#5013; 36=3; 115=2; 116=0; 0=ai3"},
      {edge(kSlopeFalling, 0, 11), -200077, "43=#5013; 36=11; 115=9.999998807907104; 116=0; 0=ai3"},
      {edge(kSlopeRising, 0, INFINITY), -200077, "43=#5013; 36=inf; 115=10; 116=0; 0=ai3"},
      {windowReference(1, -11), -200077, "43=#5160; 36=-11; 115=9.999998807907104; 116=-10; 0=ai3"},
      // The window's levels count for an edge too.
      {edgeStart() + tUserValues{{kAttributeStartTriggerAnalogWindowTop, 12.0}}, -200077,
       "43=#5123; 36=12; 115=9.999998807907104; 116=-10; 0=UIO0"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    tInputBench bench("PXI-8311");
    expectRefusal(bench, test.values, test.code, test.report);
    // A refused verification must not leave a setting behind that a later commit could send.
    EXPECT_EQ(bench.record<tComparator>(), nullptr);
  }
}

// The channel "ai3" under a user's scale of `slope` units per volt.
class tScaledBench : public tInputBench {
 public:
  // The channel is initialized first because the scale is given a pointer to it. Both the broker
  // and the range are then pointed at the scale, so that levels are converted and limits come back
  // in the scale's units.
  explicit tScaledBench(double slope) : tInputBench("PXI-8312"), scale_(slope, 0.0, u"pascal") {
    tStatus2 status;
    channel_.initialize(context, nullptr, u"ai3", nKVEXL200::tPhysicalChannelConfiguration(u"ai3"), 0, status);
    scale_.initialize(u"ai3", &broker, &channel_, status);
    EXPECT_TRUE(status.isSuccess()) << ::describe(status);
    broker.setChannelExpert(u"ai3", &scale_);
    range.scaler = &scale_;
    range.channelExpert = &channel_;
  }

 private:
  tAIChannelExpert channel_;
  nKVEXL200::tLinearScaleExpert scale_;
};

// With 4 units per volt, 20 units are 5 V (4 steps) and a hysteresis of 5 units is 1.25 V, so the
// second code is 3 steps. The limits are scaled as well: 4 times 9.999998807907104 gives
// 39.99999523162842.
TEST(AnalogTrigger, TakesAndReportsLevelsInTheUnitsOfTheScale) {
  {
    tScaledBench bench(4.0);
    ASSERT_VERIFIES(bench, edge(kSlopeRising, 20, 5));
    EXPECT_EQ(settingOf(bench), (std::vector<int64_t>{1, 3, 5, 4 * kStep, 3 * kStep}));
    // Only the level changes here. The slope and the hysteresis are still those of the previous
    // step.
    expectRefusal(bench, {{kLevel, 40.0}}, -200077, "43=#5014; 36=40; 115=39.99999523162842; 116=-40; 0=ai3");
  }
  // A negative slope swaps the limits: -40 units are +10 V, just above the highest code, so the
  // open end is now the lower one.
  tScaledBench bench(-4.0);
  expectRefusal(bench, edge(kSlopeRising, -40, 0), -200077, "43=#5014; 36=-40; 115=40; 116=-39.99999523162842; 0=ai3");
  // The values that passed under the positive scale are refused for either slope, and the report
  // blames level and hysteresis together.
  expectRefusal(bench, edge(kSlopeRising, 20, 5), -200082, "43=#5014; 83=20; 43=#5013; 83=5");
  expectRefusal(bench, edge(kSlopeFalling, 20, 5), -200082, "43=#5014; 83=20; 43=#5013; 83=5");
}

// Maps one to one, but cannot take 1 inward.
struct tGappedScaler final : nKVEXL200::iChannelExpertScaler {
  KV_CLASS(nKVSIGX100::tGappedScaler, iChannelExpertScaler);
  double scale(double value, nKVEXL200::tScaleSelector, nKVEXL200::tScaleDirection, bool, bool*,
               tStatus2& status) override {
    // Goes by the value alone and not by the direction. The limits in the test below, -10 and
    // 9.999998807907104, still pass through.
    require(value != 1.0, kStatusNotAvailable, status);
    return value;
  }
};

// While the channel has its scale, a failed conversion is reported with the unit of the scale.
// Once the broker has no expert for ai3, the same stored level gives the range error with the
// channel's name.
TEST(AnalogTrigger, BlamesTheScaleForALevelThatItCannotConvert) {
  tScaledBench bench(1.0);
  tGappedScaler scaler;
  bench.range.scaler = &scaler;
  expectRefusal(bench, edge(kSlopeRising, 1, 0), -200537, "43=#5014; 36=1; 115=9.999998807907104; 116=-10; 145=pascal");

  bench.broker.setChannelExpert(u"ai3", nullptr);
  // Sets nothing new, so the level of 1 from the refusal before is verified again.
  expectRefusal(bench, {}, -200077, "43=#5014; 36=1; 115=9.999998807907104; 116=-10; 0=ai3");
}

// A NaN compares false with any limit, so a check written as "below minimum or above maximum"
// would let it through.
TEST(AnalogTrigger, RefusesANaNThatGotPastTheRange) {
  for (const tAttributeID id : {kLevel, kHysteresis}) {
    tScaledBench bench(1.0);
    bench.set(edgeStart());
    auto& attribute = static_cast<tAttribute<double>&>(bench.attribute(id));
    // Written straight into both fields, past set(), so that verify() is the one that has to
    // notice.
    attribute.desiredValue = attribute.actualValue = NAN;
    EXPECT_EQ(bench.verify().getCode(), -200077);
  }
}

}  // namespace
}  // namespace nKVSIGX100
