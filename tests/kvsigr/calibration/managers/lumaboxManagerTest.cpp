/*
 * Tests a calibration manager that wraps the framework's own. It forwards the operations, keeps
 * the framework's session handle to itself, and on a USB-8301 also puts nominal words into the
 * output's working copy while a session is open. A spy registered under the framework class's name
 * takes the place of the framework manager, notes its calls and ends them with a chosen status.
 * The tests compare those notes, the requests that reach the board, and the EEPROM's working copy
 * with its stored bytes.
 */
#include "emulator/tEEPROM.h"
#include "kvacqfu/calibration/iCalibrationManager.h"
#include "tests/support/tTestBoard.h"

namespace {

using nKVEMU100::tEEPROM;
using nKVTRM100::tCodeUnits;
using nKVTRM110::iCalibrationManager;
using tCalls = std::vector<std::string>;

constexpr const char* kManagerClass = "nKVSIGR100::tSIGLumaboxCalibrationManager";
// Differs from the handle that the callers below pass in, so the notes show whose handle reached
// the framework.
constexpr uint32_t kFrameworkHandle = 77;
constexpr uint32_t kOutputGainAddress = 104;
constexpr uint32_t kOutputOffsetAddress = 108;

// Shared by the tests and the spy, because the manager under test creates the spy by class name
// and no test holds the instance. The fixture resets both before each test.
tCalls calls;
int32_t frameworkResult = 0;

std::string narrow(const tCodeUnits& units) { return narrowASCII({units.data(), units.size()}); }

// Notes every call, even one under an error, and ends it with frameworkResult.
class tFrameworkSpy final : public iCalibrationManager {
  // The spy bears the framework class's name, under which the manager looks for it.
  KV_CLASS(nKVTRMP100::tCalibrationManager, iCalibrationManager);

  void initialize(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) override {
    note("initialize on " + std::string(proxy.getHostName()), status);
  }
  tObject* getInterface(const tClass& requested, tStatus2& status) override {
    return answer<tObject*>(this, "interface " + std::string(requested.getName()), status);
  }
  void openExternalCalibration(const tWString& password, uint32_t& handle, tStatus2& status) override {
    // Notes the handle as it came in, which should be 0, before giving out its own on success.
    note("open " + narrowASCII(password) + " " + std::to_string(handle), status);
    if (status.isNotFatal()) handle = kFrameworkHandle;
  }
  void closeExternalCalibration(int32_t action, uint32_t& handle, tStatus2& status) override {
    // The exchange notes the handle that was passed and sets it to 0, as closing a session does.
    note("close " + std::to_string(action) + " " + std::to_string(std::exchange(handle, 0)), status);
  }
  tHBTimeAbsolute getCalibrationDate(uint32_t kind, tStatus2& status) override {
    return answer(tHBTimeAbsolute{.seconds = 1000}, "date " + std::to_string(kind), status);
  }
  double getCalibrationTemperature(uint32_t kind, tStatus2& status) override {
    return answer(23.5, "temperature " + std::to_string(kind), status);
  }
  void changePassword(const tWString& oldPassword, const tCodeUnits& newPassword, tStatus2& status) override {
    note("password " + narrowASCII(oldPassword) + " " + narrow(newPassword), status);
  }
  tWString getUserString(tStatus2& status) override { return answer<tWString>(u"lab", "get string", status); }
  void setUserString(const tCodeUnits& text, tStatus2& status) override { note("set string " + narrow(text), status); }
  uint32_t getUserStringMaxLength(tStatus2& status) override { return answer(4, "length", status); }
  bool isSelfCalibrationSupported(tStatus2& status) override { return answer(true, "supported", status); }
  void selfCalibrate(tStatus2& status) override { note("self", status); }
  uint32_t getCalibrationInterval(tStatus2& status) override { return answer(12, "interval", status); }
  void restoreExternalCalibration(tStatus2& status) override { note("restore", status); }

