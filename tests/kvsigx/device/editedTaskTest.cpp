/*
 * Applies random edits to one task and compares it after each edit with a new task that gets the
 * surviving settings in one go. Both must give the same verification code and the same control
 * lists, and when they verify, no difference may remain between them. This finds values that a
 * task keeps from attributes it no longer has. The edits are drawn from tables of attributes and
 * values, and a list of current settings is carried along as the recipe for the new task.
 */
#include <random>

#include "tests/kvsigx/device/taskCases.h"

// However a task came by its attributes, it verifies like a new task that is given them at once.
namespace {

// An attribute with the values to draw from. With perChannel an edit goes to one of the task's
// channels, otherwise the channel name stays empty.
struct tChoice {
  tAttributeID id;
  std::vector<tTestTask::tValue> values;
  bool perChannel = false;
};

// Used for inputs and outputs alike. Combinations that verification refuses are welcome, because
// the refusal has to be the same for both tasks.
const std::vector<tChoice> kTimingChoices{
    {kAttributeSampleRate, {100, 1000, 1600, 25600, 44100, 51200, 204800}},
    {kAttributeAcquisitionType, {10123, 10178}},
    {kAttributeSamplesPerChannel, {50, 1001}},
    {kAttributeSampleClockTimebaseSource, {u"/Master/SampleClockTimebase", u"OnboardClock"}},
    {kAttributeSampleClockTimebaseRate, {13107200}},
    {kAttributeReferenceClockSource, {u"PXI_Clk10", u"None"}},
    {kAttributeSyncPulseSource, {u"/Master/SyncPulse", u"SyncPulse"}},
    {kAttributeSyncPulseDelay, {3}},
    {kAttributeExportedStartTriggerTerminals, {u"PXI_Trig1"}},
    {kAttributeExportedStartTriggerPolarity, {10096}},
    {kAttributeExportedSyncPulseTerminals, {u"PXI_Trig2"}},
    {kAttributeStartTriggerType, {10099, 10103, 10150}},
    {kAttributeStartTriggerDigitalSource, {u"PXI_Trig0", u"/Master/ai/StartTrigger"}},
    {kAttributeStartTriggerDigitalEdge, {10171}},
};

const std::vector<tChoice> kInputChoices{
    {kAttributeStartTriggerAnalogEdgeSource, {u"ai0", u"ai1"}},
    {kAttributeStartTriggerAnalogEdgeLevel, {0.5, 5}},
    {kAttributeReferenceTriggerType, {10099, 10150}},
    {kAttributeReferenceTriggerAnalogEdgeSource, {u"ai0", u"ai1"}},
    {kAttributeReferenceTriggerPretriggerSamples, {40}},
    {kAttributeAIBufferSize, {0, 4000}},
    {kAttributeAIBufferSizeMultiple, {10, 16}},
    {kAttributeAIOverwriteMode, {10252}},
    {kAttributeAILowRateDecimationEnable, {0, 1}},
    {kAttributeAIRaw24BitMode, {1}},
    {kAttributeAIAnalogTriggerDelayOption, {1}},
    {kAttributeAIDataTransferRequestCondition, {10237, 12577}},
    {kAttributeAIDataTransferCustomThreshold, {100}},
    {kAttributeAIGain, {20, 0}, true},
    {kAttributeAIMaximum, {0.9, 30}, true},
    {kAttributeAIMinimum, {-0.9}, true},
    {kAttributeAICoupling, {10045, 10050}, true},
    {kAttributeAITerminalConfiguration, {10106}, true},
    {kAttributeAIExcitationValue, {0.001, 0.004}, true},
    {kAttributeAIExcitationSource, {10167, 10230}, true},
    {kAttributeAIInternalChannel, {u"_5Vref_vs_aignd", u"_aignd_vs_aignd"}, true},
    {kAttributeSwitch2A0D, {0, 1}, true},
    {kAttributeSwitch2A0E, {1}, true},
};

const std::vector<tChoice> kOutputChoices{
    {kAttributeAOBufferSize, {0, 4000}},
    {kAttributeAORegenerationMode, {10158}},
    {kAttributeAOExtraFlag, {1}, true},
    {kAttributeAOGain, {-20, 0}, true},
    {kAttributeAOMaximum, {0.9, 30}, true},
    {kAttributeAOMinimum, {-0.9}, true},
    {kAttributeAOIdleOutputBehavior, {12526, 12528}, true},
    {kAttributeAOInternalFlag, {0, 1}, true},
};

// Sets one attribute or takes one setting back, keeps `settings` up to date, and says what it did.
std::string editAtRandom(tTestTask& task, const tTestTask::tChannels& channels, const std::vector<tChoice>& choices,
                         tSettings& settings, std::mt19937& random) {
  // The remainder needs a list that is not empty. For the settings this holds because one is taken
  // back only when there is at least one.
  const auto anyOf = [&](const auto& items) { return items[random() % items.size()]; };
  // The chance of taking back grows with the number of settings: none at 0, about a quarter at 2
  // and certainty at 8, so the list does not grow beyond 8.
  const bool takeBack = settings.size() > random() % 8;
  const tChoice choice = anyOf(choices);
  const tSetting setting =
      takeBack ? anyOf(settings) : tSetting{choice.id, anyOf(choice.values), choice.perChannel ? anyOf(channels) : ""};
  tStatus2 status;
  if (takeBack) {
    task->reset(widenBytes(setting.channel), setting.id, status);
  } else if (task.trySet(setting.channel, setting.id, setting.value).isFatal()) {
    // A refused value is not recorded. The edited task must then behave as if it had not been
    // tried, which the next comparison checks.
    return "";
  }
  // Keeps one entry for each attribute and channel. A new value replaces the old one and moves to
  // the end, so the new task receives the settings in the order in which they were last made.
  std::erase_if(settings, [&](const tSetting& old) { return old.id == setting.id && old.channel == setting.channel; });
  if (!takeBack) settings.push_back(setting);
  return (takeBack ? " -" : " +") + setting.channel + ':' + std::string(nKVACQA100::getAttributeName(setting.id));
}

void expectEditsLeaveNoTrace(const char* model, const tTestTask::tChannels& channels, std::vector<tChoice> choices) {
  choices.insert(choices.end(), kTimingChoices.begin(), kTimingChoices.end());
  // The edited and the new task share one board, so differences between boards cannot enter the
  // comparison. The second board gives the terminals under /Master/ something to refer to.
  const tTestBoard board(model), master(model, "Master");
  for (unsigned seed = 1; seed <= 25; ++seed) {
    // A fixed seed makes the generator repeat its sequence, so a failure can be reproduced from
    // the same run of the test.
    std::mt19937 random(seed);
    tTestTask edited(board, channels);
    tSettings settings;
    std::string history = model;
    // Stops at the first failure, while the history still ends with the edit that caused it.
    for (int edit = 0; edit < 40 && !testing::Test::HasFailure(); ++edit) {
      history += editAtRandom(edited, channels, choices, settings, random);
      SCOPED_TRACE(history);
      tTestTask fresh(board, channels);
      configure(fresh, settings);
      const tStatus2 status = edited.verify();
      ASSERT_STATUS(status, fresh.verify().getCode());
      EXPECT_EQ(allLists(edited), allLists(fresh));
      // A refused task has no results to compare beyond its lists. The editing goes on from this
      // state, so recovery from a refusal is covered too.
      if (status.isFatal()) continue;
      EXPECT_EQ(findDifference(*edited, *fresh), "");
    }
  }
}

TEST(EditedTask, AnInputVerifiesLikeANewOne) {
  for (const char* model : {"PXI-8311", "PXIe-8349", "PXI-8322XRA", "USB-8301"}) {
    expectEditsLeaveNoTrace(model, {"ai0", "ai1"}, kInputChoices);
  }
}

TEST(EditedTask, AnOutputVerifiesLikeANewOne) {
  expectEditsLeaveNoTrace("PXI-8311", {"ao0", "ao1"}, kOutputChoices);
  expectEditsLeaveNoTrace("USB-8301", {"ao0"}, kOutputChoices);
}

}  // namespace
