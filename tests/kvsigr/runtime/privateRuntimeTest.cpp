/*
 * Opens private runtimes on an emulated board and follows what they do to it. One part drives
 * tPrivateRuntime directly with a chain of two primitives, the other uses the updator managers,
 * which wrap a runtime with a single primitive. Settings are checked through the records the board
 * has committed, commands through the log of requests it received. Taking the log empties it, so
 * each check sees what happened since the last one. Failures are armed on the board before the
 * call that should meet them.
 */
#include "emulator/tFPGARegisters.h"
#include "kvsigr/runtime/tFPGAUpdator831xRuntimeManager.h"
#include "kvsigr/runtime/tFPGAUpdator832xRuntimeManager.h"
#include "kvsigr/settings/tADCConfig831xSettings.h"
#include "kvsigr/settings/tAIDecimationFilterSettings.h"
#include "kvsigr/settings/tFPGAUpdator831xSettings.h"
#include "tests/support/tTestBoard.h"
#include "tests/support/wire.h"

namespace {

using namespace nKVSIGR100;
using nKVEMU100::tFPGARegisters;
using nKVEMU100::tSupervisorStep;
using nKVRTL110::runtimeStatistics;
using tWire = std::vector<std::string>;

// Differs from the board's own failure, so it shows which of two errors the status kept.
constexpr int32_t kEarlierError = -200001;

// A runtime with two primitives. Each is identified first, which gives it its ID, and then added
// to the runtime; the callback does both while the runtime is being opened.
struct tChain {
  tChain(const tGUID& device, tStatus2& status) : runtime("", device, status) {}

  void open(tStatus2& status) {
    runtime.open(status, [&] {
      adcID = runtime.identify(adc, kPrimitiveADCConfig831x, status);
      runtime.identify(filter, kPrimitiveAIDecimationFilter, status);
      runtime.addPrimitive(adc, kPrimitiveADCConfig831x.supervisor, kInKernelMode, status);
      runtime.addPrimitive(filter, kPrimitiveAIDecimationFilter.supervisor, kInKernelMode, status);
    });
  }

