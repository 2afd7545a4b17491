/*
 * Runs the timing arbitrator against an emulated board and checks what it sends and what it
 * refuses. A tTask holds a runtime with the arbitrator, a DDS, a divider and, off USB, a sync
 * pulse; arming asks the DDS first, then the sync pulse, then the divider. The DDS keeps its word
 * while a task uses it, so many tests arm one task with holdDDS and watch a second fit its divider
 * to that word, or fail with a list of the rates on offer. The first task must stay alive and
 * armed for as long as the word is to hold.
 */
#include <cmath>
#include <sstream>

#include "emulator/clockChain.h"
#include "kvdcfgu/installedDevices.h"
#include "kvsigr/arbitration/sharedTimebase.h"
#include "kvsigr/settings/tAIDivider831xSettings.h"
#include "kvsigr/settings/tAODivider831xSettings.h"
#include "kvsigr/settings/tAOInterpolationFilter8311Settings.h"
#include "kvsigr/settings/tDDS831xSettings.h"
#include "kvsigr/settings/tDDS8322Settings.h"
#include "kvsigr/settings/tSyncPulseSettings.h"
#include "tests/support/tTestBoard.h"

namespace nKVSIGR100 {
namespace {

using namespace nKVRTL100;
using nKVEMU100::tBytes;
using nKVEMU100::tDDS;
using nKVEMU100::tSampleClocks;
using tPlan = tAIAOTimingArbitrator831xSettings;
using tCodes = std::vector<uint32_t>;

// The plans refer to their peers by these ids, so add has to register each peer under the same
// one.
enum : uint32_t { kArbitratorID = 1, kDDSID, kDividerID, kSyncPulseID };
enum : uint32_t { kArm = 1, kStart, kStop, kDisarm };

// DDS words, by the rate that they make with divider 2 and ratio 256.
constexpr uint32_t kWord51200 = 1125899907;
// The clock that a word makes is word / 2^32 * 100 MHz: 1125899907 gives 26.2144 MHz, and that
// over 2 * 256 is 51200.
constexpr uint32_t kWord44100 = 969769256;
constexpr uint32_t kWord16000 = 351843721;
// On USB the clock is word / 2^28 * 288 MHz, so the same 26.2144 MHz takes a much smaller word.
constexpr uint32_t kUSBWord51200 = 24433592;
constexpr uint32_t kUSBWord88200 = 42090680;
constexpr uint32_t kUSBWord96000 = 45812985;
constexpr uint32_t kUSBWord102400 = 48867184;
constexpr uint32_t kOtherWord = 1000000007;

// The default word differs from the rate words above, so a plan that keeps it has to adapt when
// the board is held at one of those.
tPlan inputPlan(double rate, uint32_t word = kOtherWord, uint32_t ratio = 256, uint32_t decimation = 1) {
  tPlan plan;
  plan.direction = 1;
  plan.sampleRate = rate;
  plan.tuningWord = word;
  plan.oversamplingRatio = ratio;
  plan.decimationFactor = decimation;
  plan.clockDivider = 2;
  plan.ddsPrimitiveID = kDDSID;
  plan.dividerPrimitiveID = kDividerID;
  plan.syncPulsePrimitiveID = kSyncPulseID;
  return plan;
}

tPlan outputPlan(double rate, uint32_t ratio, uint32_t interpolation, bool discreteRatesOnly) {
  tPlan plan = inputPlan(rate, kOtherWord, ratio);
  plan.direction = 2;
  plan.clockDivider = 1;
  plan.interpolationFactor = interpolation;
  plan.discreteRatesOnly = discreteRatesOnly;
  return plan;
}

template <class Field, class Value>
tPlan with(tPlan plan, Field tPlan::*field, Value value) {
  plan.*field = value;
  return plan;
}

// A runtime of its own on a board.
class tTask {
 public:
  tTask(const tTestBoard& board, tStatus2& status)
      : device_(board.guid()),
        runtime_(nKVRTL110::tRuntimeFactory::createRuntime("", status)),
        changes_(tRuntimeSpecificationChangeListFactory::createChangeList(status)) {}

