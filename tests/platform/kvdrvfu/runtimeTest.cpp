/*
 * Tests how a runtime drives its primitive supervisors: the order of calls up and down, refusals
 * in wrong states, failed steps, changes to a committed runtime, and the counting of primitive
 * IDs. The runtime creates each tWitness from a class name, so the tests steer and observe the
 * witnesses through two global strings: calls collects what they were told, and failingCall picks
 * the call that fails. A test gathers changes in list, hands them over with apply, drives runtime,
 * and compares the log with the expected sequence.
 */
#include "tests/support/tSampleSettings.h"
#include "tests/support/tTestBoard.h"

namespace {

using namespace nKVRTL100;
using namespace nKVRTL110;

// Every call that a tWitness gets, as "commit2" for the one whose record has the word 2.
std::string calls;
// A call whose log entry equals this text fails with kStatusGenericFailure. While it is empty
// nothing fails, since an entry always has a name and a word.
std::string failingCall;

class tWitness : public iPrimitiveSupervisor {
  KV_CLASS(nTest::tWitness, iPrimitiveSupervisor);
  void initialize(const iPrimitiveSettings* settings, const tPrimitiveContext*, tStatus2& status) override {
    take(settings, "initialize", status);
  }
  void setSettings(const iPrimitiveSettings* settings, tStatus2& status) override { take(settings, "set", status); }
  void connect(iPrimitiveSupervisorFinder&, tStatus2& status) override { note("connect", status); }
  void reserve(tStatus2& status) override { note("reserve", status); }
  void commit(tStatus2& status) override { note("commit", status); }
  void uncommit(tStatus2& status) override { note("uncommit", status); }
  void unreserve(tStatus2& status) override { note("unreserve", status); }
  void disconnect(tStatus2& status) override { note("disconnect", status); }
  void control(uint32_t, const iControlParameterBlock*, iControlParameterBlock*, tStatus2& status) override {
    note("control", status);
  }
  void abort(tStatus2& status) override { note("abort", status); }

 private:
  void take(const iPrimitiveSettings* settings, const char* call, tStatus2& status) {
    // The word is taken before the call is logged, so a change of primitive 1 to the word 7
    // appears as "set7", and its later calls end in 7 too.
    word_ = castTo<tSampleSettings>(settings)->word;
    note(call, status);
  }

  void note(const char* name, tStatus2& status) const {
    // A call that arrives with a fatal status leaves no entry, so an entry also shows that the
    // runtime passed on a status without a fatal error.
    if (status.isFatal()) return;
    const std::string call = name + std::to_string(word_);
    calls += (calls.empty() ? "" : " ") + call;
    // The entry is written before the call may fail, so the failing call is in the log as well.
    require(call != failingCall, kStatusGenericFailure, status);
  }

  uint32_t word_ = 0;
};

class Runtime : public testing::Test {
 protected:
  Runtime() {
    // Both strings outlive a fixture, and destroying the previous runtime may have logged more
    // calls, so each test has to start by emptying them.
    calls.clear();
    failingCall.clear();
  }

  void add(uint32_t id, std::string_view className = "nTest::tWitness") {
    // The ID doubles as the word, so primitive 2 logs as "commit2".
    list->addPrimitive(tSampleSettings({}, id, id, status), className, {}, status);
  }

  void apply() {
    runtime->applyChangeList(*list, status);
    // The list is emptied even after a failed apply, or its changes would come again with the next
    // one. The clearing gets a status of its own because status may hold that failure.
    onFreshStatus(status, [&](tStatus2& local) { list->clear(local); });
  }

  void commitTwo() {
    add(1);
    add(2);
    apply();
    runtime->reserve(status);
    runtime->commit(status);
  }

  static std::string takeCalls() { return std::exchange(calls, {}); }

  // Reading the code also clears it, so that an expected error does not reach the calls that
  // follow.
  int32_t takeCode() {
    const int32_t code = status.getCode();
    status.clear();
    return code;
  }

