// Sequences of attribute writes, channel changes, verifications and runs of an input or output task on any model.
#include <algorithm>
#include <map>

#include "fuzz/support/harness.h"
#include "fuzz/support/taskValues.h"
#include "kvacqfu/attributeValues.h"
#include "kvacqfu/experts/iTimingExpert.h"
#include "kvdiagu/tStatus2Description.h"
#include "tests/support/compareTasks.h"

namespace {

using namespace nKVEXL200;

// A write to the task. Channel and ID together are its key, and `settings_` holds at most one
// entry for a key.
struct tSetting {
  std::u16string channel;  // empty for the device and the timing
  tAttributeID id;
  tAnyAttributeValue value;
};

// Single writes seldom find the settings that are accepted only together.
struct tTrigger {
  tAttributeID typeID;
  int32_t type;
  tAttributeID sourceID;
  // 0 when the type needs no further attribute, as for a digital edge; `writeTrigger` then skips
  // it.
  tAttributeID detailID = 0;
};

constexpr tTrigger kTriggers[] = {
    {kAttributeStartTriggerType, kTriggerTypeDigitalEdge, kAttributeStartTriggerDigitalSource},
    {kAttributeStartTriggerType, kTriggerTypeAnalogEdge, kAttributeStartTriggerAnalogEdgeSource,
     kAttributeStartTriggerAnalogEdgeLevel},
    {kAttributeStartTriggerType, kTriggerTypeAnalogWindow, kAttributeStartTriggerAnalogWindowSource,
     kAttributeStartTriggerAnalogWindowTop},
    {kAttributeReferenceTriggerType, kTriggerTypeDigitalEdge, kAttributeReferenceTriggerDigitalSource},
    {kAttributeReferenceTriggerType, kTriggerTypeAnalogEdge, kAttributeReferenceTriggerAnalogEdgeSource,
     kAttributeReferenceTriggerAnalogEdgeLevel},
    {kAttributeReferenceTriggerType, kTriggerTypeAnalogWindow, kAttributeReferenceTriggerAnalogWindowSource,
     kAttributeReferenceTriggerAnalogWindowTop},
};

// The first two terminals belong to the board that `fuzz` plugs in as Master.
constexpr std::pair<tAttributeID, const char16_t*> kSharedClocks[] = {
    {kAttributeSampleClockTimebaseSource, u"/Master/SampleClockTimebase"},
    {kAttributeSyncPulseSource, u"/Master/SyncPulse"},
    {kAttributeReferenceClockSource, u"PXI_Clk10"},
};

std::string describeOutcome(const tStatus2& status) {
  const auto* report = status.getDescription();
  return std::to_string(status.getCode()) + ' ' + (report ? report->toString() : "");
}

// A task, and what its user has asked of it so far.
class tEditedTask {
 public:
  // Members are initialised in the order of their declaration, so the direction is drawn before
  // the task is made. A model without outputs gets an input task and uses up no input for the
  // choice. The board and the input are held by reference and must outlive this object.
  tEditedTask(const nKVEMU100::tBoard& board, tInput& input, tStatus2& status)
      : board_(board),
        input_(input),
        isOutput_(board.model().aoChannelCount > 0 && input.oneIn(2)),
        task_(board.guid(), "", status) {}

  bool hasChannels() const { return !channels_.empty(); }

  void addChannel() {
    const uint32_t count = isOutput_ ? board_.model().aoChannelCount : board_.model().aiChannelCount;
    // Either any index up to one past the last channel, 0 to 8 for a count of 8, or the number of
    // channels added so far, which is the next one when they were added in order.
    const uint32_t index = input_.oneIn(2) ? input_.below(count + 1) : channels_.size();
    const std::u16string name(widenBytes((isOutput_ ? "ao" : "ai") + std::to_string(index)).view());
    tStatus2 status;
    task_.addChannel(name, status);
    // A refused channel is a valid outcome and is not recorded, so `channels_` names just what the
    // task accepted.
    if (status.isFatal()) return;
    channels_.push_back(name);
    note("add " + narrowASCII(name));
    if (!input_.oneIn(4)) return;
    // Stored before the call because `addScale` looks the slope up here, as it does again for the
    // new task in the comparison.
    slopes_[name] = input_.anyOf({2.0, -0.5, 1000.0});
    addScale(task_, name);
    note("scale it by " + std::to_string(slopes_[name]));
  }

