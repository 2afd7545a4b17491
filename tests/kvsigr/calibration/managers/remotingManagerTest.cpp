/*
 * Tests the calibration manager that sends its operations as numbered commands to a supervisor on
 * the board's host. Most tests let the emulated board answer and compare the commands that
 * crossed, as text, with the expected ones. Two replace the far end by a scripted supervisor, to
 * give replies that a real manager would not. The rest cover failures, which must yield a neutral
 * result and leave the manager usable, and the operations that must never leave the local host.
 */
#include "emulator/tEmulatedSupervisor.h"
#include "kvsigr/calibration/managers/tRemotingCalibrationManager.h"
#include "tests/support/tCalibrationBench.h"
#include "tests/support/wire.h"

namespace {

using namespace nKVEMU100;
using namespace nKVTRM100;
using nKVRTL100::tFieldBlock;
using nKVSIGR100::tRemotingCalibrationManager;
using tTexts = std::vector<std::string>;

constexpr const char* kSupervisor = "nKVSIGR100::tRemotingCalibrationManagerSupervisor";

struct tRemoteBench : tCalibrationBench {
  explicit tRemoteBench(std::string_view model, std::string_view hostName = "the rack at the end of the hall")
      : tCalibrationBench(model, hostName) {
    // Drops the requests made while the bench was set up, so a test starts with an empty log.
    board.takeLog();
  }

  // What crossed to the board's host since the log was last taken.
  tTexts takeRemoteCommands() const {
    auto log = board.takeLog();
    // Keeps only this supervisor's requests. The board's own manager also talks to the board, and
    // those requests would bury the commands.
    std::erase_if(log, [](const tRequest& request) { return request.supervisor != kSupervisor; });
    return wireOf(log);
  }
};

// While it lives, the far end answers every command with `reply`.
struct tScriptedHost {
  // Static because the registry creates the supervisor without arguments. Only one scripted host
  // can therefore exist at a time.
  static inline tBytes reply;

  struct tSupervisor : tEmulatedSupervisor {
    void serve(tExchange& exchange, tStatus2& status) override {
      // Consumes the whole input whatever its layout, so the same reply serves any command.
      exchange.input().readBytes(exchange.input().remaining(), status);
      exchange.reply(reply, status);
    }
  };

  explicit tScriptedHost(const nKVRTL100::iControlParameterBlock& block) {
    reply.assign(block.bytes().begin(), block.bytes().end());
  }

