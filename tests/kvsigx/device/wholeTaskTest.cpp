/*
 * Takes tasks from their first channel through verification, commit, start, stop and uncommit, and
 * compares the attributes and records of the task with the state of the emulated board. Several
 * tests loop over the board models, so that a change for one family is tried on the others.
 * Particular attention goes to the DDS, whose tuning word and user count show which clock is
 * running and whether a task has let go of it. The last test repeats complete tasks while
 * allocations and requests fail.
 */
#include "emulator/clockChain.h"
#include "emulator/tEEPROM.h"
#include "tests/kvsigx/device/taskCases.h"

// Tasks from their first channel to the running board.
namespace {

using nKVEMU100::tDDS;
using nKVEMU100::tFamily;
using nKVEMU100::tModel;

std::span<const tModel> allBoards() { return nKVEMU100::allModels().first(26); }

tTestTask::tChannels channelsOf(const std::string& prefix, uint32_t count) {
  tTestTask::tChannels names;
  for (uint32_t index = 0; index < count; ++index) names.push_back(prefix + std::to_string(index));
  return names;
}

// The task is committed once and then started twice, so stopping must leave it ready for another
// start. It stays committed on return, which lets callers look at the board and uncommit for
// themselves.
void expectRuns(tTestTask& task) {
  EXPECT_OK(task.verify());
  EXPECT_OK(task.commit());
  for (int run = 0; run < 2; ++run) {
    EXPECT_OK(task.start());
    EXPECT_OK(task.stop());
  }
}

// Reads a record from the board's side, as it was committed. In contrast, task.record() gives what
// the task holds.
template <class Record>
Record onBoard(const tTestTask& task) {
  tStatus2 status;
  return task.board()->committed<Record>(status).value();
}

TEST(WholeTask, ADefaultInputTaskRunsOnEveryBoard) {
  for (const tModel& model : allBoards()) {
    SCOPED_TRACE(model.name);
    // Declared before the task and therefore destroyed after it, so the check runs when the task
    // has released what it owns.
    const tLeakCheck leakCheck;
    const tRuntimeCheck runtimeCheck;
    tTestTask task(model.name, channelsOf("ai", model.aiChannelCount));
    expectRuns(task);
    const bool is832x = model.family == tFamily::k832x;
    // Comparing whole vectors checks the number of entries as well as their values.
    EXPECT_EQ(numbers(is832x ? onBoard<tAIChannelConfig8322Settings>(task).channelEnable
                             : onBoard<tAIChannelConfig831xSettings>(task).channelEnable),
              tNumbers(model.aiChannelCount, 1));
    EXPECT_EQ(task.board()->part<tDDS>().tuningWord(),
              is832x ? task.record<tDDS8322Settings>().tuningWord
                     : task.record<tAIAOTimingArbitrator831xSettings>().tuningWord);
    // The task is stopped but still committed here, and in that state the buffer size cannot be
    // changed.
    EXPECT_STATUS(task.trySet("", kAttributeAIBufferSize, 4000), -200557);
    EXPECT_OK(task.uncommit());
    // Uncommitting must also give up the clock, or another task on this board could not choose its
    // own.
    EXPECT_EQ(task.board()->part<tDDS>().userCount(), 0u);
  }
}

TEST(WholeTask, ADefaultOutputTaskRunsOnEveryBoardWithOutputs) {
  int boards = 0;
  for (const tModel& model : allBoards()) {
    if (model.aoChannelCount == 0) continue;
    SCOPED_TRACE(model.name);
    const tLeakCheck leakCheck;
    tTestTask task(model.name, channelsOf("ao", model.aoChannelCount));
    // An output has no comparator, and ignores the request.
    if (++boards == 1) task.set(kAttributeStartTriggerType, kTriggerTypeAnalogEdge);
    expectRuns(task);
    EXPECT_EQ(numbers(onBoard<tAOChannelConfig831xSettings>(task).outputEnable), tNumbers(model.aoChannelCount, 1));
    EXPECT_EQ(task.board()->part<tDDS>().tuningWord(), task.record<tAIAOTimingArbitrator831xSettings>().tuningWord);
    EXPECT_OK(task.uncommit());
  }
  // Guards against a loop that passes because it skipped boards which do have outputs.
  EXPECT_EQ(boards, 6);
}

TEST(WholeTask, EveryTriggerRunsOnEveryBoard) {
  const struct {
    tSettings settings;
    const char* terminal;
    bool isAnalog;
  } triggers[] = {
      {{{kAttributeStartTriggerType, 10150}}, "ai/StartTrigger", false},
      {{{kAttributeReferenceTriggerType, 10150}}, "ai/ReferenceTrigger", false},
      {{{kAttributeStartTriggerType, 10099},
        {kAttributeStartTriggerAnalogEdgeSource, u"ai1"},
        {kAttributeStartTriggerAnalogEdgeLevel, 1}},
       "ai/StartTrigger",
       true},
      {{{kAttributeReferenceTriggerType, 10103},
        {kAttributeReferenceTriggerAnalogWindowSource, u"ai1"},
        {kAttributeReferenceTriggerAnalogWindowTop, 1}},
       "ai/ReferenceTrigger",
       true},
  };
  for (const tModel& model : allBoards()) {
    for (const auto& trigger : triggers) {
      SCOPED_TRACE(testing::Message() << model.name << ", trigger " << &trigger - triggers);
      tTestTask task(model.name, {"ai0", "ai1"});
      configure(task, trigger.settings);
      expectRuns(task);
      // Turns the record into one number: the index of the armed channel, or -1 when the
      // comparator is off. The analog triggers use ai1, so 1 is expected for them.
      const auto armedOn = [](const auto& record) { return record.enable ? int(record.sourceChannel) : -1; };
      EXPECT_EQ(model.family == tFamily::k832x ? armedOn(onBoard<tAnalogHWTrigger8322Settings>(task))
                                               : armedOn(onBoard<tAnalogHWTrigger831xSettings>(task)),
                trigger.isAnalog ? 1 : -1);
      EXPECT_EQ(task.routeTo(trigger.terminal).find("Software"), std::string::npos);
      // The fourth character tells the triggers apart: "ai/ReferenceTrigger" has an R there and
      // "ai/StartTrigger" an S. With a reference trigger the board gets 2 pretrigger samples
      // although none were requested.
      EXPECT_EQ(onBoard<tAIControllerSettings>(task).pretriggerSamples, trigger.terminal[3] == 'R' ? 2u : 0u);
    }
  }
}

TEST(WholeTask, ATriggerLevelIsInTheRangeAndTheUnitsOfItsOwnChannel) {
  tTestTask task("PXI-8311", {"ai0", "ai1"});
  tStatus2 status;
  task->addScale(u"ai0", 100, 0, u"g", status);
  // The level of 50 is in the scaled units of ai0, so the slope of 100 makes it 0.5 V. The source
  // is written AI0 to show that case does not matter. The two sources on ai1 belong to triggers
  // that are not selected and must not influence the level.
  configure(task, {{kAttributeAIGain, 20, "ai0"},
                   {kAttributeStartTriggerType, 10099},
                   {kAttributeStartTriggerAnalogEdgeSource, u"AI0"},
                   {kAttributeStartTriggerAnalogEdgeLevel, 50},
                   {kAttributeStartTriggerAnalogWindowSource, u"ai1"},
                   {kAttributeReferenceTriggerAnalogEdgeSource, u"ai1"}});
  ASSERT_OK(task.verify());
  // 0.5 V, where 2^24 codes span twice the 2 V of the range.
  EXPECT_EQ(task.record<tAnalogHWTrigger831xSettings>().firstLevelCode, 1 << 21);

  task.set("ai0", kAttributeAIGain, 0);
  ASSERT_OK(task.verify());
  // With a gain of 0 instead of 20 dB the range is ten times as wide, so the same 0.5 V gives a
  // tenth of the code: 2097152 / 10, rounded down to 209715.
  EXPECT_EQ(task.record<tAnalogHWTrigger831xSettings>().firstLevelCode, 209715);
}

TEST(WholeTask, LocksToTheBackplaneClockWhereThereIsOne) {
  for (const tModel& model : allBoards()) {
    // The prefix PXI also covers the PXIe models; boards for other buses are skipped.
    if (!model.name.starts_with("PXI") || model.family == tFamily::k832x) continue;
    SCOPED_TRACE(model.name);
    tTestTask task(model.name, {"ai0"});
    task.set(kAttributeReferenceClockSource, u"PXI_Clk10");
    expectRuns(task);
    EXPECT_EQ(onBoard<tPLL831xSettings>(task).referenceClockKind, 1);
    EXPECT_EQ(onBoard<tPLLCalDAC831xSettings>(task).dacWord, 511u);
  }
}

TEST(WholeTask, RunsOnTheTimebaseOfAnotherBoard) {
  for (const tModel& model : allBoards()) {
    if (model.family == tFamily::k830x) continue;
    SCOPED_TRACE(model.name);
    const tTestBoard master(model.name, "Master");
    tTestTask task(model.name, {"ai0"});
    // Both timebases are whole multiples of the rate, 6553600 = 256 * 25600 and 26214400 = 1024 *
    // 25600, which is why the rate can be compared exactly below.
    const double timebase = model.family == tFamily::k832x ? 6553600 : 26214400;
    configure(task, {{kAttributeSampleClockTimebaseSource, u"/Master/SampleClockTimebase"},
                     {kAttributeSampleClockTimebaseRate, timebase},
                     {kAttributeSampleRate, 25600}});
    expectRuns(task);
    EXPECT_EQ(task.get<double>(kAttributeSampleRate), 25600);
    EXPECT_TRUE(task.routeTo("SampleClockTimebase").starts_with("/Master/"));
  }
}

TEST(WholeTask, ThePlannedClockReachesTheAttributesAndTheBoard) {
  const struct {
    const char* model;
    const char* channel;
    double rate;
    uint32_t tuningWord;
    double timebase;
  } plans[] = {
      {"PXI-8311", "ai0", 204800, 1125899907, 26214400}, {"PXI-8311", "ai0", 1000, 703687442, 16384000},
      {"PXI-8346", "ai0", 100, 562949954, 13107200},     {"USB-8301", "ai0", 51200, 48867184, 52428800.58},
      {"PXI-8311", "ao0", 44100, 969769256, 22579200},   {"PXI-8322", "ai0", 102400, 536870912, 13107200},
  };
  for (const auto& plan : plans) {
    SCOPED_TRACE(testing::Message() << plan.model << " at " << plan.rate);
    tTestTask task(plan.model, {plan.channel});
    task.set(kAttributeSampleRate, plan.rate);
    // Starting without a separate verify or commit must still bring the word to the board.
    ASSERT_OK(task.start());
    EXPECT_EQ(task.board()->part<tDDS>().tuningWord(), plan.tuningWord);
    EXPECT_NEAR(task.get<double>(kAttributeSampleClockTimebaseRate), plan.timebase, 0.03);
    EXPECT_NEAR(task.get<double>(kAttributeSampleRate), plan.rate, 1e-3);
  }
}

TEST(WholeTask, TheUSBOutputTakesAnyRateOnlyWhenItsEEPROMSaysSo) {
  const tTestBoard board("USB-8301");
  const double listed[] = {800,   1250,  1500,  1600,  2500,  3000,  3200,  5000,  6000,  6400, 10000,
                           12000, 12800, 20000, 24000, 25600, 40000, 48000, 51200, 80000, 96000};
  // Each rate gets a new task on the same board, which is gone again on return, so no earlier rate
  // holds the clock. The rate is read back only after a successful start.
  const auto runAt = [&](double rate) {
    tTestTask task(board, {"ao0"});
    task.set(kAttributeSampleRate, rate);
    const tStatus2 status = task.start();
    if (status.isSuccess()) {
      EXPECT_NEAR(task.get<double>(kAttributeSampleRate), rate, 0.01);
    }
    return status;
  };

  // With 0 in this byte the output is limited to the listed rates; further down, 1 lifts the limit
  // and 44100 runs on the same board.
  board->part<nKVEMU100::tEEPROM>().store<uint8_t>(2, 0);
  std::string list;
  for (const double rate : listed) {
    EXPECT_OK(runAt(rate)) << rate;
    // Builds the text "800, 1250, ..." in the form in which the refusal lists the rates.
    list += (list.empty() ? "" : ", ") + std::to_string(int(rate));
  }
  const tStatus2 refusal = runAt(44100);
  EXPECT_STATUS(refusal, -200077);
  EXPECT_EQ(reportOf(refusal), "43=#4932; 36=44100; 19=" + list);

  board->part<nKVEMU100::tEEPROM>().store<uint8_t>(2, 1);
  EXPECT_OK(runAt(44100));
}

TEST(WholeTask, InputAndOutputShareTheTimebase) {
  for (const bool inputFirst : {true, false}) {
    SCOPED_TRACE(inputFirst ? "input first" : "output first");
    const tTestBoard board("PXI-8311");
    const tDDS& dds = board->part<tDDS>();
    tTestTask first(board, {inputFirst ? "ai0" : "ao0"});
    tTestTask second(board, {inputFirst ? "ao0" : "ai0"});
    first.set(kAttributeSampleRate, 4000);
    ASSERT_OK(first.start());

    // On its own this rate would have another word; the running one gives it within the tolerance.
    second.set(kAttributeSampleRate, 2000.0001);
    ASSERT_OK(second.start());
    // The second task keeps the word of its own plan in its record, while the board goes on with
    // the word of the first. Rewriting it would disturb the running task.
    EXPECT_NE(second.record<tAIAOTimingArbitrator831xSettings>().tuningWord, 703687442u);
    EXPECT_EQ(dds.tuningWord(), 703687442u);
    EXPECT_EQ(dds.userCount(), 2u);
    // Leaves the first task as the only user, so the refusal that follows is due to it alone.
    ASSERT_OK(second.uncommit());

    second.set(kAttributeSampleRate, 44100);
    const tStatus2 refusal = second.start();
    EXPECT_STATUS(refusal, -200660);
    // The report has to mention 32000, a rate that the running timebase does give: 16384000 / 512
    // = 32000.
    EXPECT_NE(reportOf(refusal).find("32000"), std::string::npos) << reportOf(refusal);
    EXPECT_EQ(dds.tuningWord(), 703687442u);
    // The refused start must not have left its claim on the clock behind.
    EXPECT_EQ(dds.userCount(), 1u);

    ASSERT_OK(first.uncommit());
    // The same task with the same rate starts once the first one has let go, and now sets its own
    // word.
    ASSERT_OK(second.start());
    EXPECT_EQ(dds.tuningWord(), 969769256u);
  }
}

TEST(WholeTask, SurvivesEveryFailedAllocationAndRequest) {
  for (const auto& [model, channel] :
       {std::pair{"PXIe-8349", u"ai3"}, {"PXI-8322", u"ai3"}, {"PXI-8311", u"ao1"}, {"USB-8301", u"ao0"}}) {
    SCOPED_TRACE(model);
    const tTestBoard board(model);
    // The status is handed on without a check in between, so uncommit() is also called after a
    // failure. The task lives within the job, which makes each repetition start from nothing.
    const auto job = [&](tStatus2& status) {
      nKVEXL200::tTask task(board.guid(), "", status);
      task.addChannel(channel, u"a name that needs memory", status);
      task.start(status);
      task.uncommit(status);
    };
    sweepAllocationFailures([&](tStatus2& status) {
      job(status);
      // A failed allocation may be survived or reported as lack of memory; another code would hide
      // the real cause.
      EXPECT_TRUE(status.isSuccess() || status.getCode() == kStatusOutOfMemory) << describe(status);
    });
    sweepRequestFailures(board, job);
    // However the jobs ended, none of them may still count as a user of the clock.
    EXPECT_EQ(board->part<tDDS>().userCount(), 0u);
  }
}

}  // namespace