  // With an arbitrator and its peers, committed.
  tTask(const tTestBoard& board, const tPlan& plan, tStatus2& status) : tTask(board, status) {
    const bool usb = board->model().name.starts_with("USB");
    add(plan, kArbitratorID, "tAIAOTimingArbitrator831x", status);
    add(tDDS831xSettings(), kDDSID, usb ? "tSIGConfluxDDS" : "tDDS831x", status);
    // This slot depends on direction and bus. A USB output has an interpolation filter here, still
    // under kDividerID, because the plan knows its peer only by id.
    if (plan.direction == 1) {
      add(tAIDivider831xSettings(), kDividerID, usb ? "tSIGConfluxAIDivider" : "tAIDivider831x", status);
    } else if (usb) {
      add(tAOInterpolationFilter8311Settings(), kDividerID, "tSIGConfluxAOInterpolationFilter", status);
    } else {
      add(tAODivider831xSettings(), kDividerID, "tAODivider831x", status);
    }
    // USB boards get no sync pulse, so the id in their plan leads to no peer and must not be
    // needed.
    if (!usb) add(tSyncPulseSettings(), kSyncPulseID, "tSyncPulse", status);
    commit(status);
  }

  // Works on its own copy of the record, which gets its id and device before it joins the change
  // list. The primitive's name serves twice: in the identifier and, with PrimitiveSupervisor
  // appended, as the class to create.
  template <class Record>
  void add(Record record, uint32_t id, const std::string& primitive, tStatus2& status) {
    record.setRuntimePrimitiveID(id, status);
    record.identifier = tGeneralIdentifier(device_, "nKVSIGR100::" + primitive, 0, status);
    if (status.isFatal()) return;
    changes_->addPrimitive(record, "nKVSIGR100::" + primitive + "PrimitiveSupervisor", tEnvironmentID(), status);
  }

  void commit(tStatus2& status) {
    if (status.isFatal()) return;
    runtime_->applyChangeList(*changes_, status);
    runtime_->reserve(status);
    runtime_->commit(status);
  }

  void send(uint32_t code, tStatus2& status, uint32_t id = kArbitratorID) const {
    // A fatal status stops the request, so a test sees the first error. It also means that a
    // disarm after an error needs status.clear() first, or nothing is sent.
    if (status.isNotFatal()) runtime_->control({id, code}, nullptr, nullptr, status);
  }

  iPrimitiveSupervisor& arbitrator() const {
    tStatus2 status;
    return *runtime_->getPrimitiveSupervisor(kArbitratorID, status);
  }

