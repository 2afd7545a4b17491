/*
 * Runs jobs on emulated boards in parallel threads and checks that tasks, EEPROM access and
 * calibrations do not disturb one another. Each test hands a list of model and job pairs to
 * runTogether, which starts one thread per pair and builds a new board for every round. A thread's
 * mark goes into its device name and, in three of the jobs, into the values set or written, so a
 * value from another thread shows up as a mismatch.
 */
#include <latch>
#include <thread>

#include "emulator/analog/tAnalog.h"
#include "emulator/tEEPROM.h"
#include "host/tBoardCalibration.h"
#include "kvacqfu/attributeValues.h"
#include "kvoslu/tVirtualClock.h"
#include "kvsigr/tDirectEEPROMAccess.h"
#include "tests/support/tTestTask.h"

// Each thread has a board of its own, which it plugs in and takes out while the others work. The results show work that
// reached the wrong board; the tsan preset shows the races.
namespace {

using namespace nKVEMU100;
using tJob = void (*)(const tTestBoard&, uint8_t mark);

struct tWorker {
  const char* model;
  tJob job;
};

void runTogether(std::initializer_list<tWorker> workers, int rounds) {
  const tVirtualClock clock;
  const tLeakCheck leakCheck;
  const tRuntimeCheck runtimeCheck;
  // Holds every thread until the last one has started, so that the jobs really overlap. The count
  // must equal the number of threads, or they would wait forever.
  std::latch ready(std::ssize(workers));
  {
    // Leaving this block joins the threads. That must happen before the sessions below are closed
    // and before the latch, which they use by reference, goes away.
    std::vector<std::jthread> threads;
    for (const tWorker& worker : workers) {
      // The mark is worked out before the thread is added, so the first worker gets 1 and "Dev1",
      // the second 2 and "Dev2". As a uint8_t it stays unique for up to 255 workers.
      threads.emplace_back([&, worker, mark = static_cast<uint8_t>(threads.size() + 1)] {
        SCOPED_TRACE(worker.model);
        ready.arrive_and_wait();
        for (int round = 0; round < rounds; ++round) {
          // The board is a temporary that lives until the job returns, so each round plugs it in
          // and takes it out again.
          worker.job(tTestBoard(worker.model, "Dev" + std::to_string(mark)), mark);
        }
      });
    }
  }
  // runSingleCommands ends with a read after its close, so a configuration can still be open here.
  // Both families are closed before the checks above are destroyed.
  KV831xCloseEEPROMSession();
  closeEEPROMSession();
}

void runInput(const tTestBoard& board, uint8_t mark) {
  tTestTask task(board, {"ai0", "ai1"});
  task.set(kAttributeSampleRate, 3200.0 * mark);
  task.set(kAttributeStartTriggerType, int32_t{kTriggerTypeDigitalEdge});
  // This set must fail with a report, and the task must still start afterwards.
  EXPECT_NE(reportOf(task.trySet("", kAttributeAICoupling, -1)), "");
  task.set(kAttributeStartTriggerDigitalSource, u"PXI_Trig0");
  ASSERT_OK(task.start());
  // The rate differs per thread: mark 3 asks for 9600 and must read back 9600.
  EXPECT_NEAR(task.get<double>(kAttributeSampleRate), 3200.0 * mark, 0.01);
  EXPECT_NE(task.routeTo("ai/StartTrigger"), "");
  EXPECT_OK(task.uncommit());
}

void runOutput(const tTestBoard& board, uint8_t) {
  tTestTask task(board, {"ao0"});
  task.set(kAttributeSampleRate, 48000.0);
  EXPECT_OK(task.start());
  EXPECT_OK(task.uncommit());
}

void runSession(const tTestBoard& board, uint8_t mark) {
  constexpr uint32_t kAddress = 500;
  int32_t code = 0;
  uint8_t readBack = 0;
  tEEPROMSession* session = nKVSIGR100_sigEEPROMSessionOpen(board->name().c_str(), &code);
  nKVSIGR100_sigEEPROMWriteBlock(session, kAddress, 1, &mark, 1, &code);
  nKVSIGR100_sigEEPROMWriteChecksum(session, &code);
  nKVSIGR100_sigEEPROMReadBlock(session, kAddress, 1, &readBack, 1, &code);
  nKVSIGR100_sigEEPROMSessionClose(session, &code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(readBack, mark);
  // Looks at the emulated chip directly, because a write and a read that both went to the same
  // wrong board would still agree.
  EXPECT_EQ(board->part<tEEPROM>().stored<uint8_t>(kAddress), mark);
  EXPECT_TRUE(board->part<tEEPROM>().hasValidChecksum());
}

// Every call may find that another thread has just closed the family's configuration.
void runSingleCommands(const tTestBoard& board, uint8_t mark) {
  const bool is832x = eepromLayoutOf(board->model()) == tEEPROMLayout::k832x;
  (is832x ? writeEEPROMU8 : KV831xwriteEEPROMU8)(board->name().c_str(), 500, mark);
  (is832x ? closeEEPROMSession : KV831xCloseEEPROMSession)();
  EXPECT_EQ((is832x ? readEEPROMU8 : KV831xreadEEPROMU8)(board->name().c_str(), 500), mark);
}

void runCalibrationSession(const tTestBoard& board, uint8_t) {
  tStatus2 status;
  const nHost::tBoardCalibration calibration(*board, status);
  ASSERT_OK(status);
  uint32_t handle = 1;
  calibration->openExternalCalibration(u"WQ", handle, status);
  calibration->closeExternalCalibration(nKVTRM100::kCloseActionDiscard, handle, status);
  EXPECT_OK(status);
}

void runSelfCalibration(const tTestBoard& board, uint8_t) {
  // The errors have to be on the board before selfCalibrate runs, so that the limit below tests
  // its result.
  giveTypicalErrors(*board);
  tStatus2 status;
  const nHost::tBoardCalibration calibration(*board, status);
  ASSERT_OK(status);
  calibration->selfCalibrate(status);
  EXPECT_OK(status);
  EXPECT_LT(worstInputErrorPPM(*board), 20.0);
}

// Boards of one kind come in pairs, because these share a topography.
TEST(BoardsInThreads, TasksAndEEPROMSessionsKeepApart) {
  // A worker's place in the list sets its mark, so the two PXI-8322 inputs run as Dev3 and Dev4.
  runTogether({{"PXI-8311", runInput},
               {"PXI-8311", runOutput},
               {"PXI-8322", runInput},
               {"PXI-8322", runInput},
               {"PXIe-8349", runInput},
               {"PXIe-8349", runInput},
               {"USB-8301", runInput},
               {"USB-8301", runOutput},
               {"PXI-8311", runSession},
               {"PXI-8322", runSession},
               {"PXI-8346", runSession},
               {"PXIe-8347", runSession},
               {"USB-8301", runSession},
               {"PXI-8312", runSingleCommands},
               {"PXI-8312", runSingleCommands},
               {"PXI-8322", runSingleCommands},
               {"PXI-8322", runSingleCommands}},
              20);
}

TEST(BoardsInThreads, CalibrationsKeepApart) {
  runTogether({{"PXI-8311", runCalibrationSession},
               {"PXI-8311", runCalibrationSession},
               {"PXI-8322", runCalibrationSession},
               {"PXIe-8347", runCalibrationSession},
               {"USB-8301", runCalibrationSession}},
              20);
  // Starts only after the first batch has joined, so reusing the names from Dev1 on is no clash.
  runTogether({{"PXI-8312", runSelfCalibration},
               {"PXI-8311", runSelfCalibration},
               {"PXI-8322", runSelfCalibration},
               {"PXI-8346", runSelfCalibration}},
              1);
}

}  // namespace
