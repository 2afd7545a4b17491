/*
 * Runs emulated supervisors through a real runtime and checks which settings record the board
 * shows afterwards. tOnePrimitive builds a runtime with one primitive and commits it, runOnce adds
 * a commit and an uncommit control, and committedWord reads the result back from the board. The
 * tests cover every supervisor name, the order of commits, failures at each point, and many
 * threads at once.
 */
#include <thread>

#include "kvsigcaps/tCapsList.h"
#include "tests/support/tSampleSettings.h"
#include "tests/support/tTestBoard.h"

namespace {

using namespace nKVEMU100;
using namespace nKVRTL100;
using nKVRTL110::iRuntime;

constexpr std::string_view kPlainSupervisor = "nKVSIGR100::tPLL831xPrimitiveSupervisor";
constexpr uint32_t kID = 5;

// A runtime with one plain supervisor, committed unless there was an error.
struct tOnePrimitive {
  tOnePrimitive(const tGUID& device, uint32_t word, tStatus2& status)
      : runtime(nKVRTL110::tRuntimeFactory::createRuntime("", status)),
        list(tRuntimeSpecificationChangeListFactory::createChangeList(status)) {
    // After a fatal status the runtime or the list may not exist, so neither is touched.
    if (status.isFatal()) return;
    list->addPrimitive(tSampleSettings(device, kID, word, status), kPlainSupervisor, {}, status);
    runtime->applyChangeList(*list, status);
    // The list is used again for later changes, and without this the primitive would be added a
    // second time.
    list->clear(status);
    runtime->reserve(status);
    runtime->commit(status);
  }

  void send(uint32_t code, tStatus2& status) const {
    // A runtime that could not be created is passed over, so the sweeps can call this after any
    // failure.
    if (runtime) runtime->control({kID, code}, nullptr, nullptr, status);
  }

