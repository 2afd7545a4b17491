/*
 * Holds the 831x and 832x managers to one set of rules for sessions, passwords, user strings and
 * failures. A table of action sequences drives the main test: perform turns each action into a
 * call on the bench and returns its status code, and expectStored then checks dates, accuracy and
 * raw bytes. The parameter supplies the model, the class name and the EEPROM addresses, which is
 * where the families differ. Further tests cover managers whose initialize failed and sweep
 * injected failures through an open and a close. State carries over between the steps of a
 * sequence, but each sequence gets a fresh bench.
 */
#include <cmath>

#include "emulator/factoryContents.h"
#include "kvacqfu/calibration/iCalibrationDataCollector.h"
#include "kvacqfu/calibration/tTokenManager.h"
#include "tests/support/tCalibrationBench.h"
#include "tests/support/tScopedSetting.h"

// The rules that the manager of every family with a calibrator of its own must keep.
namespace {

using namespace nKVEMU100;
using namespace nKVTRM100;
using nKVSMVAI100::tTokenManager;

// The addresses are byte offsets into the EEPROM image. The three text fields hold UTF-16 units,
// and the external date takes eight bytes.
struct tManagerCase {
  const char* name;
  const char* model;
  const char* className;
  uint32_t passwordAddress;
  uint32_t vendorCodeAddress;
  uint32_t userStringAddress;
  uint32_t externalDateAddress;
};

constexpr tManagerCase kManagers[] = {
    {"831x", "PXI-8315", "nKVSIGR100::tCalibrationManager831x", 12, 22, 32, 256},
    {"832x", "PCI-8324XRA", "nKVSIGR100::tCalibrationManager832x", 130, 246, 38, 230},
};

// What the user does in a row of the table.
enum tAction {
  kOpen,
  kOpenWithWrongPassword,
  kOpenWithZeroHandle,
  kAdjust,
  kAdjustWithBadReference,
  kAdjustWithNaN,
  kAdjustWithNothingConnected,
  kSelfCalibrate,
  kKeep,
  kDiscard,
  kKeepWithZeroHandle,
  kKeepWithOtherHandle,
  kRenewManager,
};

// What must differ from the initial image at the end. The last two values both demand an accurate
// board, but only kExternalCalibration also demands a renewed external date.
enum tStored { kNothing, kOnlyExternalDate, kSelfCalibration, kExternalCalibration };

// A rule lists actions with the status code each must return, in order, followed by the state they
// must leave. For example, open, adjust, failed adjust and keep all return their expected codes,
// yet store nothing, because the last attempt at that adjustment failed. Repeating it successfully
// before the keep makes the session count again.
struct tRule {
  const char* name;
  std::vector<std::pair<tAction, int32_t>> steps;
  tStored stored;
};

// clang-format off
const tRule kRules[] = {
    {"an adjustment is stored", {{kOpen, 0}, {kAdjust, 0}, {kKeep, 0}}, kExternalCalibration},
    {"no adjustment renews the date", {{kOpen, 0}, {kKeep, 0}}, kOnlyExternalDate},
    {"a discarded session", {{kOpen, 0}, {kAdjust, 0}, {kDiscard, 0}}, kNothing},
    {"a session that is never closed", {{kOpen, 0}, {kAdjust, 0}, {kRenewManager, 0}, {kKeep, -200112}}, kNothing},
    {"a session forgets the one before",
     {{kOpen, 0}, {kAdjust, 0}, {kAdjustWithBadReference, -200153}, {kDiscard, 0}, {kOpen, 0}, {kKeep, 0}},
     kOnlyExternalDate},

    {"a wrong password gives no rights",
     {{kOpenWithWrongPassword, -200110}, {kAdjust, -223000}, {kKeepWithZeroHandle, -200112}, {kKeep, -200112}}, kNothing},
    {"a handle of 0 opens nothing", {{kOpenWithZeroHandle, -200112}, {kAdjust, -223000}}, kNothing},
    {"an adjustment outside a session does not count against the next", {{kAdjust, -223000}, {kOpen, 0}, {kKeep, 0}},
     kOnlyExternalDate},
    {"a closed session is gone", {{kOpen, 0}, {kDiscard, 0}, {kAdjust, -223000}, {kKeep, -200112}}, kNothing},
    {"refused opens and closes leave the session alone",
     {{kOpen, 0}, {kAdjust, 0}, {kOpen, -223046}, {kOpenWithWrongPassword, -200110}, {kKeepWithOtherHandle, -200112},
      {kKeepWithZeroHandle, -200112}, {kKeep, 0}}, kExternalCalibration},

    {"a bad reference", {{kOpen, 0}, {kAdjustWithBadReference, -200153}, {kKeep, 0}}, kNothing},
    {"NaN as reference", {{kOpen, 0}, {kAdjustWithNaN, -200153}, {kKeep, 0}}, kNothing},
    {"a failed repeat", {{kOpen, 0}, {kAdjust, 0}, {kAdjustWithNothingConnected, -200718}, {kKeep, 0}}, kNothing},
    {"a failure that is made good", {{kOpen, 0}, {kAdjustWithNothingConnected, -200718}, {kAdjust, 0}, {kKeep, 0}},
     kExternalCalibration},

    {"a self-calibration needs no session", {{kSelfCalibrate, 0}}, kSelfCalibration},
    {"a self-calibration spoils a session",
     {{kOpen, 0}, {kSelfCalibrate, 0}, {kAdjust, -223000}, {kOpen, -223046}, {kAdjust, -223000}, {kKeep, -223000},
      {kOpen, 0}, {kDiscard, 0}}, kSelfCalibration},
};
// clang-format on

int32_t perform(tCalibrationBench& bench, tAction action) {
  // Works on a copy of the handle, so bench.handle survives for later steps. A refused call must
  // leave the handle it was given unchanged, whereas a successful close sets it to 0.
  const auto withHandle = [&](uint32_t handle, auto operation) {
    const uint32_t given = handle;
    operation(handle);
    EXPECT_EQ(handle, given);
    return bench.status.getCode();
  };
  const auto keep = [&](uint32_t& handle) { bench->closeExternalCalibration(0, handle, bench.status.clear()); };
  switch (action) {
    case kOpen: return bench.open();
    // Differs from the right password only in case, so it also shows that the comparison is
    // case-sensitive.
    case kOpenWithWrongPassword: return bench.open(u"wq");
    case kOpenWithZeroHandle:
      return withHandle(0,
                        [&](uint32_t& handle) { bench->openExternalCalibration(u"WQ", handle, bench.status.clear()); });
    case kAdjust: return bench.adjustAI(9.1);
    case kAdjustWithBadReference: return bench.adjustAI(9.1000001);
    case kAdjustWithNaN: return bench.adjustAI(NAN);
    case kAdjustWithNothingConnected:
      // The inputs really carry 1 mV while the step claims 9 V. The reference value is thus
      // acceptable, and the failure has to come from the measurement.
      bench.board.analog().connectAllInputs({.dcVolts = 0.001});
      return bench.adjust(referenceStep(kAdjustmentKindAI, 9.0));
    case kSelfCalibrate: return bench.selfCalibrate();
    case kKeep: return bench.close();
    // Any session is closed without storing its adjustments, in contrast to the action of 0 that
    // keep passes.
    case kDiscard: return bench.close(7);
    case kKeepWithZeroHandle: return withHandle(0, keep);
    case kKeepWithOtherHandle: return withHandle(bench.handle + 1, keep);
    // Leaves the switch and returns 0, since renewing the manager yields no code. A later keep is
    // expected to fail with -200112, so a session doesn't pass from one manager to the next.
    case kRenewManager: bench.renewManager();
  }
  return 0;
}

class SessionRules : public testing::TestWithParam<tManagerCase> {
 protected:
  // Takes the initial image by value because it patches the fields that are allowed to change. The
  // dates are read first, as they need the manager, which is released before the stored bytes are
  // examined.
  static void expectStored(tCalibrationBench& bench, tStored stored, tBytes before) {
    // The clock of the emulated board starts at kDefaultStart, so a date from then on was written
    // during the test and an earlier one was there before.
    const auto isRenewed = [&](uint32_t kind) {
      return bench->getCalibrationDate(kind, bench.status.clear()).seconds >= tVirtualClock::kDefaultStart.seconds;
    };
    const bool calibrated = stored == kSelfCalibration || stored == kExternalCalibration;
    EXPECT_EQ(isRenewed(kCalibrationKindSelf), calibrated);
    EXPECT_EQ(isRenewed(2), stored == kOnlyExternalDate || stored == kExternalCalibration);

    bench.releaseManager();
    bench.board->powerCycle();
    EXPECT_TRUE(bench.eeprom().hasValidChecksum());
    // This works in both directions: a sequence that should store nothing must also leave the
    // board as inaccurate as it was.
    EXPECT_EQ(worstInputErrorPPM(*bench.board) <= 10, calibrated);
    // A calibration rewrites many bytes, so for those rules the accuracy stands in for a
    // comparison of the image.
    if (calibrated) return;
    const tBytes after = bench.storedBytes();
    if (stored == kOnlyExternalDate) {
      // Only the two checksum bytes and the eight bytes of the date are taken over from the new
      // image. A change anywhere else still shows up as a difference.
      std::copy_n(after.begin(), 2, before.begin());
      std::copy_n(after.begin() + GetParam().externalDateAddress, 8, before.begin() + GetParam().externalDateAddress);
    }
    EXPECT_EQ(after, before);
  }

