// Everything that reads an EEPROM without measuring, on damaged contents.
#include "fuzz/support/damage.h"
#include "fuzz/support/harness.h"
#include "host/tBoardCalibration.h"
#include "kvacqfu/calibration/calibrationIDs.h"
#include "kvacqfu/calibration/iCalibrationInfoProvider.h"
#include "kvacqfu/calibration/iCalibrationStorage.h"
#include "kvacqfu/task/tTask.h"

namespace {

using namespace nKVEMU100;
using namespace nKVTRM110;
using nKVVALL100::tValue;

// Refers to the live contents, so a caller that compares before and after has to take a copy
// first.
const tBytes& storedBytes(tBoard& board) { return board.part<tEEPROM>().storedBytes(); }

// Only the initializer of the 832x reads the EEPROM, and it upgrades it once.
void initialize(tBoard& board, tInput&) {
  if (eepromLayoutOf(board.model()) != tEEPROMLayout::k832x) return;
  tStatus2 status;
  nKVRTL120::tDriverBroker::initializeDriver(board.guid(), status);
  // Copied after the first run, which may write its upgrade. The second run has to find nothing
  // left to do.
  const tBytes upgraded = storedBytes(board);
  nKVRTL120::tDriverBroker::initializeDriver(board.guid(), status);
  expect(storedBytes(board) == upgraded, "the second initialisation wrote");
}

// A USB device keeps its choice of output rates there.
void verifyOutputTask(tBoard& board, tInput& input) {
  // The status is not checked, since a refused rate or a damaged EEPROM is a legitimate outcome
  // here.
  tStatus2 status;
  nKVEXL200::tTask task(board.guid(), "", status);
  task.addChannel(u"ao0", status);
  task.write(u"", kAttributeSampleRate, input.number(), status);
  task.verify(status);
}

// Asks for everything the manager can tell without changing anything. It also runs after each of
// the other scenarios, and so reads whatever they left behind.
void queryManager(tBoard& board, tInput&) {
  const tBytes before = storedBytes(board);
  tStatus2 status;
  {
    // The inner scope destroys the manager before the comparison below, which therefore covers
    // what its destructor writes as well.
    const nHost::tBoardCalibration calibration(board, status);
    if (status.isFatal()) return;
    for (const uint32_t kind : {nKVTRM100::kCalibrationKindSelf, nKVTRM100::kCalibrationKindExternal}) {
      // Each query starts with a cleared status, so one that fails on damaged contents does not
      // keep the next from running.
      calibration->getCalibrationDate(kind, status.clear());
      calibration->getCalibrationTemperature(kind, status.clear());
    }
    const tWString text = calibration->getUserString(status.clear());
    expect(text.size() <= calibration->getUserStringMaxLength(status.clear()), "the user string is too long");
    calibration->getCalibrationInterval(status.clear());
  }
  // The checksum is left out: a manager renews it when it is destroyed.
  expect(std::ranges::equal(std::span(before).subspan(2), std::span(storedBytes(board)).subspan(2)), "a query wrote");
}

// Makes one change and expects nothing of its status. What it stored is tested by the queryManager
// call that follows in fuzz().
void changeThroughManager(tBoard& board, tInput& input) {
  tStatus2 status;
  const nHost::tBoardCalibration calibration(board, status);
  if (status.isFatal()) return;
  const tWString password = widenBytes(input.oneIn(2) ? "WQ" : input.text(6));
  nKVTRM100::tCodeUnits text;
  // Up to six code units, each from a single byte, so zero and unprintable units occur but none
  // above 255.
  for (const uint8_t unit : input.bytes(input.below(7))) text.push_back(unit);
  uint32_t handle = 1;
  switch (input.below(4)) {
    case 0: return calibration->setUserString(text, status);
    case 1: return calibration->changePassword(password, text, status);
    case 2: return calibration->restoreExternalCalibration(status);
    default:
      calibration->openExternalCalibration(password, handle, status);
      calibration->closeExternalCalibration(input.anyOf({0, 1}), handle, status);
  }
}

// Loads the item, and stores what came back or a word near a nominal one. A refusal may change nothing.
void loadAndStore(iCalibrationStorage& storage, const tCalibrationContext& item, tBoard& board, tInput& input) {
  tStatus2 status;
  nKVVALL100::tAnyValue value;
  storage.loadValue(item, value, status);
  // When the load fails there is nothing to store back, so a made-up word is used: 0 or 8388608,
  // in some runs with an arbitrary number added. Clearing the status here also keeps the load's
  // error from reaching the store.
  if (status.isFatal() || input.oneIn(2)) {
    const double word = input.anyOf({0, 1 << 23}) + (input.oneIn(2) ? input.number() : 0.0);
    nKVVALL100::assignValue(value, word, status.clear());
  }
  const tBytes before = storedBytes(board);
  input.oneIn(2) ? storage.storeValueCached(item, value, status) : storage.storeValueWriteThrough(item, value, status);
  expect(status.isNotFatal() || storedBytes(board) == before, "a refused item was stored");
}

void useStorage(tBoard& board, tInput& input) {
  tStatus2 status;
  const auto client = nKVRTL120::tDriverBroker::attachDriverClient(board.guid(), "", status);
  auto* storage = client ? nKVRTL120::getInterfaceAs<iCalibrationStorage>(*client, status) : nullptr;
  auto* provider = client ? nKVRTL120::getInterfaceAs<iCalibrationInfoProvider>(*client, status) : nullptr;
  if (status.isFatal()) return;
  // The same mode selects the items and opens the storage below, so the items belong to the mode
  // in which they are used.
  const uint32_t mode = input.anyOf({kCalibrationModeSelf, kCalibrationModeExternal, kCalibrationModeFurtherExternal});
  tCalibrationSteps items;
  provider->getStorageSteps(mode, items, status);
  // An extra item that holds nothing but empty reference values. It also guarantees that the list
  // has an element for anyOf() in the loop below, even if the provider gave none.
  items.push_back({});
  items.back().setValue(kContextReferenceValues, {}, status.clear());

  storage->open(status);
  storage->setCalibrationMode(mode, status);
  if (status.isFatal()) return;
  for (uint32_t count = input.below(16); count > 0; --count) loadAndStore(*storage, input.anyOf(items), board, input);
  if (input.oneIn(4)) storage->restoreExternalCalibration(status);
  // An error from the restore is still in status here, and in that case the checksum is not
  // tested.
  storage->commit(status);
  expect(status.isFatal() || board.part<tEEPROM>().hasValidChecksum(), "a commit left a wrong checksum");
  // With a cleared status, so that an earlier error does not keep the storage open.
  storage->close(status.clear());
}

}  // namespace

void fuzz(tInput& input) {
  const auto board = plugIn(anyModel(input));
  if (storedBytes(*board).empty()) return;
  // The scenario is chosen before the damage draws on the input, and runs after the power cycle,
  // when the board has loaded the damaged contents.
  const auto first = input.anyOf({initialize, verifyOutputTask, queryManager, changeThroughManager, useStorage});
  damage(board->part<tEEPROM>(), input);
  board->powerCycle();
  first(*board, input);
  queryManager(*board, input);
}
