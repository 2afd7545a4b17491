/*
 * Checks how a job copes with one failed allocation or request at a time. The constructor runs the
 * job twice undisturbed and keeps the outcome and the number of uses, in all and up to the first
 * store. sweep() picks the uses to fail from those counts. For each, runDisturbed() resets the
 * board, tries the job, tries once more after an error and compares the outcome with the
 * undisturbed one.
 */
#include "tests/soundness/tFailureSweep.h"

#include "emulator/analog/tAnalog.h"
#include "emulator/clockChain.h"
#include "emulator/tDriver.h"
#include "tests/support/wire.h"

using namespace nKVEMU100;

namespace {

constexpr uint32_t kControlCalibrationEnd = 10;
constexpr uint32_t kControlReleaseTEDSChannel = 21;

// The use that fails after the n-th, of `total`.
uint64_t nextSample(uint64_t n, uint64_t total, uint64_t firstStore, uint64_t stretch) {
  // For 100 uses, a stretch of 4 and 50 uses before the first store, the stride is 21: sampled are
  // 1 to 4, 21, 42, 47 to 54, 63, 84 and 97 to 100. Every use past the total is sampled too, so
  // the search ends.
  const uint64_t stride = total / (stretch + 1) + 1;
  const auto isSampled = [&](uint64_t use) {
    const bool isNearStore = use + stretch > firstStore && use <= firstStore + stretch;
    return use <= stretch || use + stretch > total || isNearStore || use % stride == 0;
  };
  while (!isSampled(++n)) {
  }
  return n;
}

}  // namespace

tFailureSweep::tFailureSweep(tJobPointer (*makeJob)(const tTestBoard&), std::string_view model,
                             std::string_view hostName)
    : board_(model) {
  board_->setHostName(hostName);
  giveTypicalErrors(*board_);
  storedBefore_ = eeprom().storedBytes();
  job_ = makeJob(board_);
  const auto firstRecords = runUndisturbed();
  // The printer needs the records of two runs, and takeResult() needs the printer, which fixes
  // this order. The second run's counts replace the first's.
  recordPrinter_ = {firstRecords, runUndisturbed()};
  expected_ = takeResult();
}

tFailureSweep::tUses tFailureSweep::uses() const {
  return {allocatorStatistics().requests - allocationsBefore_, board_->log().size()};
}

void tFailureSweep::resetBoard() {
  eeprom().storeBytes(0, storedBefore_);
  board_->powerCycle();
  board_->clearLog();
  // Read last, so that what the reset itself allocates does not count.
  allocationsBefore_ = allocatorStatistics().requests;
}

tRecordPrinter::tStreams tFailureSweep::runUndisturbed() {
  resetBoard();
  std::optional<tUses> atFirstStore;
  eeprom().onStore = [&] { atFirstStore = atFirstStore ? *atFirstStore : uses(); };
  tStatus2 status;
  job_->attempt(status);
  EXPECT_OK(status);
  job_->release();
  // The hook refers to a local variable, so it must go before the return.
  eeprom().onStore = nullptr;
  usesInAll_ = uses();
  // Without a store, every use counts as before it.
  usesBeforeStore_ = atFirstStore.value_or(usesInAll_);
  return board_->committedStreams();
}

void tFailureSweep::sweep(tResource resource, uint64_t stretch) {
  uint64_t failing = 1;
  const auto next = [&](uint64_t n) {
    // run() is given only the status, so the number reaches it through failing.
    return failing = nextSample(n, usesInAll_[resource], usesBeforeStore_[resource], stretch);
  };
  const auto run = [&](tStatus2& status) { runDisturbed(resource, failing, status); };
  if (resource == kAllocation) {
    sweepAllocationFailures(run, next);
  } else {
    sweepRequestFailures(board_, run, next);
  }
}

void tFailureSweep::runDisturbed(tResource resource, uint64_t n, tStatus2& status) {
  const tRuntimeCheck runtimeCheck;
  resetBoard();
  job_->attempt(status);
  if (status.isFatal()) {
    SCOPED_TRACE("reported as " + describe(status));
    // The 832x's close goes on when its inputs do not open, and reports that it misses them.
    if (status.getCode() != kStatusMissingCollaborator || board_->model().family != tFamily::k832x) {
      EXPECT_EQ(status.getCode(), resource == kAllocation ? kStatusOutOfMemory : kStatusBoardFailure);
    }
    // The count itself is included: the use with that number still comes before the first stored
    // byte.
    if (n <= usesBeforeStore_[resource]) {
      EXPECT_EQ(hexOf(eeprom().storedBytes()), hexOf(storedBefore_));
    }
    tStatus2 again;
    // The board is not reset and the job not released, so this attempt meets what the error left.
    job_->attempt(again);
    ASSERT_OK(again);
  }
  job_->release();
  tResult result = takeResult();
  // A record that this run lacks reads as an empty text and so differs.
  for (const auto& [name, value] : expected_) EXPECT_EQ(result[name], value) << name << " after " << describe(status);
  expectIdleBoard();
}

tFailureSweep::tResult tFailureSweep::takeResult() const {
  tResult result{{"readings", testing::PrintToString(job_->readings)},
                 {"stored bytes", hexOf(eeprom().storedBytes())},
                 {"FPGA image", testing::PrintToString(board_->part<tDriver>().fpgaImage)},
                 {"tuning word", std::to_string(board_->part<tDDS>().tuningWord())},
                 {"output levels", testing::PrintToString(board_->part<tAnalog>().outputVolts)}};
  result.merge(recordPrinter_.print(board_->committedStreams()));
  return result;
}

void tFailureSweep::expectIdleBoard() const {
  // What the driver refused to take back stays with it.
  const auto wasRefused = [log = board_->log()](uint32_t control) {
    return std::ranges::any_of(
        log, [&](const tRequest& sent) { return sent.supervisor.empty() && sent.code == control && sent.status < 0; });
  };
  const tDriver& driver = board_->part<tDriver>();
  EXPECT_TRUE(driver.openCalibrationTokens.empty() || wasRefused(kControlCalibrationEnd));
  EXPECT_TRUE(driver.selectedTEDSChannels.empty() || wasRefused(kControlReleaseTEDSChannel));
  EXPECT_EQ(board_->part<tDDS>().userCount(), 0U);
}