  static constexpr nKVOBM100::tClassImplementation kClasses[] = {nKVOBM100::concreteClass<tWitness>()};
  // Member order matters: the registrations and both checks are built before runtime and list, and
  // so end after them.
  nKVOBM100::tClassRegistrations registrations{kClasses};
  tLeakCheck leakCheck;
  tRuntimeCheck runtimeCheck;
  tStatus2 status;
  tOwned<iRuntime> runtime{tRuntimeFactory::createRuntime("", status)};
  tOwned<iRuntimeSpecificationChangeList> list{tRuntimeSpecificationChangeListFactory::createChangeList(status)};
};

TEST_F(Runtime, WalksItsSupervisorsUpInOrderAndDownInReverse) {
  EXPECT_EQ(runtime->getState(status), 1U);
  commitTwo();
  EXPECT_EQ(takeCalls(), "initialize1 initialize2 connect1 connect2 reserve1 reserve2 commit1 commit2");
  runtime->start(status);
  // A second start is accepted, and neither start reaches a witness: the log below begins with the
  // control call.
  runtime->start(status);
  runtime->control({2, kPrimitiveControlStart}, nullptr, nullptr, status);
  EXPECT_EQ(runtime->getState(status), 4U);
  runtime->uncommit(status);
  EXPECT_EQ(runtime->getState(status), 2U);
  runtime->unreserve(status);
  runtime.reset();
  EXPECT_EQ(takeCalls(), "control2 uncommit2 uncommit1 unreserve2 unreserve1 disconnect2 disconnect1");
  EXPECT_OK(status);
}

TEST_F(Runtime, RefusesWrongStatesAndUnknownPrimitives) {
  runtime->commit(status);
  // The error of the refused commit is still in status here, so takeCode has to come after this
  // expectation.
  EXPECT_EQ(runtime->getState(status), kRuntimeStateUnknown);
  EXPECT_EQ(takeCode(), kStatusWrongRuntimeState);
  runtime->control({1, kPrimitiveControlStart}, nullptr, nullptr, status);
  EXPECT_EQ(takeCode(), kStatusWrongRuntimeState);

  commitTwo();
  // Asking for an unknown ID gives null without an error, whereas control with the same ID raises
  // one.
  EXPECT_EQ(runtime->getPrimitiveSupervisor(3, status), nullptr);
  EXPECT_EQ(takeCode(), 0);
  runtime->control({3, kPrimitiveControlStart}, nullptr, nullptr, status);
  EXPECT_EQ(takeCode(), kStatusUnknownPrimitive);
  runtime->unreserve(status);
  EXPECT_EQ(takeCode(), kStatusWrongRuntimeState);
  add(2);
  apply();
  EXPECT_EQ(takeCode(), kStatusDuplicatePrimitive);
  add(kNoPrimitiveID);
  EXPECT_EQ(takeCode(), kStatusUnknownPrimitive);
}

TEST_F(Runtime, UndoesAFailedStepUpAndCompletesAFailedStepDown) {
  // Witness 2 fails its commit, so only witness 1 is uncommitted, and the runtime falls back to
  // reserved.
  failingCall = "commit2";
  commitTwo();
  EXPECT_EQ(takeCode(), kStatusGenericFailure);
  EXPECT_TRUE(takeCalls().ends_with("commit1 commit2 uncommit1"));
  EXPECT_EQ(runtime->getState(status), kRuntimeStateReserved);

  // On the way down an error does not end the walk: unreserve1 still runs and the error is
  // reported afterwards.
  failingCall = "unreserve2";
  runtime->unreserve(status);
  EXPECT_EQ(takeCode(), kStatusGenericFailure);
  EXPECT_EQ(takeCalls(), "unreserve2 unreserve1");
  EXPECT_EQ(runtime->getState(status), kRuntimeStateUnreserved);
}

TEST_F(Runtime, TakesChangesWhileCommitted) {
  commitTwo();
  takeCalls();
  tSampleSettings changed({}, 1, 7, status);
  list->changePrimitive(changed, {}, 0, status);
  changed.word = 8;  // too late: the list has its copy
  list->removePrimitive(2, {}, status);
  add(3);
  apply();
  // Primitive 1 just gets its new settings, 2 is taken all the way down, and 3 is brought up to
  // the state that the runtime is in.
  EXPECT_EQ(takeCalls(), "set7 abort2 uncommit2 unreserve2 disconnect2 initialize3 connect3 reserve3 commit3");
  EXPECT_EQ(runtime->getPrimitiveSupervisor(2, status), nullptr);
  runtime.reset();
  // Aborts run in the order of adding, and the steps down run in reverse.
  EXPECT_EQ(takeCalls(), "abort7 abort3 uncommit3 uncommit7 unreserve3 unreserve7 disconnect3 disconnect7");
  EXPECT_OK(status);
}

TEST_F(Runtime, KeepsNoAdditionOfAFailedList) {
  add(1);
  apply();
  add(2);
  add(3, "nTest::tNobody");
  apply();
  EXPECT_EQ(takeCode(), kStatusClassNotFound);
  failingCall = "connect2";
  // Primitive 2 was in the failed list as well. Adding it again gets as far as connect2 instead of
  // failing as a duplicate.
  add(2);
  apply();
  EXPECT_EQ(takeCode(), kStatusGenericFailure);

  takeCalls();
  runtime->reserve(status);
  // The log was emptied just before, so connect1 comes from reserve itself. No entry of primitive
  // 2 or 3 appears.
  EXPECT_EQ(takeCalls(), "connect1 reserve1");
  EXPECT_OK(status);
}

TEST_F(Runtime, CountsPrimitiveIDsUntilTheyAreReleased) {
  // The fixture's own runtime is already counted, so the test compares with this snapshot and not
  // with zero.
  const auto before = runtimeStatistics();
  iRuntime* second = tRuntimeFactory::createRuntime("rack7", status);
  const uint32_t id = runtime->allocatePrimitiveID(status);
  EXPECT_EQ(runtimeStatistics(), (tRuntimeStatistics{before.liveRuntimes + 1, before.livePrimitiveIDs + 1}));
  // An ID belongs to the runtime that allocated it. The other one refuses it, and the ID stays
  // allocated until its owner releases it.
  second->releasePrimitiveID(id, status);
  EXPECT_EQ(takeCode(), kStatusUnknownPrimitive);
  runtime->releasePrimitiveID(id, status);
  tRuntimeFactory::destroyRuntime(second, status);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(runtimeStatistics(), before);
}

}  // namespace