  tOwned<iRuntime> runtime;
  tOwned<iRuntimeSpecificationChangeList> list;
};

void runOnce(const tTestBoard& board, uint32_t word, tStatus2& status) {
  const tOnePrimitive primitive(board.guid(), word, status);
  primitive.send(kPrimitiveControlCommit, status);
  primitive.send(kPrimitiveControlUncommit, status);
}

uint32_t committedWord(const tTestBoard& board) {
  tStatus2 status;
  // A board without a committed record yields the word of a default record.
  return board->committed<tSampleSettings>(status).value_or(tSampleSettings()).word;
}

TEST(EmulatedSupervisor, ExistsForEveryPrimitiveOfEveryModel) {
  std::vector<nKVSIGR100::tPrimitiveName> names;
  for (const auto& caps : nKVSIGR100::getCapsList()) {
    if (!caps.aiCaps) continue;
    const auto& ai = *caps.aiCaps->supervisorNames;
    const auto& timing = *caps.timingCaps->supervisorNames;
    // A model without analog output contributes empty names, which the check below lets pass.
    const auto ao = caps.aoCaps ? *caps.aoCaps->supervisorNames : nKVSIGR100::tAOSupervisorNames{};
    names.insert(names.end(), {ai.adcConfig,
                               ai.readPropertyRetriever,
                               ai.channelConfig,
                               ai.eventGenerator,
                               ai.controller,
                               ai.divider,
                               ai.decimationFilter,
                               ai.analogHWTrigger,
                               ao.channelConfig,
                               ao.eventGenerator,
                               ao.controller,
                               ao.divider,
                               ao.interpolationFilter,
                               ao.dacConfig,
                               timing.dds,
                               timing.pll,
                               timing.pllCalDAC,
                               timing.syncPulse,
                               timing.eeprom,
                               timing.fpgaUpdator});
  }
  const tLeakCheck leakCheck;
  for (const auto& name : names) {
    tStatus2 status;
    // A null name means that the model has no such primitive; every other name must create a
    // supervisor.
    EXPECT_TRUE(!name.supervisor || newInstanceAs<iPrimitiveSupervisor>(name.supervisor, status)) << name.supervisor;
  }
}

// The word tells which record the board saw last. Building the second runtime leaves 2, the commit
// control to the first brings back 1, and the changed record of the second makes it 3.
TEST(EmulatedSupervisor, ShowsTheBoardTheRecordThatWasCommittedChangedOrArmedLast) {
  const tTestBoard bystander("PXI-8311", "Dev2");
  const tTestBoard board("PXI-8311");
  tStatus2 status;
  {
    const tOnePrimitive first(board.guid(), 1, status);
    const tOnePrimitive second(board.guid(), 2, status);
    EXPECT_EQ(committedWord(board), 2U);
    first.send(kPrimitiveControlCommit, status);
    EXPECT_EQ(committedWord(board), 1U);
    second.list->changePrimitive(tSampleSettings(board.guid(), kID, 3, status), {}, 0, status);
    second.runtime->applyChangeList(*second.list, status);
  }
  EXPECT_EQ(committedWord(board), 3U);
  // The second board of the same model must not see records that are addressed to the first.
  EXPECT_FALSE(bystander->committed<tSampleSettings>(status));
  EXPECT_OK(status);

  const auto log = board.takeLog();
  // Only the one control reaches the log; building the runtimes and applying the change leave no
  // entry.
  ASSERT_EQ(log.size(), 1U);
  EXPECT_EQ(log[0].supervisor, kPlainSupervisor);
  EXPECT_EQ(log[0].primitiveID, kID);
  EXPECT_FALSE(log[0].input || log[0].output);
}

TEST(EmulatedSupervisor, ReportsAMissingBoardAnUnknownCommandAndAFailingStep) {
  const tTestBoard board("PXI-8311");
  tStatus2 missing;
  const tOnePrimitive boardless(tGUID(), 1, missing);
  EXPECT_STATUS(missing, kStatusDeviceNotFound);

  tStatus2 unknown;
  // Building this primitive commits word 1 before the unknown code is refused, which is the word
  // that the last check finds.
  tOnePrimitive(board.guid(), 1, unknown).send(270, unknown);
  EXPECT_STATUS(unknown, kStatusBoardRefusedRequest);

  tStatus2 failing;
  board->failStep(tSupervisorStep::kCommit, kStatusRuntimeFaultToTranslate);
  runOnce(board, 2, failing);
  EXPECT_STATUS(failing, kStatusRuntimeFaultToTranslate);
  // The failed commit of word 2 must leave the earlier record in place.
  EXPECT_EQ(committedWord(board), 1U);
}

TEST(EmulatedSupervisor, LeavesNothingBehindWhateverFails) {
  const tTestBoard board("PXI-8311");
  const tRuntimeCheck runtimeCheck;
  sweepAllocationFailures([&](tStatus2& status) { runOnce(board, 1, status); });
  // Drops the requests of the allocation sweep, so the codes below come from the request sweep
  // alone.
  board->clearLog();
  sweepRequestFailures(board, [&](tStatus2& status) { runOnce(board, 1, status); });
  // The first run fails at its commit, code 1, and never sends the uncommit. The second passes the
  // commit and fails at the uncommit, code 4. The third sends both without a failure and ends the
  // sweep.
  EXPECT_EQ(board.takeCodes(), (std::vector<uint32_t>{1, 1, 4, 1, 4}));
}

TEST(EmulatedSupervisors, GoBackThroughTheirOwnClass) {
  for (const std::string& name : nKVOBM100::registeredClassNames()) {
    SCOPED_TRACE(name);
    const tLeakCheck leakCheck;
    tStatus2 status;
    // The result is dropped at once, and the status is not checked because not every registered
    // class is a supervisor. What counts is that nothing leaks either way.
    newInstanceAs<iPrimitiveSupervisor>(name, status);
  }
}

TEST(EmulatedBoard, ServesManyThreadsWhileOthersComeAndGo) {
  constexpr uint32_t kThreads = 4;
  constexpr uint32_t kRounds = 100;
  const tTestBoard shared("PXI-8311");
  std::vector<std::thread> threads;
  for (uint32_t word = 1; word <= kThreads; ++word) {
    // The word is captured by value because the loop goes on changing it while the thread runs.
    threads.emplace_back([&shared, word] {
      tStatus2 status;
      for (uint32_t round = 0; round < kRounds; ++round) {
        // The name carries the thread's number, so boards that exist at the same time never share
        // one. Each round plugs in a new board and removes it again.
        const tTestBoard own("PCI-8322", "Thread" + std::to_string(word));
        runOnce(own, word, status);
        runOnce(shared, word, status);
        // Only the thread's own board is checked, since another thread may have replaced the word
        // on the shared one.
        EXPECT_EQ(committedWord(own), word);
      }
      EXPECT_OK(status);
    });
  }
  for (auto& thread : threads) thread.join();
  // Each run sends a commit and an uncommit, so 4 threads of 100 rounds leave 2 * 4 * 100 = 800
  // entries. A smaller number would mean that entries were lost between threads.
  EXPECT_EQ(shared.takeLog().size(), 2 * kThreads * kRounds);
}

}  // namespace