 private:
  // The call is noted before the status is looked at. An operation forwarded under an error would
  // therefore appear in the list.
  static void note(const std::string& call, tStatus2& status) {
    calls.push_back(call);
    raise(status, frameworkResult);
  }
  template <class T>
  static T answer(T result, const std::string& call, tStatus2& status) {
    note(call, status);
    return result;
  }
};

constexpr nKVOBM100::tClassImplementation kSpy[] = {nKVOBM100::concreteClass<tFrameworkSpy>()};

// Runs every operation on a copy of `entry`. Each must end with `code`, and give the spy's answer or the neutral one.
void runEveryOperation(iCalibrationManager& manager, const tStatus2& entry, int32_t code) {
  // Warnings are positive and errors negative, so an operation that ends with a warning must still
  // hand over the spy's answer.
  const bool served = code >= 0;
  uint32_t handle = 5;
  const std::function<void(tStatus2&)> operations[] = {
      [&](tStatus2& s) { manager.openExternalCalibration(u"pw", handle, s); },
      [&](tStatus2& s) { manager.closeExternalCalibration(1, handle, s); },
      [&](tStatus2& s) { EXPECT_EQ(manager.getCalibrationDate(1, s).seconds, served ? 1000 : 0); },
      [&](tStatus2& s) { EXPECT_EQ(manager.getCalibrationTemperature(2, s), served ? 23.5 : 0.0); },
      [&](tStatus2& s) {
        manager.changePassword(u"pw", {u'x', u'y'}, s);
      },
      [&](tStatus2& s) { EXPECT_EQ(narrowASCII(manager.getUserString(s)), served ? "lab" : ""); },
      [&](tStatus2& s) { manager.setUserString({u'z'}, s); },
      [&](tStatus2& s) { EXPECT_EQ(manager.getUserStringMaxLength(s), served ? 4U : 0U); },
      [&](tStatus2& s) { EXPECT_EQ(manager.isSelfCalibrationSupported(s), served); },
      [&](tStatus2& s) { manager.selfCalibrate(s); },
      [&](tStatus2& s) { EXPECT_EQ(manager.getCalibrationInterval(s), served ? 12U : 0U); },
      [&](tStatus2& s) { manager.restoreExternalCalibration(s); },
      [&](tStatus2& s) { EXPECT_EQ(manager.getInterface(tClass::of<tObject>(), s) != nullptr, served); },
  };
  for (const auto& operation : operations) {
    SCOPED_TRACE(&operation - operations);
    // A fresh copy for each operation, or the error of one would stop those after it.
    tStatus2 status = entry;
    operation(status);
    EXPECT_STATUS(status, code);
    // Neither opening nor closing may write to the caller's handle; the framework's 77 stays
    // inside the manager.
    EXPECT_EQ(handle, 5U);
  }
}

class LumaboxManager : public testing::Test {
 protected:
  LumaboxManager() {
    calls.clear();
    frameworkResult = 0;
  }

  // Returns null if the instance could not be created. A manager whose initialization failed is
  // still returned, so that a test can check how it refuses.
  static tInstance<iCalibrationManager> makeManager(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) {
    auto manager = newInstanceAs<iCalibrationManager>(kManagerClass, status);
    if (manager) manager->initialize(proxy, status);
    return manager;
  }

