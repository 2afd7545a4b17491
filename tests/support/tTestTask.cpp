/*
 * Drives one task on an emulated board, either its own or one lent by the test. Both constructors
 * end in open, which creates the task and adds its channels; after that each operation gets a
 * fresh status, so an earlier failure does not affect the next step.
 */
#include "tests/support/tTestTask.h"

#include <stdexcept>

// The reference binds to the board just built. The task is declared last and is therefore
// destroyed before that board.
tTestTask::tTestTask(std::string_view modelName, const tChannels& channels)
    : ownBoard_(std::in_place, modelName), board_(*ownBoard_) {
  open(channels);
}

tTestTask::tTestTask(const tTestBoard& board, const tChannels& channels) : board_(board) { open(channels); }

void tTestTask::open(const tChannels& channels) {
  tStatus2 status;
  task_.emplace(board_.guid(), board_->getHostName(), status);
  // One status runs through the whole setup and is examined once at the end.
  for (const std::string& channel : channels) task_->addChannel(widenBytes(channel), status);
  if (status.isFatal()) throw std::runtime_error("cannot set up the task: " + describe(status));
}

void tTestTask::set(std::string_view channel, tAttributeID id, const tValue& value) {
  const tStatus2 status = trySet(channel, id, value);
  EXPECT_OK(status) << "setting " << nKVACQA100::getAttributeName(id);
}

tStatus2 tTestTask::trySet(std::string_view channel, tAttributeID id, const tValue& value) {
  tStatus2 status;
  task_->write(widenBytes(channel), id, value, status);
  return status;
}

tStatus2 tTestTask::tryGet(std::string_view channel, tAttributeID id, tValue* value) {
  tStatus2 status;
  tValue read = task_->read(widenBytes(channel), id, status);
  // Callers that want only the status pass null.
  if (value) *value = std::move(read);
  return status;
}

std::string tTestTask::list(nKVEXL200::tControlList list) {
  tStatus2 status;
  const auto operations = task_->listOperations(list, status);
  EXPECT_OK(status);
  return task_->getBroker().describe(operations);
}

std::string tTestTask::routeTo(std::string_view terminal) {
  const auto* route = task_->getBroker().getRouteTable().findActiveTo(terminal);
  return route ? route->toString() : "";
}

tStatus2 tTestTask::run(void (nKVEXL200::tTask::*step)(tStatus2&)) {
  // The unary star binds first, so the step is called on the task inside the optional.
  tStatus2 status;
  (*task_.*step)(status);
  return status;
}