  tPrivateRuntime runtime;
  tADCConfig831xSettings adc;
  tAIDecimationFilterSettings filter;
  // Kept from identify, because control operations address the primitive by this ID.
  uint32_t adcID = kNoPrimitiveID;
};

class PrivateRuntime : public testing::Test {
 protected:
  // The checks are declared first and so destroyed last, after the manager has closed its runtime
  // and the board is gone.
  const tLeakCheck leakCheck;
  const tRuntimeCheck runtimeCheck;
  const tTestBoard board{"PXI-8311"};
  tStatus2 status;
  tFPGAUpdator831xRuntimeManager manager{"", board.guid(), status};
};

TEST_F(PrivateRuntime, ChainIsOpenedOnceAndTakesChangesWhenTheyAreApplied) {
  tChain chain(board.guid(), status);
  // These names are bound to the chain's own members, so changing adc here changes the settings
  // the runtime was given.
  auto& [runtime, adc, filter, adcID] = chain;
  chain.open(status);
  // A second open does not run the callback again: two primitive IDs stay alive, not four.
  chain.open(status);
  EXPECT_EQ(runtimeStatistics().livePrimitiveIDs, 2U);
  EXPECT_TRUE(board.takeLog().empty());

  adc.oversamplingRatio = 64;
  // The change is held back: the board still has the ratio 256 until applyChanges brings it to 64.
  runtime.changePrimitive(adc, kInKernelMode, 0, status);
  EXPECT_EQ(board->committed<tADCConfig831xSettings>(status)->oversamplingRatio, 256U);
  runtime.applyChanges(status);
  EXPECT_EQ(board->committed<tADCConfig831xSettings>(status)->oversamplingRatio, 64U);

  runtime.control({adcID, nKVRTL100::kPrimitiveControlStart}, status);
  EXPECT_EQ(board.takeCodes(), std::vector{2U});
  runtime.close(status);
  ASSERT_OK(status);
  runtime.control({adcID, nKVRTL100::kPrimitiveControlStart}, status);
  EXPECT_STATUS(status, -223001);
}

TEST_F(PrivateRuntime, PrimitiveCanComeAndGoWhileTheRuntimeStays) {
  tPrivateRuntime runtime("", board.guid(), status);
  runtime.create(status);
  tADCConfig831xSettings adc;
  // Identified once, outside the loop. The same ID serves both rounds, so removing the primitive
  // does not use it up.
  const uint32_t adcID = runtime.identify(adc, kPrimitiveADCConfig831x, status);
  for (int round = 0; round < 2; ++round) {
    runtime.addPrimitive(adc, kPrimitiveADCConfig831x.supervisor, kInUserMode, status);
    runtime.applyChanges(status);
    runtime.reserveAndCommit(status);
    runtime.control({adcID, nKVRTL100::kPrimitiveControlCommit}, status);
    // The runtime has to step down before the primitive is removed, and the removal takes effect
    // when the changes are applied. Only then is there no supervisor for the ID.
    runtime.stepDown(status);
    runtime.removePrimitive(adcID, kInUserMode, status);
    runtime.applyChanges(status);
    EXPECT_EQ(runtime.getPrimitiveSupervisor(adcID, status), nullptr);
  }
  EXPECT_OK(status);
}

TEST_F(PrivateRuntime, ChainSurvivesEveryFailedAllocation) {
  sweepAllocationFailures([&](tStatus2& result) {
    // Created before the chain and so checked after it is destroyed, in each run of the sweep.
    const tRuntimeCheck runtimes;
    tChain chain(board.guid(), result);
    chain.open(result);
    EXPECT_EQ(chain.runtime.isHeld(), result.isNotFatal());
  });
}

TEST_F(PrivateRuntime, FailedStepIsReportedAndLeavesNothingBehind) {
  using enum tSupervisorStep;
  for (const auto step : {kSetSettings, kConnect, kReserve, kCommit, kUncommit, kUnreserve}) {
    SCOPED_TRACE(static_cast<int>(step));
    const tRuntimeCheck runtimes;
    board->failStep(step);
    manager.openRuntime(status.clear());
    // A step that fails while opening leaves nothing to close. If the open succeeds, the armed
    // failure must come out of the close instead. Both ways end in the same status, and no session
    // is left to end.
    if (status.isNotFatal()) manager.closeRuntime(status);
    EXPECT_STATUS(status, kStatusBoardFailure);
    manager.endSession(status.clear());
    EXPECT_STATUS(status, -223004);
  }
}

TEST_F(PrivateRuntime, CloseRunsInSpiteOfAnErrorAndKeepsIt) {
  const tRuntimeCheck runtimes;
  manager.openRuntime(status);
  raise(status, kEarlierError);
  // An open under an error must not lose the runtime that is held.
  manager.openRuntime(status);
  board->failStep(tSupervisorStep::kUnreserve);
  manager.closeRuntime(status);
  manager.closeRuntime(status);
  EXPECT_STATUS(status, kEarlierError);
  // Nothing is left to cancel, so the close got as far as unreserving in spite of the earlier
  // error. The second close sends nothing, which leaves one 1 and one 4 in the log.
  EXPECT_FALSE(board->cancelFailure());
  EXPECT_EQ(board.takeCodes(), (std::vector{1U, 4U}));
}

TEST_F(PrivateRuntime, SecondOpenStartsAnewAndTheDestructorCloses) {
  {
    tFPGAUpdator831xRuntimeManager other("localhost", board.guid(), status);
    other.openRuntime(status);
    other.openRuntime(status);
    EXPECT_EQ(runtimeStatistics().liveRuntimes, 1U);
  }
  const auto log = board.takeLog();
  // The second open closes the first runtime before starting its own, and the destructor sends the
  // last 4. The new runtime gets a new primitive ID.
  ASSERT_EQ(wireOf(log), (tWire{"1", "4", "1", "4"}));
  EXPECT_NE(log[0].primitiveID, log[2].primitiveID);
  const auto record = board->committed<tFPGAUpdator831xSettings>(status);
  EXPECT_EQ(record->identifier.getPrimitiveName(), "nKVSIGR100::tFPGAUpdator831x");
  EXPECT_EQ(record->getRuntimePrimitiveID(status), log[2].primitiveID);
}

TEST_F(PrivateRuntime, RuntimeIsCreatedOnTheNamedHost) {
  tFPGAUpdator831xRuntimeManager remote("rack-7", board.guid(), status);
  remote.openRuntime(status);
  // No board answers to that host until it is renamed below; the same manager can then open
  // without being rebuilt.
  EXPECT_STATUS(status, kStatusDeviceNotFound);
  board->setHostName("rack-7");
  remote.openRuntime(status.clear());
  EXPECT_OK(status);
}

TEST_F(PrivateRuntime, CalibrationCommandsReachTheBoard) {
  const tOpenRuntime updator(manager, status);
  updator->prepareSelfCalibration(status);
  updator->writeCalDACCode(1003, status);
  EXPECT_EQ(board->part<tFPGARegisters>().calDACCode, 1003U);
  updator->endSession(status);
  for (const double degrees : {50.125, -10.0}) {
    board->part<tFPGARegisters>().temperature = degrees;
    // Both temperatures have an exact binary form, so they can be compared without a tolerance.
    EXPECT_EQ(updator->readBoardTemperature(status), degrees);
  }
  EXPECT_OK(status);
  // 1003 is 0x3EB and travels with its lowest byte first, as EB030000. Each temperature reading
  // takes a pair of requests, 268 and 269.
  EXPECT_EQ(wireOf(board.takeLog()),
            (tWire{"1", "267", "264 EB030000", "266", "268 > 2", "269 > 2", "268 > 2", "269 > 2"}));

  // The second request of a reading fails, and the result is zero rather than a value from the
  // earlier readings.
  board->failRequestWithCode(269);
  EXPECT_EQ(updator->readBoardTemperature(status), 0.0F);
}

TEST_F(PrivateRuntime, RegistersOf832xFollowItsEEPROMOnlyAtPowerUp) {
  const tTestBoard board832x("PCI-8324", "Dev2");
  tFPGAUpdator832xRuntimeManager registers("", board832x.guid(), status);
  EXPECT_EQ(registers.readAIGainWord(3, status), 0U);
  EXPECT_STATUS(status, -223004);

  // Storing does not change the registers of a running board: the gain word reads 0x800000 until
  // the power cycle loads 0x812345.
  board832x->part<nKVEMU100::tEEPROM>().store(66, 0x812345U);
  board832x->part<nKVEMU100::tEEPROM>().store(98, 77U);
  registers.openRuntime(status.clear());
  EXPECT_EQ(registers.readAIGainWord(3, status), 0x800000U);
  board832x->powerCycle();
  EXPECT_EQ(registers.readAIGainWord(3, status), 0x812345U);
  EXPECT_EQ(registers.readAIOffsetWord(3, status), 77U);
  registers.writeAIGainWord(4, 0, status);
  EXPECT_STATUS(status, kStatusBoardRefusedRequest);
}

}  // namespace
