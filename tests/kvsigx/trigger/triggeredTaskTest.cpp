/*
 * Complete tasks are started and uncommitted with different triggers, on several board families,
 * to show that the routes hold beyond verification. expectRuns() is called repeatedly on one task,
 * so each run begins with the attributes that the run before it left. The last test verifies
 * without starting and checks which channel's range limits a trigger level.
 */
#include "tests/kvsigx/timing/timingBenches.h"
#include "tests/support/tTestTask.h"

namespace nKVSIGX100 {
namespace {

// The trigger's route is committed while the task runs, and not afterwards.
void expectRuns(tTestTask& task, const tUserValues& values, std::string_view destination) {
  for (const auto& [id, value] : values) task.set(id, value);
  const tStatus2 started = task.start();
  ASSERT_OK(started);
  // The pointer is used again after uncommit(), so the check relies on the route staying in the
  // table with its committed flag cleared.
  const nKVRTU220::tRoute* route = task->getBroker().getRouteTable().findActiveTo(destination);
  ASSERT_NE(route, nullptr);
  EXPECT_TRUE(route->committed);
  EXPECT_FALSE(route->source->toString().ends_with("Software"));
  const tStatus2 uncommitted = task.uncommit();
  EXPECT_OK(uncommitted);
  EXPECT_FALSE(route->committed);
}

TEST(TriggeredTask, RunsWithOneTriggerAfterAnotherOnEveryFamily) {
  for (const std::string_view model : {"PXI-8311", "PCI-8322", "PXIe-8349", "USB-8301"}) {
    SCOPED_TRACE(model);
    tTestTask task(model, {"ai0", "ai1"});
    expectRuns(task, digitalStart(u"PXI_Trig0"), "ai/StartTrigger");
    expectRuns(task, edgeStart(u"ai1"), "ai/StartTrigger");
    // The start trigger is still the analog edge on ai1 from the run before, so both triggers
    // share the comparator in this run.
    expectRuns(task, edgeReference(u"ai1"), "ai/ReferenceTrigger");
    expectRuns(task, digitalStart(u"UIO0") + digitalReference(u"PXI_Trig1"), "ai/ReferenceTrigger");
  }
  for (const std::string_view model : {"PXI-8311", "USB-8301"}) {
    SCOPED_TRACE(model);
    tTestTask task(model, {"ao0"});
    expectRuns(task, digitalStart(u"ai/StartTrigger"), "ao/StartTrigger");
    expectRuns(task, digitalStart(u"UIO0"), "ao/StartTrigger");
  }
}

// 5 V lies outside the 1 V range of ai1 but is accepted while ai0 is the source, although the
// inactive reference window names ai1. The code is 5 / 1.25 * 524288 = 2097152. Moving the start
// trigger to ai1 makes the same level fail.
TEST(TriggeredTask, ALevelIsBoundByTheRangeOfTheActiveSource) {
  tTestTask task("PXI-8311", {"ai0", "ai1"});
  task.set("ai1", kAttributeAIMinimum, -1.0);
  task.set("ai1", kAttributeAIMaximum, 1.0);
  task.set(kAttributeStartTriggerType, kTriggerTypeAnalogEdge);
  task.set(kAttributeStartTriggerAnalogEdgeLevel, 5.0);
  task.set(kAttributeStartTriggerAnalogEdgeSource, u"ai0");
  task.set(kAttributeReferenceTriggerAnalogWindowSource, u"ai1");
  ASSERT_EQ(task.verify().getCode(), 0);
  EXPECT_EQ(task.record<nKVSIGR100::tAnalogHWTrigger831xSettings>().firstLevelCode, 2097152);

  task.set(kAttributeStartTriggerAnalogEdgeSource, u"ai1");
  EXPECT_EQ(task.verify().getCode(), -200077);
}

}  // namespace
}  // namespace nKVSIGX100