  // Keeps the spy registered for the lifetime of the fixture, which spans the whole test.
  const nKVOBM100::tClassRegistrations spy{kSpy};
  tStatus2 status;
  uint32_t handle = 0;
};

TEST_F(LumaboxManager, ForwardsEveryOperationWithItsOwnSessionHandle) {
  const tTestBoard board("USB-8302");
  board->setHostName("bench");
  const auto manager = makeManager(board.proxy(), status);
  ASSERT_OK(status);
  // Initialization may talk to the board. From here on this USB-8302 must receive nothing, unlike
  // the USB-8301 in the tests below, whose output words are written.
  board->clearLog();

  frameworkResult = kStatusWarningStringTruncated;
  runEveryOperation(*manager, {}, kStatusWarningStringTruncated);
  raise(status, kStatusGenericFailure);
  runEveryOperation(*manager, status, kStatusGenericFailure);
  // Every operation ran twice but is listed once, so the round under an error never reached the
  // framework. The close carries 77 although the caller passed 5.
  EXPECT_EQ(calls, (tCalls{"initialize on bench", "open pw 0", "close 1 77", "date 1", "temperature 2",
                           "password pw xy", "get string", "set string z", "length", "supported", "self", "interval",
                           "restore", "interface nKVOBM100::tObject"}));
  EXPECT_TRUE(board.takeLog().empty());
}

TEST_F(LumaboxManager, GivesTheOutputItsNominalWordsOnceASessionIsOpen) {
  const tTestBoard board("USB-8301");
  auto& eeprom = board->part<tEEPROM>();
  // Neither word is nominal, so both a reset and its absence can be seen.
  eeprom.store<uint32_t>(kOutputGainAddress, 8400000);
  eeprom.store<int32_t>(kOutputOffsetAddress, -321);
  const auto stored = eeprom.storedBytes();
  const auto manager = makeManager(board.proxy(), status);

  frameworkResult = kStatusIncorrectPassword;
  manager->openExternalCalibration(u"no", handle, status);
  EXPECT_STATUS(status, -200110);
  // The framework is asked first. A refused password must leave the output's words alone.
  EXPECT_EQ(eeprom.workingCopy(), stored);

  frameworkResult = 0;
  manager->openExternalCalibration(u"pw", handle, status.clear());
  EXPECT_OK(status);
  // Nominal means a gain word of 8388608 and an offset of 0. They go only to the working copy, so
  // the stored bytes keep the old words.
  EXPECT_EQ(eeprom.working<uint32_t>(kOutputGainAddress), 8388608U);
  EXPECT_EQ(eeprom.working<int32_t>(kOutputOffsetAddress), 0);
  EXPECT_EQ(eeprom.storedBytes(), stored);
}

// The spy commits nothing, like a framework whose session is discarded or fails.
TEST_F(LumaboxManager, GivesTheOutputItsStoredWordsBackHoweverTheSessionEnds) {
  constexpr int32_t kFailure = kStatusGenericFailure;
  // A case without an action never closes its session, which leaves the work to the manager's
  // destruction. The status of the framework's close and a failure of the board are set
  // separately, because the words must come back even when the framework refuses.
  const struct {
    const char* what;
    std::optional<int32_t> action;
    int32_t frameworkCode = 0;
    bool boardFails = false;
  } cases[] = {{"discarded", 1},
               {"kept", 0},
               {"refused by the framework", 0, kFailure},
               {"never closed", std::nullopt},
               {"the board fails at the close", 1, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const tTestBoard board("USB-8301");
    auto& eeprom = board->part<tEEPROM>();
    eeprom.store<uint32_t>(kOutputGainAddress, 8400000);
    const auto stored = eeprom.storedBytes();
    frameworkResult = 0;
    auto manager = makeManager(board.proxy(), status.clear());
    manager->openExternalCalibration(u"pw", handle, status);
    // Makes sure that the open has changed the words; otherwise the comparisons below would pass
    // without proving anything.
    ASSERT_NE(eeprom.workingCopy(), stored);

    if (c.action) {
      frameworkResult = c.frameworkCode;
      // Armed after the open, so that it hits the request that the close needs to bring the stored
      // words back.
      if (c.boardFails) board->failRequestWithCode(270, kFailure);
      manager->closeExternalCalibration(*c.action, handle, status);
      EXPECT_STATUS(status, c.boardFails ? kFailure : c.frameworkCode);
      // With the board failing, the nominal words are still in force at this point.
      EXPECT_EQ(eeprom.workingCopy() == stored, !c.boardFails);
    }
    // Destroying the manager puts back what the close could not, and also covers the session that
    // was never closed.
    manager.reset();
    EXPECT_EQ(eeprom.workingCopy(), stored);
    EXPECT_EQ(eeprom.storedBytes(), stored);
  }
}

TEST_F(LumaboxManager, LeavesTheSessionOpenWhenTheOutputCannotBeReset) {
  const tTestBoard board("USB-8301");
  const auto manager = makeManager(board.proxy(), status);
  // Fails the writing of the nominal words, which comes after the framework has already opened its
  // session.
  board->failRequestWithCode(259, kStatusGenericFailure);
  manager->openExternalCalibration(u"pw", handle, status);
  EXPECT_STATUS(status, kStatusGenericFailure);
  // The status must be cleared, as nothing is forwarded under an error. The session is still open,
  // so this close reaches the framework with its handle, 77.
  manager->closeExternalCalibration(1, handle, status.clear());
  EXPECT_EQ(calls, (tCalls{"initialize on ", "open pw 0", "close 1 77"}));
}

TEST_F(LumaboxManager, RefusesEverythingUntilItIsInitialized) {
  const tTestBoard board("USB-8301");
  const auto proxy = board.proxy();
  // An instance that was created but never initialized.
  runEveryOperation(*newInstanceAs<iCalibrationManager>(kManagerClass, status), {}, -223001);

  sweepRequestFailures(board, [&](tStatus2& result) {
    const auto manager = makeManager(proxy, result);
    // Whichever request fails, a half-initialized manager must refuse in the same way as one that
    // was never initialized.
    if (result.isFatal()) runEveryOperation(*manager, {}, -223001);
  });
  sweepAllocationFailures([&](tStatus2& result) {
    const auto manager = makeManager(proxy, result);
    // When the instance itself cannot be allocated there is no manager to ask.
    if (manager && result.isFatal()) runEveryOperation(*manager, {}, -223001);
  });
  // Here the board works, and it is the framework's own initialize that fails.
  frameworkResult = kStatusGenericFailure;
  const auto manager = makeManager(proxy, status);
  EXPECT_STATUS(status, kStatusGenericFailure);
  runEveryOperation(*manager, {}, -223001);
}

}  // namespace