  void removeChannel() {
    // One channel has to stay, since `anyAttribute` and `writeTrigger` draw from the list and
    // `below(0)` would divide by zero.
    if (channels_.size() < 2) return;
    const std::u16string name = input_.anyOf(channels_);
    tStatus2 status;
    task_.removeChannel(name, status);
    expectOK(status);
    // The slope and the settings have to go with the channel, or `compareWithNewTask` would write
    // to a channel that it never added.
    std::erase(channels_, name);
    slopes_.erase(name);
    std::erase_if(settings_, [&](const tSetting& setting) { return setting.channel == name; });
    note("remove " + narrowASCII(name));
  }

  void write() {
    std::u16string channel;
    // Also fills in `channel`, so it has to run before the setting is put together.
    tAttributeBase& attribute = anyAttribute(channel);
    apply({channel, attribute.id, anyValueFor(attribute, input_)});
  }

  // Writes the source, then the detail, then the type. A refused write does not stop the ones
  // after it, so a trigger may end up half set.
  void writeTrigger() {
    const tTrigger& trigger = input_.anyOf(kTriggers);
    const bool isDigital = trigger.type == kTriggerTypeDigitalEdge;
    // An analog source is drawn from the task's own channels, a digital one from any text.
    apply({u"", trigger.sourceID, isDigital ? anyText(input_) : input_.anyOf(channels_)});
    if (trigger.detailID != 0) apply({u"", trigger.detailID, input_.number()});
    apply({u"", trigger.typeID, trigger.type});
  }

  void followMaster() {
    const auto [id, terminal] = input_.anyOf(kSharedClocks);
    apply({u"", id, terminal});
  }

  void reset() {
    if (!settings_.empty()) takeBack(input_.anyOf(settings_));
  }

  void read() {
    std::u16string channel;
    tAttributeBase& attribute = anyAttribute(channel);
    note("read " + describe({channel, attribute.id, {}}));
    tStatus2 status;
    readAttribute(attribute, status);
  }

  void verifyTiming() {
    note("verify timing");
    tStatus2 status;
    task_.verifyTiming(status);
  }

  void run() {
    note("run");
    // The status is not examined, because a refused start is a valid outcome. The read and the
    // uncommit follow either way, so that attributes are also read between the two calls.
    tStatus2 status;
    task_.start(status);
    read();
    task_.uncommit(status);
  }

  // Mostly the user then takes the latest settings back until the task is accepted, so that it gets somewhere.
  void verifyAndRepair() {
    // The loop ends because `takeBack` removes one setting each time: with 3 settings there are at
    // most 4 verifications. One time in four a refused task stays as it is, and the next steps
    // work on it.
    const bool repairs = !input_.oneIn(4);
    while (!verify() && repairs && !settings_.empty()) takeBack(settings_.back());
  }

  // Checks three rules: a refused task has no steps, a second verification changes nothing, and a
  // task made anew from the record agrees with this one.
  bool verify() {
    note("verify");
    tStatus2 first, again;
    task_.verify(first);
    // Taken before the second verification, so that there is something to compare its lists with.
    const std::string lists = describeLists(task_);
    expect(first.isNotFatal() || lists.empty(), "a refused task has steps");
    task_.verify(again);
    expectSame(describeOutcome(first), describeOutcome(again), "verified again");
    expectSame(lists, describeLists(task_), "verified again");
    compareWithNewTask(first);
    return first.isNotFatal();
  }

 private:
  static std::string describe(const tSetting& setting) {
    return narrowASCII(setting.channel) + ':' + std::string(nKVACQA100::getAttributeName(setting.id));
  }

  static void expectSame(const std::string& actual, const std::string& expected, const std::string& other) {
    if (actual != expected) expect(false, "the task gave\n  " + actual + "\n" + other + " it gives\n  " + expected);
  }

  void addScale(tTask& task, const std::u16string& channel) const {
    tStatus2 status;
    // A channel without a slope is left alone, so callers need not ask whether it has one.
    if (slopes_.contains(channel)) task.addScale(channel, slopes_.at(channel), 0.25, u"Scale", status);
    expectOK(status);
  }

  // Records a write only if the task accepted it. The old entry goes first, so a repeated write
  // moves to the end: after A, B, A the list is B, A.
  void apply(const tSetting& setting) {
    tStatus2 status;
    task_.write(setting.channel, setting.id, setting.value, status);
    if (status.isFatal()) return;
    forget(setting);
    settings_.push_back(setting);
    note("set " + describe(setting) + " = " + describeValue(setting.value));
  }

