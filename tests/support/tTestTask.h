#pragma once

#include "kvacqfu/task/tTask.h"
#include "tests/support/tTestBoard.h"

// A task on an emulated board; `->` reaches the tTask. Every step runs on a fresh status.
//
//   tTestTask task("PXI-8311", {"ai0", "ai1"});
//   task.set(kAttributeSampleRate, 1000.0);
//   ASSERT_OK(task.verify());
//   EXPECT_EQ(task.record<tAIDecimationFilterSettings>().decimationFactor, 32u);
//
// Setting up, `set`, `get` and `list` fail the test on an error; the others hand their status back.
class tTestTask {
 public:
  using tChannels = std::vector<std::string>;
  using tValue = nKVEXL200::tAnyAttributeValue;

  // On a board of its own, named "Dev1".
  tTestTask(std::string_view modelName, const tChannels& channels);
  // On a board that outlives the task, and that other tasks may share.
  tTestTask(const tTestBoard& board, const tChannels& channels);

  const tTestBoard& board() const { return board_; }
  nKVEXL200::tTask* operator->() { return &*task_; }
  nKVEXL200::tTask& operator*() { return *task_; }

  // Without a channel these follow tTask: a channel attribute is set on every channel, and read from the first.
  void set(tAttributeID id, const tValue& value) { set("", id, value); }
  void set(std::string_view channel, tAttributeID id, const tValue& value);
  tStatus2 trySet(std::string_view channel, tAttributeID id, const tValue& value);
  tStatus2 tryGet(std::string_view channel, tAttributeID id, tValue* value = nullptr);

  // T is the attribute's alternative of tAnyAttributeValue.
  template <class T>
  T get(tAttributeID id) {
    return get<T>("", id);
  }
  template <class T>
  T get(std::string_view channel, tAttributeID id) {
    tValue value;
    const tStatus2 status = tryGet(channel, id, &value);
    EXPECT_OK(status);
    return std::get<T>(value);
  }

  tStatus2 verifyTiming() { return run(&nKVEXL200::tTask::verifyTiming); }
  tStatus2 verify() { return run(&nKVEXL200::tTask::verify); }
  tStatus2 commit() { return run(&nKVEXL200::tTask::commit); }
  tStatus2 start() { return run(&nKVEXL200::tTask::start); }
  tStatus2 stop() { return run(&nKVEXL200::tTask::stop); }
  tStatus2 uncommit() { return run(&nKVEXL200::tTask::uncommit); }

  // A copy of what the broker holds; throws when it holds no such record.
  template <class Record>
  Record record() {
    const Record* held = task_->getBroker().findRecord<Record>();
    if (!held) throw std::out_of_range("the task has no " + std::string(Record::___classID.name()));
    return *held;
  }
  template <class Record>
  bool hasRecord() {
    return task_->getBroker().findRecord<Record>() != nullptr;
  }

  // In the form of tTaskBroker::describe.
  std::string list(nKVEXL200::tControlList list);
  // The active route to a terminal of the board, in the form of tRoute::toString; empty when there is none.
  std::string routeTo(std::string_view terminal);

 private:
  void open(const tChannels& channels);
  tStatus2 run(void (nKVEXL200::tTask::*step)(tStatus2&));

  std::optional<tTestBoard> ownBoard_;
  const tTestBoard& board_;
  std::optional<nKVEXL200::tTask> task_;
};