 private:
  tGUID device_;
  tOwned<nKVRTL110::iRuntime> runtime_;
  tOwned<iRuntimeSpecificationChangeList> changes_;
};

// An armed task that holds the DDS at a word.
tTask holdDDS(const tTestBoard& board, uint32_t word) {
  tStatus2 status;
  tTask task(board, inputPlan(51200, word), status);
  task.send(kArm, status);
  EXPECT_OK(status);
  // Cleared so that the log later shows the second task's requests without those of this one.
  board->clearLog();
  return task;
}

tTask armedTask(const tTestBoard& board, const tPlan& plan, tStatus2& status) {
  tTask task(board, plan, status);
  task.send(kArm, status);
  return task;
}

tCodes takePeersTold(const tTestBoard& board) {
  tCodes ids;
  for (const auto& request : board.takeLog()) ids.push_back(request.primitiveID);
  return ids;
}

TEST(TimingArbitrator, SendsItsThreeBlocksByteForByte) {
  const tTestBoard board("PXI-8311");
  board->part<tSampleClocks>().syncPulseAnswer = {0, 5, 9};
  tPlan plan = inputPlan(51200, kWord51200, 256, 8);
  plan.referenceClockKind = 2;
  plan.ticksPer1250ns = 32;
  plan.ticksPerMicrosecond = 28;

  tStatus2 status;
  const tTask task = armedTask(board, plan, status);
  ASSERT_OK(status);
  const auto log = board->log();
  ASSERT_EQ(board.takeCodes(), (tCodes{259, 263, 260}));
  // The word 1125899907 is 0x431BDE83, sent low byte first. The external timebase flag, the
  // reference clock kind 2 and the tick counts 32 and 28 follow it.
  EXPECT_EQ(log[0].input, (tBytes{0x83, 0xDE, 0x1B, 0x43, 0, 2, 0, 0, 0, 32, 0, 0, 0, 28, 0, 0, 0}));
  EXPECT_EQ(log[0].output, (tBytes{1, 0x83, 0xDE, 0x1B, 0x43}));
  // 51200e12 is 0xB5E620F4800000.
  EXPECT_EQ(log[1].input, (tBytes{1, 2, 0, 0, 0, 0, 0, 0x80, 0xF4, 0x20, 0xE6, 0xB5, 0, 8, 0, 0, 0, 1, 0, 0}));
  // The last byte is 9, taken from the sync pulse's answer, which is why the divider has to be
  // asked last.
  EXPECT_EQ(log[2].input, (tBytes{2, 0, 0, 0, 1, 1, 9}));
  EXPECT_FALSE(log[2].output);
}

TEST(TimingArbitrator, TellsItsPeersWhoseClockItFollows) {
  // A synchronized plan needs a clock in common with its source: a reference clock kind, as in the
  // first case, or an external timebase, as in the third, where the kind is 0. With neither, a
  // later test expects -201440.
  const struct {
    uint8_t synchronized, externalTimebase;
    int32_t referenceClockKind;
  } cases[] = {{1, 0, 1}, {0, 1, 0}, {1, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const tTestBoard board("PXI-8311");
    tPlan plan = outputPlan(25600, 128, 8, false);
    plan.syncPulseSourceUserSet = c.synchronized;
    plan.externalTimebase = c.externalTimebase;
    plan.referenceClockKind = c.referenceClockKind;
    tStatus2 status;
    const tTask task = armedTask(board, plan, status);
    ASSERT_OK(status);
    const tBytes toSyncPulse = board->log().at(1).input.value();
    EXPECT_EQ(board->log().at(0).input.value()[4], c.externalTimebase);
    EXPECT_EQ(tBytes(toSyncPulse.begin() + 17, toSyncPulse.end()), (tBytes{0, c.synchronized, c.externalTimebase}));
  }
}

TEST(TimingArbitrator, GivesTheSyncPulseTheRateThatTheRunningWordMakes) {
  const tTestBoard board("PXI-8311");
  const tTask first = holdDDS(board, kWord51200);
  tStatus2 status;
  const tTask second = armedTask(board, outputPlan(25600, 128, 2, false), status);
  ASSERT_OK(status);
  // The word is rounded up from 1125899906.84, so the clock is 26214400.00366 Hz and, over 128 * 2
  // * 4, the rate is 25600.0000036. The sync pulse must get this true rate, not the 25600 of the
  // plan.
  EXPECT_NEAR(board->part<tSampleClocks>().output.sampleRate, 25600.000003578316, 1e-9);
  const tBytes request = board->log().at(1).input.value();
  EXPECT_EQ(request[0], 0);
  EXPECT_EQ(tBytes(request.begin() + 13, request.end()), (tBytes{2, 0, 0, 0, 0, 0, 0}));
}

TEST(TimingArbitrator, AdaptsItsDividerToTheRunningWord) {
  const tPlan usbOutput = outputPlan(12000, 512, 16, true);
  // The first four bytes are the divider, which for an input is running clock / (ratio * rate *
  // decimation): 26.2144 MHz / (256 * 400 * 32) is 8. Off USB an output divides by its
  // interpolation factor in the same way; on USB it does not, so 49.152 MHz / (512 * 12000) gives
  // 8. With an external timebase the plan's own 2 stays, although 48000 does not fit the running
  // word.
  const struct {
    const char* what;
    const char* model;
    uint32_t runningWord;
    tPlan plan;
    // With discreteRatesOnly an adapting output halves the divider: 4 becomes 2, and on USB 8
    // becomes 4 with the fifth byte set. A USB input that finds half its word sets that byte too
    // and keeps its 2, where 26.2144 MHz / (512 * 51200) would be 1.
    tBytes dividerRequest;
  } cases[] = {
      {"input", "PXI-8311", kWord51200, inputPlan(25600), {4, 0, 0, 0, 0, 0, 0}},
      {"the same word", "PXI-8311", kWord51200, inputPlan(25600, kWord51200), {2, 0, 0, 0, 1, 0, 0}},
      {"largest divider", "PXI-8311", kWord51200, inputPlan(800), {128, 0, 0, 0, 0, 0, 0}},
      {"decimation", "PXI-8311", kWord51200, inputPlan(400, kOtherWord, 256, 32), {8, 0, 0, 0, 0, 0, 0}},
      {"no halving off USB", "PXI-8311", kWord16000, inputPlan(32000, 2 * kWord16000, 64), {4, 0, 0, 0, 0, 0, 0}},
      {"external timebase",
       "PXI-8311",
       kWord51200,
       with(inputPlan(48000), &tPlan::externalTimebase, 1),
       {2, 0, 0, 0, 0, 0, 0}},
      {"synchronized",
       "PXI-8311",
       kWord51200,
       with(with(inputPlan(25600), &tPlan::syncPulseSourceUserSet, 1), &tPlan::referenceClockKind, 1),
       {4, 0, 0, 0, 0, 1, 0}},
      {"output", "PXI-8311", kWord51200, outputPlan(25600, 128, 2, false), {4, 0, 0, 0, 0, 0, 0}},
      {"output, doubled", "PXI-8311", kWord51200, outputPlan(25600, 128, 2, true), {2, 0, 0, 0, 0, 0, 0}},
      {"USB input", "USB-8302", kUSBWord96000, inputPlan(24000, kUSBWord102400, 512), {4, 0, 0, 0, 0, 0, 0}},
      {"USB halved word", "USB-8301", kUSBWord51200, inputPlan(51200, kUSBWord102400, 512), {2, 0, 0, 0, 1, 0, 0}},
      {"USB output, own word", "USB-8301", kOtherWord, usbOutput, {16, 0, 0, 0, 0, 0, 0}},
      {"USB output", "USB-8301", kUSBWord96000, outputPlan(12000, 512, 16, false), {8, 0, 0, 0, 0, 0, 0}},
      {"USB output, doubled", "USB-8301", kUSBWord96000, usbOutput, {4, 0, 0, 0, 1, 0, 0}},
      {"USB doubled limit", "USB-8301", kUSBWord102400, outputPlan(800, 512, 64, true), {64, 0, 0, 0, 1, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const tTestBoard board(c.model);
    const tTask first = holdDDS(board, c.runningWord);
    tStatus2 status;
    const tTask second = armedTask(board, c.plan, status);
    ASSERT_OK(status);
    EXPECT_EQ(board->log().back().input, c.dividerRequest);
    EXPECT_EQ(board->part<tDDS>().tuningWord(), c.runningWord);
  }
}

// The report must begin with the expected items and 42=, followed by the rates with commas between
// them. Their number and order count; the values may be off by 1e-9.
void expectRateReport(const tStatus2& status, std::string prefix, const std::vector<double>& rates) {
  const std::string report = reportOf(status);
  prefix += "42=";
  ASSERT_TRUE(report.starts_with(prefix)) << report;
  std::istringstream list(report.substr(prefix.size()));
  std::vector<double> reported;
  for (std::string rate; std::getline(list, rate, ',');) reported.push_back(std::stod(rate));
  ASSERT_EQ(reported.size(), rates.size()) << report;
  for (size_t i = 0; i < rates.size(); ++i) EXPECT_NEAR(reported[i], rates[i], 1e-9) << report;
}

TEST(TimingArbitrator, RefusesARateWithThoseThatCanBeHad) {
  const std::vector<double> usbRates = {1500, 3000, 6000, 12000, 24000, 48000, 96000};
  // The rates lie an octave apart, falling for inputs and rising for outputs. The slowest depends
  // on the model: PXI-8311 goes down to 800 while PXI-8348 stops at 1600 and so refuses 800. With
  // decimation 32, the 8.192 MHz of kWord16000 gives 500 at divider 2, and the list ends at 31.25,
  // the board's minimum rate.
  const struct {
    const char* model;
    uint32_t runningWord;
    tPlan plan;
    std::vector<double> rates;
    const char* otherItems = "";
  } cases[] = {
      {"PXI-8311", kWord51200, inputPlan(48000), {204800, 102400, 51200, 25600, 12800, 6400, 3200, 1600, 800}},
      {"PXI-8348", kWord51200, inputPlan(800), {204800, 102400, 51200, 25600, 12800, 6400, 3200, 1600}},
      {"PXI-8311", kWord16000, inputPlan(48, kOtherWord, 256, 32), {500, 250, 125, 62.5, 31.25}},
      {"PXI-8311",
       kWord44100,
       outputPlan(48000, 128, 4, true),
       {1378.125, 2756.25, 5512.5, 11025, 22050, 44100, 88200, 176400}},
      {"USB-8301", kUSBWord96000, outputPlan(51200, 512, 2, true), usbRates},
      {"USB-8301",
       kUSBWord88200,
       outputPlan(48000, 512, 2, false),
       {1378.125, 2756.25, 5512.5, 11025, 22050, 44100, 88200.001}},
      {"USB-8301", kUSBWord88200, outputPlan(48000, 512, 2, true), usbRates, "43=#6271; 83=#6271:10100; 304=#4932; "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const tTestBoard board(c.model);
    const tTask first = holdDDS(board, c.runningWord);
    tStatus2 status;
    const tTask second = armedTask(board, c.plan, status);
    EXPECT_STATUS(status, -200660);
    // The 88200.001 in one list comes from a word that is rounded up: it makes 88200.00105, which
    // the report cuts to three decimals.
    expectRateReport(status, c.otherItems, c.rates);
    // The refusal comes after the DDS has answered and before the sync pulse or the divider hears
    // of the plan.
    EXPECT_EQ(board.takeCodes(), tCodes{259});
  }
}

TEST(TimingArbitrator, CutsReportedRatesToTheirEngineeringDigits) {
  // Digits are cut, not rounded, so 1234.56789 ends in .567. The samples keep three decimals in
  // the thousands, none in the millions and six below a thousand.
  EXPECT_DOUBLE_EQ(truncateForReport(204800.123456), 204800.123);
  EXPECT_DOUBLE_EQ(truncateForReport(1234.56789), 1234.567);
  EXPECT_DOUBLE_EQ(truncateForReport(2000000.4), 2000000);
  EXPECT_DOUBLE_EQ(truncateForReport(31.2512349), 31.251234);
}

TEST(TimingArbitrator, RefusesPlansThatItCannotServe) {
  const tPlan good = inputPlan(25600);
  // Missing peers or outputs are found before anything is sent, hence the empty lists. Bad numbers
  // show up after the DDS has been asked, so 259 has gone out by then. USB-8302 has output timing
  // but no output channels, and the timing must not be enough. A plan that finds its own word
  // running still needs a finite rate.
  const struct {
    const char* what;
    const char* model;
    uint32_t runningWord;
    tPlan plan;
    int32_t code;
    tCodes sent;
  } cases[] = {
      {"no common clock", "PXI-8311", kWord51200, with(good, &tPlan::syncPulseSourceUserSet, 1), -201440, {}},
      {"no DDS", "PXI-8311", kWord51200, with(good, &tPlan::ddsPrimitiveID, 9), -223001, {}},
      {"no divider", "PXI-8311", kWord51200, with(good, &tPlan::dividerPrimitiveID, 9), -223001, {}},
      {"no sync pulse", "PXI-8311", kWord51200, with(good, &tPlan::syncPulsePrimitiveID, 9), -223001, {}},
      {"no output", "PXI-8312", kWord51200, outputPlan(25600, 128, 2, false), -223001, {}},
      {"output timing alone", "USB-8302", kUSBWord96000, outputPlan(12000, 512, 8, false), -223001, {}},
      {"word 0", "PXI-8311", 0, good, -223000, {259}},
      {"ratio 0", "PXI-8311", kWord51200, with(good, &tPlan::oversamplingRatio, 0), -223000, {259}},
      {"decimation 0", "PXI-8311", kWord51200, with(good, &tPlan::decimationFactor, 0), -223000, {259}},
      {"interpolation 0", "PXI-8311", kWord51200, outputPlan(25600, 128, 0, false), -223000, {259}},
      {"rate 0", "PXI-8311", kWord51200, inputPlan(0), -223000, {259}},
      {"infinite rate", "PXI-8311", kWord51200, inputPlan(INFINITY), -223000, {259}},
      {"no rate, own word", "PXI-8311", kWord51200, inputPlan(NAN, kWord51200), -223000, {259}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const tTestBoard board(c.model);
    const tTask first = holdDDS(board, c.runningWord);
    tStatus2 status;
    // The returned task is destroyed at the end of this statement, so the codes checked below
    // cover its teardown as well.
    armedTask(board, c.plan, status);
    EXPECT_STATUS(status, c.code);
    EXPECT_EQ(board.takeCodes(), c.sent);
  }
}

TEST(TimingArbitrator, ForgetsTheFlagsOfAnEarlierArm) {
  // Both plans are refused while the DDS runs at another word. Once the first task has let go, the
  // second gets its own word, and the fifth byte of its divider request must be 0, not a leftover
  // from the attempt that failed.
  for (const tPlan& plan : {inputPlan(48000, kUSBWord102400, 512), outputPlan(48000, 512, 2, true)}) {
    const tTestBoard board("USB-8301");
    const tTask first = holdDDS(board, kUSBWord51200);
    tStatus2 status;
    const tTask second = armedTask(board, plan, status);
    EXPECT_STATUS(status, -200660);
    first.send(kDisarm, status.clear());
    second.send(kArm, status);
    ASSERT_OK(status);
    EXPECT_EQ(board->log().back().input, (tBytes{2, 0, 0, 0, 0, 0, 0}));
  }
}

TEST(TimingArbitrator, StartsAndStopsOnlyItsOwnPulseAndReleasesInReverse) {
  const tPlan plan = inputPlan(51200);
  const tCodes allPeers = {kDividerID, kSyncPulseID, kDDSID};
  // Start and stop are passed on if the task makes its own sync pulse; with an external timebase
  // or a pulse from elsewhere it stays silent, and 4100 goes to no peer. Release runs against the
  // order of arming: divider, sync pulse, DDS. On USB the output's interpolation filter is not
  // told.
  const struct {
    const char* model;
    tPlan plan;
    tCodes forwarded;
    tCodes released;
  } cases[] = {
      {"PXI-8311", plan, {kStart, kStop}, allPeers},
      {"PXI-8311", outputPlan(25600, 128, 8, false), {kStart, kStop}, allPeers},
      {"PXI-8311", with(plan, &tPlan::externalTimebase, 1), {}, allPeers},
      {"PXI-8311", with(with(plan, &tPlan::syncPulseSourceUserSet, 1), &tPlan::referenceClockKind, 1), {}, allPeers},
      {"USB-8301", plan, {}, {kDividerID, kDDSID}},
      {"USB-8301", outputPlan(12000, 512, 8, true), {}, {kDDSID}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const tTestBoard board(c.model);
    tStatus2 status;
    const tTask task = armedTask(board, c.plan, status);
    board->clearLog();
    for (const uint32_t code : tCodes{kStart, 4100, kStop}) task.send(code, status);
    EXPECT_EQ(board.takeCodes(), c.forwarded);
    // A failed request must neither cut the release short nor reach the caller, or the remaining
    // peers would stay in use.
    board->failRequest(1, -88709);
    task.send(kDisarm, status);
    EXPECT_EQ(takePeersTold(board), c.released);
    EXPECT_OK(status);
  }
}

TEST(TimingArbitrator, GuardsItsLifeCycle) {
  const tTestBoard board("PXI-8311");
  tStatus2 status;
  const tTask task = armedTask(board, inputPlan(51200), status);
  task.arbitrator().uncommit(status);
  EXPECT_STATUS(status, -223005);
  task.send(kArm, status.clear());
  EXPECT_STATUS(status, -223005);

  board->clearLog();
  // Abort leaves the armed state without telling the peers. The disarm after it reports a wrong
  // step but still reaches all three, so it is what lets go of them.
  task.arbitrator().abort(status.clear());
  EXPECT_OK(status);
  EXPECT_EQ(board.takeCodes(), tCodes{});
  task.send(kDisarm, status);
  EXPECT_STATUS(status, -223005);
  EXPECT_EQ(board.takeCodes(), (tCodes{4, 4, 4}));

  // A committed arbitrator may not turn from input to output: settings of the other direction end
  // in -223000 by the time the task is armed.
  const tPlan otherDirection = outputPlan(25600, 128, 8, false);
  task.arbitrator().setSettings(&otherDirection, status.clear());
  task.send(kArm, status);
  EXPECT_STATUS(status, -223000);

  task.arbitrator().uncommit(status.clear());
  task.arbitrator().unreserve(status);
  task.arbitrator().disconnect(status);
  EXPECT_OK(status);
  task.send(kStart, status);
  EXPECT_STATUS(status, -223001);
}

TEST(TimingArbitrator, CannotAbortOnceItHasLostItsPeers) {
  const tTestBoard board("PXI-8311");
  tStatus2 status;
  const tTask task = armedTask(board, inputPlan(51200), status);
  // Disconnecting while armed reports -223005, yet the peers are gone all the same, so the abort
  // that follows cannot do its work.
  task.arbitrator().disconnect(status);
  EXPECT_STATUS(status, -223005);
  task.arbitrator().abort(status.clear());
  EXPECT_STATUS(status, -223001);
}

TEST(TimingArbitrator, CannotBeUsedWithoutASuccessfulInitialize) {
  struct tNoPeers : iPrimitiveSupervisorFinder {
    iPrimitiveSupervisor* getPrimitiveSupervisor(uint32_t, tStatus2&) override { return nullptr; }
    virtual ~tNoPeers() = default;
  } runtime;
  const tTestBoard loader("USB-830x Loader");
  const tTestBoard stranger("PXI-8311", "Dev2");
  nKVDCFG100::setStorageProperty(stranger.guid(), 0x58C00010, 0x1234);
  const tLeakCheck leakCheck;
  tStatus2 status;
  const tPlan noDevice = inputPlan(51200);
  const tPlan onLoader = with(noDevice, &tPlan::identifier, tGeneralIdentifier(loader.guid(), "", 0, status));
  const tPlan onStranger = with(noDevice, &tPlan::identifier, tGeneralIdentifier(stranger.guid(), "", 0, status));
  const tDDS831xSettings otherRecord;

  // Null and a record of another type share one code, and a plan without a device has its own. The
  // loader is a known product but has no timing part, so it fails as well.
  const std::pair<const iPrimitiveSettings*, int32_t> cases[] = {{nullptr, -89000},
                                                                 {&otherRecord, -89000},
                                                                 {&noDevice, -50004},
                                                                 {&onLoader, -223001},
                                                                 {&onStranger, kStatusUnknownProductID}};
  for (const auto& [settings, code] : cases) {
    const auto arbitrator =
        newInstanceAs<iPrimitiveSupervisor>("nKVSIGR100::tAIAOTimingArbitrator831xPrimitiveSupervisor", status.clear());
    arbitrator->reserve(status);
    EXPECT_STATUS(status, -223001);
    arbitrator->initialize(settings, nullptr, status.clear());
    EXPECT_STATUS(status, code);
    // A failed initialize must leave the object as unusable as it was before, when reserve gave
    // the same code.
    arbitrator->connect(runtime, status.clear());
    EXPECT_STATUS(status, -223001);
  }
}

TEST(TimingArbitrator, ReportsEveryFailureAndLeavesTheDDSBehind) {
  const tTestBoard board("PXI-8311");
  const tTask first = holdDDS(board, kWord51200);
  // Once arming has failed, send drops the start, stop and disarm, so the DDS must lose this user
  // when the task is destroyed. A user count of 1 below means that the first task alone is left.
  const auto run = [&](double rate, tStatus2& status) {
    const tTask task = armedTask(board, inputPlan(rate), status);
    for (const uint32_t code : {kStart, kStop, kDisarm}) task.send(code, status);
  };

  int failedRuns = 0;
  sweepRequestFailures(board, [&](tStatus2& status) {
    run(25600, status);
    failedRuns += status.isFatal();
    EXPECT_EQ(board->part<tDDS>().userCount(), 1U);
  });
  // Pins how many runs end in an error; a failure that went unreported would lower the count.
  EXPECT_EQ(failedRuns, 8);

  sweepAllocationFailures([&](tStatus2& status) {
    // 48000 does not fit the running word, so a run with enough memory ends in -200660. That
    // expected refusal is cleared, which leaves the out-of-memory code as the one error handed
    // back to the sweep.
    run(48000, status);
    EXPECT_TRUE(status.getCode() == -200660 || status.getCode() == -50352) << describe(status);
    if (status.getCode() == -200660) status.clear();
  });
}

TEST(EmulatedDDS, KeepsItsWordUntilTheLastUserHasLeft) {
  const tTestBoard board("PXI-8311");
  tStatus2 status;
  const tTask first = holdDDS(board, kWord51200);
  const tTask second = armedTask(board, inputPlan(25600), status);
  // The word outlives the task that set it: the second still uses it, so 44100 is refused until
  // that one has left too. Arming then loads the third task's own word.
  first.send(kDisarm, status);
  ASSERT_OK(status);

  const tTask third = armedTask(board, inputPlan(44100, kWord44100), status);
  EXPECT_STATUS(status, -200660);
  second.send(kDisarm, status.clear());
  third.send(kArm, status);
  EXPECT_OK(status);
  EXPECT_EQ(board->part<tDDS>().tuningWord(), kWord44100);
}

TEST(EmulatedDDS, OfAn8322RunsTheWordOfItsRecord) {
  const tTestBoard board("PXI-8322");
  tStatus2 status;
  tDDS8322Settings record;
  record.tuningWord = 536870912;
  // There is no arbitrator here: the DDS is added by itself, and the requests go to kDDSID instead
  // of the default target.
  tTask task(board, status);
  task.add(record, kDDSID, "tDDS8322", status);
  task.commit(status);
  task.send(kArm, status, kDDSID);
  EXPECT_EQ(board->part<tDDS>().tuningWord(), 536870912U);
  task.send(kDisarm, status, kDDSID);
  EXPECT_OK(status);
  EXPECT_EQ(board->part<tDDS>().userCount(), 0U);
}

}  // namespace
}  // namespace nKVSIGR100