  // By value, because callers pass an element of `settings_` and `forget` erases it; a reference
  // would no longer be valid for the note.
  void takeBack(tSetting setting) {
    tStatus2 status;
    task_.reset(setting.channel, setting.id, status);
    expectOK(status);
    forget(setting);
    note("reset " + describe(setting));
  }

  void forget(const tSetting& setting) {
    std::erase_if(settings_,
                  [&](const tSetting& old) { return old.id == setting.id && old.channel == setting.channel; });
  }

  // The first that the task has, from a place in the list of names on. Neighbours there belong together, so the place
  // is mostly near the last one.
  tAttributeBase& anyAttribute(std::u16string& channel) {
    const auto names = nKVACQA100::getAttributeNames();
    // The drawn channel is asked first, then the device and the timing. For those two `channel` is
    // emptied, which tells the caller where the attribute belongs.
    channel = input_.anyOf(channels_);
    tStatus2 status;
    iChannelExpert* channelExpert = task_.getChannelExpert(channel, status);
    auto* timingExpert = task_.getDeviceInterface<iTimingExpert>(status);
    expectOK(status);
    // `place_` is unsigned and used modulo the number of names, so a step back is made by adding
    // almost a full round: with 100 names a draw of 0 adds 96, which is 4 back, and a draw of 8
    // adds 104, which is 4 on. The loop has no other end than a found attribute, so the task must
    // have at least one of the names.
    for (place_ += input_.oneIn(3) ? input_.below(names.size()) : names.size() - 4 + input_.below(9);; ++place_) {
      const tAttributeID id = names[place_ % names.size()].id;
      if (tAttributeBase* ofChannel = channelExpert->getAttribute(id, status)) return *ofChannel;
      tAttributeBase* attribute = task_.getDeviceExpert()->getAttribute(id, status);
      if (!attribute) attribute = timingExpert->getAttribute(id, status);
      if (!attribute) continue;
      channel.clear();
      return *attribute;
    }
  }

  // Replays the record into a second task: the channels with their scales, then the settings in
  // the order of their last write. However many changes led to the edited task, it must match this
  // one.
  void compareWithNewTask(const tStatus2& outcome) {
    tStatus2 status;
    tTask fresh(board_.guid(), "", status);
    for (const auto& channel : channels_) {
      fresh.addChannel(channel, status);
      addScale(fresh, channel);
    }
    for (const tSetting& setting : settings_) fresh.write(setting.channel, setting.id, setting.value, status);
    // What is replayed was accepted before, so a refusal here is itself a finding.
    expectOK(status);
    fresh.verify(status);
    expectSame(std::to_string(outcome.getCode()), std::to_string(status.getCode()), "made anew");
    // Both tasks were refused with the same code, so there is no accepted state to compare.
    if (status.isFatal()) return;
    const std::string difference = findDifference(task_, fresh);
    expect(difference.empty(), difference);
  }

  const nKVEMU100::tBoard& board_;
  tInput& input_;
  const bool isOutput_;
  tTask task_;
  std::vector<std::u16string> channels_;
  std::vector<tSetting> settings_;           // in the order of their last write
  std::map<std::u16string, double> slopes_;  // of the channels that have a scale
  size_t place_ = 0;
};

}  // namespace

void fuzz(tInput& input) {
  const auto board = plugIn(anyModel(input));
  // The same model as the first board three times out of four. Both boards are declared before the
  // task, so the task is destroyed while they are still plugged in.
  const auto master = plugIn(input.oneIn(4) ? anyModel(input) : board->model(), "Master");
  tStatus2 status;
  tEditedTask task(*board, input, status);
  task.addChannel();
  // The steps draw from the task's channels, so a run whose first channel was refused ends here.
  if (status.isFatal() || !task.hasChannels()) return;

  using T = tEditedTask;
  // At most 48 steps. Repeated entries in the list set the odds: `write` has 6 of the 18.
  for (int step = 0; step < 48 && !input.isUsedUp(); ++step) {
    (task.*
     input.anyOf({&T::write, &T::write, &T::write, &T::write, &T::write, &T::write, &T::writeTrigger, &T::followMaster,
                  &T::reset, &T::reset, &T::verifyAndRepair, &T::verifyAndRepair, &T::verifyAndRepair, &T::verifyTiming,
                  &T::read, &T::run, &T::addChannel, &T::removeChannel}))();
  }
  // Settings written after the last verification would otherwise go unchecked.
  task.verifyAndRepair();
}