  // Ten bytes hold four UTF-16 units and two bytes for the terminator, so a comparison also covers
  // the end of the text.
  static tBytes fieldAt(const tCalibrationBench& bench, uint32_t address) {
    const auto field = bench.eeprom().storedBytes().begin() + address;
    return {field, field + 10};
  }

  // As members of the fixture, the checks exist before the test body and outlast every bench
  // created in it.
  tLeakCheck leakCheck_;
  tRuntimeCheck runtimeCheck_;
};

TEST_P(SessionRules, EachSequenceGivesItsCodesAndStoresOnlyWhatItShould) {
  for (const tRule& rule : kRules) {
    SCOPED_TRACE(rule.name);
    tCalibrationBench bench(GetParam().model);
    bench.board->stopLogging();
    giveTypicalErrors(*bench.board);
    const tBytes before = bench.storedBytes();
    for (size_t step = 0; step < rule.steps.size(); ++step) {
      const auto [action, code] = rule.steps[step];
      // A wrong code doesn't end the sequence, so one run shows how the later steps fared. The
      // description is built only when the comparison fails.
      EXPECT_EQ(perform(bench, action), code) << "step " << step << ": " << describe(bench.status);
      EXPECT_TRUE(bench.isDriverIdle());
    }
    expectStored(bench, rule.stored, before);
  }
}

TEST_P(SessionRules, TheHandleIsTheManagersTokenUntilTheClose) {
  tCalibrationBench bench(GetParam().model);
  ASSERT_EQ(bench.open(), 0);
  const uint32_t token = bench.handle;
  // The token leads back to the manager itself, so the pointer found must equal the bench's
  // manager once cast to the same interface.
  EXPECT_EQ(castTo<nKVTRM110::iCalibrationManager>(tTokenManager::findPointer(token)), bench.operator->());
  EXPECT_EQ(bench.close(), 0);
  EXPECT_EQ(bench.handle, 0U);
  // The copy made before the close is needed here, because the close has reset bench.handle.
  EXPECT_EQ(tTokenManager::findPointer(token), nullptr);
}

TEST_P(SessionRules, TheVendorCodeIsAPasswordOnlyWhileItEqualsTheSetting) {
  // A vendor code is admitted only if the code given and the code stored both equal the setting.
  // With a setting of ABCD, giving ABCD fails while the board stores another code, and giving the
  // stored code fails as well. The last row shows that the ordinary password works independently
  // of the setting.
  const struct {
    tScopedSetting::tValue setting;
    const char16_t* storedCode;
    const char16_t* given;
    bool admitted;
  } cases[] = {
      {{}, u"KRVA", u"KRVA", true},
      {{}, u"KRVA", u"krva", false},
      {{}, u"KRVA", u"KRVAX", false},
      {{}, u"KRVA", u"", false},
      {{}, u"ABCD", u"ABCD", false},
      {{}, u"ABCD", u"KRVA", false},
      {"ABCD", u"ABCD", u"ABCD", true},
      {"ABCD", u"KRVA", u"KRVA", false},
      {"ABCD", u"KRVA", u"ABCD", false},
      {"", u"KRVA", u"KRVA", false},
      {"", u"", u"", false},
      {"", u"KRVA", u"WQ", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    // Set before the bench exists, so that the manager is created with the setting already in
    // place.
    const tScopedSetting setting("VendorPassword", c.setting);
    tCalibrationBench bench(GetParam().model);
    bench.eeprom().storeText(GetParam().vendorCodeAddress, c.storedCode);
    EXPECT_EQ(bench.open(c.given), c.admitted ? 0 : -200110);
    EXPECT_EQ(reportOf(bench.status), "");
    // Changing the password must apply the same test as opening a session. It also works while the
    // session just opened is still active.
    bench->changePassword(c.given, {u'N'}, bench.status.clear());
    EXPECT_STATUS(bench.status, c.admitted ? 0 : -200110);
    // One unit is enough to tell the results apart: the new password begins with N, and a refused
    // change leaves the old first letter.
    EXPECT_EQ(bench.eeprom().stored<char16_t>(GetParam().passwordAddress), c.admitted ? u'N' : u'W');
  }
}

TEST_P(SessionRules, ANewPasswordReplacesTheOld) {
  tCalibrationBench bench(GetParam().model);
  bench.board.takeLog();
  // Five units are one too many. The length is refused before the board is contacted, as the empty
  // log shows.
  bench->changePassword(u"WQ", {u'1', u'2', u'3', u'4', u'5'}, bench.status);
  EXPECT_STATUS(bench.status, -200109);
  EXPECT_TRUE(bench.board.takeLog().empty());

  // The embedded null ends the password, so the 4 behind it must not be stored. The euro sign,
  // 0x20AC, checks that units are written low byte first, as AC 20.
  bench->changePassword(u"WQ", {u'\u20AC', u'2', u'\0', u'4'}, bench.status.clear());
  EXPECT_OK(bench.status);
  EXPECT_EQ(fieldAt(bench, GetParam().passwordAddress), (tBytes{0xAC, 0x20, '2', 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(bench.eeprom().hasValidChecksum());
  EXPECT_EQ(bench.open(u"WQ"), -200110);
  EXPECT_EQ(bench.open(u"\u20AC2"), 0);
}

TEST_P(SessionRules, TheUserStringNeedsNoPasswordAndIsCutToFourUnits) {
  tCalibrationBench bench(GetParam().model);
  EXPECT_EQ(bench->getUserStringMaxLength(bench.status), 4U);
  EXPECT_EQ(bench->getCalibrationInterval(bench.status), 12U);
  EXPECT_TRUE(bench->isSelfCalibrationSupported(bench.status));

  bench->setUserString({u'r', u'a', u'c', u'k', u'1'}, bench.status);
  // Unlike an overlong password, an overlong user string gives a positive code, a warning, and its
  // first four units are still stored.
  EXPECT_STATUS(bench.status, 200013);
  EXPECT_EQ(fieldAt(bench, GetParam().userStringAddress), (tBytes{'r', 0, 'a', 0, 'c', 0, 'k', 0, 0, 0}));
  EXPECT_TRUE(bench.eeprom().hasValidChecksum());
  EXPECT_TRUE(bench->getUserString(bench.status.clear()) == u"rack");

  // An empty string clears the field. The status isn't cleared between the calls, so the final
  // check covers both.
  bench->setUserString({}, bench.status);
  EXPECT_TRUE(bench->getUserString(bench.status).empty());
  EXPECT_OK(bench.status);
}

TEST_P(SessionRules, ABoardOnAnotherHostIsNotSelfCalibrated) {
  const tTestBoard board(GetParam().model);
  board->setHostName("rack7");
  tStatus2 status;
  const auto manager = newInstanceAs<nKVTRM110::iCalibrationManager>(GetParam().className, status);
  manager->initialize(board.proxy(), status);
  ASSERT_OK(status);
  // Discards the traffic of the initialize, so the empty log below shows that the refusal cost no
  // request.
  board.takeLog();
  manager->selfCalibrate(status);
  EXPECT_STATUS(status, -50150);
  EXPECT_TRUE(board.takeLog().empty());
}

// Expects -223001 from each operation, together with the manager's neutral return value. The last
// two parameters exist because managers differ in these values: one answers 0, another -1.0 and
// 0xFFFFFFFF.
void expectRefusalsAfterAFailedInitialize(const char* model, const char* className, double neutralTemperature = 0.0,
                                          uint32_t neutralNumber = 0) {
  const tTestBoard board(model);
  tStatus2 status;
  auto manager = newInstanceAs<nKVTRM110::iCalibrationManager>(className, status);
  // Fails the first request, so initialize gives up while the manager object itself lives on.
  board->failRequest(1);
  manager->initialize(board.proxy(), status);
  ASSERT_STATUS(status, kStatusBoardFailure);
  board.takeLog();

  uint32_t handle = 1;
  std::vector<std::function<void()>> operations = {
      [&] { manager->openExternalCalibration(u"WQ", handle, status); },
      [&] { manager->closeExternalCalibration(0, handle, status); },
      [&] { EXPECT_EQ(manager->getCalibrationDate(0, status), tHBTimeAbsolute()); },
      [&] { EXPECT_EQ(manager->getCalibrationTemperature(0, status), neutralTemperature); },
      [&] { manager->changePassword(u"WQ", {}, status); },
      [&] { EXPECT_TRUE(manager->getUserString(status).empty()); },
      [&] { manager->setUserString({}, status); },
      [&] { EXPECT_EQ(manager->getUserStringMaxLength(status), neutralNumber); },
      [&] { EXPECT_FALSE(manager->isSelfCalibrationSupported(status)); },
      [&] { manager->selfCalibrate(status); },
      [&] { EXPECT_EQ(manager->getCalibrationInterval(status), neutralNumber); },
      [&] { manager->restoreExternalCalibration(status); },
  };
  // Only managers that also collect calibration data get the adjustment steps. For the others the
  // cast yields null and the list stays as it is.
  if (auto* collector = castTo<nKVTRM110::iCalibrationDataCollector>(manager.get())) {
    for (const tCalibrationContext& step :
         {referenceStep(kAdjustmentKindAI, 5.0), referenceStep(kAdjustmentKindTimebase, 1000.0),
          outputStep(u"0", 0.0, {-1.0, -1.0, 1.0, 1.0})}) {
      // The step is captured by value because the operations run after the loop, when the
      // temporary list it refers to is gone.
      operations.emplace_back([&status, collector, step] { collector->collectCalibrationData(step, status); });
    }
  }
  for (const auto& operation : operations) {
    status.clear();
    operation();
    EXPECT_STATUS(status, -223001) << " in operation " << &operation - operations.data();
  }
  // The manager is destroyed before the log is read, so requests from its destructor count too.
  manager.reset();
  EXPECT_TRUE(board.takeLog().empty());
}

TEST_P(SessionRules, AManagerWhoseInitializeFailedRefusesEverythingAndLeavesTheBoardAlone) {
  expectRefusalsAfterAFailedInitialize(GetParam().model, GetParam().className);
}

TEST(ManagersWithoutACalibrator, RefuseEverythingAfterAFailedInitializeToo) {
  expectRefusalsAfterAFailedInitialize("PXI-8311", "nKVSIGR100::tSimulatedCalibrationManager");
  expectRefusalsAfterAFailedInitialize("PXI-8311", "nKVSIGR100::tRemotingCalibrationManager", -1.0, 0xFFFFFFFF);
}

// An open that reports an error must have left no session behind, and a close must end its session.
void openAndClose(const tTestBoard& board, tStatus2& status) {
  const nHost::tBoardCalibration calibration(*board, status);
  if (status.isFatal()) return;
  const tWString password(u"WQ");
  // UINT32_MAX marks a handle that nobody has written. It must still be there exactly when the
  // open failed.
  uint32_t handle = UINT32_MAX;
  calibration->openExternalCalibration(password, handle, status);
  EXPECT_EQ(handle == UINT32_MAX, status.isFatal());
  // A half-open session would make this second attempt fail, since a manager refuses to open
  // twice. The retry relies on the sweep injecting just one failure per pass.
  if (status.isFatal()) calibration->openExternalCalibration(u"WQ", handle, status.clear());
  ASSERT_OK(status);
  calibration->closeExternalCalibration(kCloseActionKeep, handle, status);
  // Holds even if the close reported an error, so a caller is never left with a handle to a
  // session that has ended.
  EXPECT_EQ(handle, 0U);
}

TEST_P(SessionRules, NoFailureLeavesASessionHalfOpen) {
  const tMeasurementBoard board(GetParam().model);
  board->stopLogging();
  // The same round trip is swept twice, once failing board requests and once failing allocations,
  // as the two interrupt it at different points.
  sweepRequestFailures(board, [&](tStatus2& status) { openAndClose(board, status); });
  sweepAllocationFailures([&](tStatus2& status) { openAndClose(board, status); });
}

INSTANTIATE_TEST_SUITE_P(Family, SessionRules, testing::ValuesIn(kManagers),
                         [](const auto& test) { return test.param.name; });

}  // namespace