  // Takes the create function of the scripted class but carries the real supervisor's name. It
  // must stay above the registration, which points to it and is destroyed first.
  const nKVOBM100::tClassImplementation entry{nKVOBM100::tClassID(kSupervisor),
                                              nKVOBM100::concreteClass<tSupervisor>().createInstance,
                                              nKVOBM100::deleteInstanceVirtual};
  const nKVOBM100::tClassRegistrations registration{{&entry, 1}};
};

class RemotingManager : public testing::Test {
  tLeakCheck leakCheck_;
  tRuntimeCheck runtimeCheck_;
};

TEST_F(RemotingManager, ARemoteBoardStoresTheSameBytesAsALocalOne) {
  for (const char* model : {"PCI-8324XRA", "PXI-8315"}) {
    SCOPED_TRACE(model);
    // Does the same work on a remote or a local board and returns what was stored, so the two runs
    // can be compared byte for byte.
    const auto calibrateOn = [&](std::string_view hostName) {
      tRemoteBench bench(model, hostName);
      giveTypicalErrors(*bench.board);
      EXPECT_EQ(bench.selfCalibrate(), 0) << describe(bench.status);
      // All five units cross the wire uncut, as the 512 command below shows with its count of 5;
      // the warning, 200013, comes back from the far end. The second unit needs more than one
      // byte, so a narrowing on the way would be noticed.
      bench->setUserString({u'r', u'\u20AC', u'c', u'k', u'1'}, bench.status);
      EXPECT_STATUS(bench.status, 200013);
      EXPECT_EQ(bench.takeRemoteCommands(),
                (hostName.empty() ? tTexts() : tTexts{"508", "512 050000007200AC2063006B003100"}));
      bench.board->powerCycle();
      EXPECT_LE(worstInputErrorPPM(*bench.board), 10);
      return bench.storedBytes();
    };
    EXPECT_EQ(calibrateOn("rack7"), calibrateOn(""));
  }
}

TEST_F(RemotingManager, ReadsWhatTheBoardsOwnManagerAnswers) {
  tRemoteBench bench("PXI-8312");
  tStatus2& status = bench.status;
  // Both 32-bit halves are set, to 1 and 2, so a lost or swapped half would show: 2^32 + 2 is
  // 4294967298.
  bench.eeprom().store(n831x::kArea1Base + kDateOffset, int64_t{0x100000002});
  bench.eeprom().storeText(32, u"ab");
  EXPECT_EQ(bench->getCalibrationDate(2, status), tHBTimeAbsolute{.seconds = 4294967298});
  EXPECT_EQ(bench->getCalibrationTemperature(kCalibrationKindSelf, status), 25.0);
  EXPECT_TRUE(bench->getUserString(status) == u"ab");
  EXPECT_EQ(bench->getUserStringMaxLength(status), 4U);
  EXPECT_TRUE(bench->isSelfCalibrationSupported(status));
  EXPECT_EQ(bench->getCalibrationInterval(status), 12U);
  // Answered without a command, so nothing for it appears in the list below.
  EXPECT_EQ(bench->getInterface(tClass::of<nKVTRM110::iCalibrationManager>(), status), nullptr);
  EXPECT_OK(status);
  // 506 occurs twice because getUserString first asks for the maximum length, to size the reply
  // block of 505, and getUserStringMaxLength then asks again.
  EXPECT_EQ(bench.takeRemoteCommands(),
            (tTexts{"502 02000000 > 16", "503 00000000 > 8", "506 > 4", "505 > 16", "506 > 4", "507 > 4", "509 > 4"}));
}

TEST_F(RemotingManager, ADateComesWithItsHighHalvesFirst) {
  // Words 1 and 2 form the second member of the time, words 3 and 4 the first, each with its high
  // half in front.
  const tScriptedHost host(tFieldBlock(1U, 2U, 3U, 4U));
  tRemoteBench bench("PXI-8322");
  EXPECT_EQ(bench->getCalibrationDate(0, bench.status), (tHBTimeAbsolute{0x300000004, 0x100000002}));
}

TEST_F(RemotingManager, ALengthWhoseBlockSizeWouldWrapIsRefused) {
  // The block for 4 units was 16 bytes in the test above: two for each unit and 8 more. For
  // 0x7FFFFFFC units that makes 0xFFFFFFF8 + 8, which is 0 in 32 bits. The larger lengths already
  // wrap when they are doubled.
  for (const uint32_t length : {0x7FFFFFFCU, 0x80000000U, 0xFFFFFFFFU}) {
    const tScriptedHost host{tFieldBlock(length)};
    tRemoteBench bench("PXI-8322");
    EXPECT_TRUE(bench->getUserString(bench.status).empty());
    EXPECT_STATUS(bench.status, -50175);
    // The refusal comes before the 505 that would have fetched the text.
    EXPECT_EQ(bench.takeRemoteCommands(), tTexts{"506 > 4"});
  }
}

TEST_F(RemotingManager, NoPasswordAndNoSessionLeavesTheHost) {
  tRemoteBench bench("PXI-8322");
  EXPECT_EQ(bench.open(u"WQ"), -50256);
  EXPECT_EQ(bench.close(), -50256);
  bench->changePassword(u"WQ", {u'N'}, bench.status.clear());
  EXPECT_STATUS(bench.status, -50256);
  EXPECT_EQ(reportOf(bench.status), "");
  bench->restoreExternalCalibration(bench.status.clear());
  EXPECT_STATUS(bench.status, -50256);
  // The log is taken unfiltered here, so this rules out requests of any kind, not just remote
  // commands.
  EXPECT_TRUE(bench.board.takeLog().empty());
}

TEST_F(RemotingManager, AFailedCommandGivesItsCodeAndTheNeutralResult) {
  tRemoteBench bench("PXI-8322");
  tStatus2& status = bench.status;
  // The neutral results differ by type: a default date, -1.0 degrees, an empty text, false, or
  // 0xFFFFFFFF. The text is tried twice, since either of its two commands may fail.
  const std::pair<uint32_t, std::function<bool()>> operations[] = {
      {502, [&] { return bench->getCalibrationDate(0, status) == tHBTimeAbsolute(); }},
      {503, [&] { return bench->getCalibrationTemperature(0, status) == -1.0; }},
      {505, [&] { return bench->getUserString(status).empty(); }},
      {506, [&] { return bench->getUserString(status).empty(); }},
      {506, [&] { return bench->getUserStringMaxLength(status) == 0xFFFFFFFF; }},
      {507, [&] { return !bench->isSelfCalibrationSupported(status); }},
      {509, [&] { return bench->getCalibrationInterval(status) == 0xFFFFFFFF; }},
  };
  for (const auto& [command, answersNeutrally] : operations) {
    SCOPED_TRACE(command);
    status.clear();
    bench.board->failRequestWithCode(command, -200157);
    EXPECT_TRUE(answersNeutrally());
    EXPECT_STATUS(status, -200157);
  }

  bench.board->failRequestWithCode(508, -200157);
  // Unlike the commands above, a failed self-calibration command does not pass on its own code but
  // ends with -200545. The -200718 below, caused by an input gain of 0.5, does arrive unchanged.
  EXPECT_EQ(bench.selfCalibrate(), -200545);
  bench.board.analog().setInputErrors({.gain = 0.5});
  EXPECT_EQ(bench.selfCalibrate(), -200718);
}

TEST_F(RemotingManager, WorksAgainAfterAnyFailure) {
  const tTestBoard board("PXI-8322");
  board->setHostName("the rack at the end of the hall");
  const auto operateTwice = [&](tStatus2& status) {
    const nHost::tBoardCalibration calibration(*board, status);
    // A calibration that could not be set up has nothing to repeat.
    if (status.isFatal()) return;
    calibration->getUserString(status);
    // Goes on only if the injected failure struck the first read, and then checks that the same
    // object serves the next call.
    if (status.isNotFatal()) return;
    tStatus2 again;
    EXPECT_EQ(calibration->getCalibrationInterval(again), 12U);
    EXPECT_OK(again);
  };
  sweepRequestFailures(board, operateTwice);
  sweepAllocationFailures(operateTwice);

  tStatus2 status;
  const nHost::tBoardCalibration calibration(*board, status);
  using enum tSupervisorStep;
  for (const tSupervisorStep step : {kSetSettings, kConnect, kReserve, kCommit, kUncommit, kUnreserve, kDisconnect}) {
    SCOPED_TRACE(static_cast<int>(step));
    board->failStep(step);
    // After the commit the answer has already arrived. A failure in uncommit, unreserve or
    // disconnect is reported together with the 12, while an earlier one leaves only the neutral
    // value.
    EXPECT_EQ(calibration->getCalibrationInterval(status), step > kCommit ? 12 : 0xFFFFFFFF);
    EXPECT_STATUS(status, kStatusBoardFailure);
    // The failure must not stick: the same object has to go through all the steps again and
    // succeed.
    EXPECT_EQ(calibration->getCalibrationInterval(status.clear()), 12U);
    EXPECT_OK(status);
  }
}

TEST_F(RemotingManager, NeedsAnotherHostAndTheManagerOfTheBoardsFamily) {
  const struct {
    const char* hostName;
    const char* className;
    int32_t code;
  } cases[] = {{"rack7", "nKVSIGR100::tCalibrationManager832x", 0},
               {"localhost", "nKVSIGR100::tCalibrationManager832x", -50150},
               {"rack7", "nKVSIGR100::tCalibrationManager831x", kStatusBoardRefusedRequest},
               {"rack7", "nKVSIGR100::tSimulatedCalibrationManager", kStatusBoardRefusedRequest},
               {"rack7", "", kStatusBoardRefusedRequest}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const tTestBoard board("PXI-8322");
    board->setHostName(c.hostName);
    tStatus2 status;
    tRemotingCalibrationManager manager;
    manager.initialize(board.proxy(), status);
    // Any name is accepted here. Whether it suits the board is found out only when the first
    // command reaches the host.
    manager.setRemoteClassName(c.className, status);
    ASSERT_OK(status);
    board.takeLog();
    EXPECT_EQ(manager.isSelfCalibrationSupported(status), c.code == 0);
    EXPECT_STATUS(status, c.code);
    // A local host is refused before anything is sent, whereas a wrong class is refused by the far
    // end, so requests are in the log.
    EXPECT_EQ(board.takeLog().empty(), c.code == -50150);
  }
}

}  // namespace
