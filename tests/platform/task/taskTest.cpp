/*
 * Runs a task with the fake plug-in on an emulated board and compares the requests that arrive
 * there with the expected ones. An entry such as "DMATransfer:2" is a primitive and a request
 * code, where 1 to 4 are commit, start, stop and uncommit. The tests cover the normal round,
 * failures on the way up and down, attributes, scales and the fault masks. The last one makes
 * allocations and requests fail during a whole job.
 */
#include "emulator/faults.h"
#include "tests/platform/task/fakeExperts.h"
#include "tests/support/tTestTask.h"

namespace nKVEXL200 {
namespace {

using namespace nKVRTL100;
using nKVEMU100::tSupervisorStep;

class Task : public testing::Test {
 protected:
  // What reached the board since the last call.
  std::string sent() {
    tControlOperations operations;
    for (const auto& request : task.board().takeLog()) operations.push_back({request.primitiveID, request.code});
    return task->getBroker().describe(operations);
  }

  // Declared before task, so the fake classes are registered when it is built and until it is
  // destroyed. The two checks likewise end after it.
  const nKVOBM100::tClassRegistrations fakes{nFakes::kClasses};
  const tLeakCheck leakCheck;
  const tRuntimeCheck runtimeCheck;
  // The second name is in capitals, yet the tests address it as "ai1": case does not matter in
  // channel names.
  tTestTask task{"PXIe-8349", {"ai0", "AI1"}};
  tStatus2 status;
};

TEST_F(Task, RunsTheFourListsAndCanRunThemAgain) {
  for (int round = 0; round < 2; ++round) {
    ASSERT_OK(task.start());
    // The second start sends nothing. The first one also commits, hence the codes 1 before the
    // codes 2.
    ASSERT_OK(task.start());
    EXPECT_EQ(sent(), "AIReadPropertyRetriever:1 DMATransfer:1 DMATransfer:2 AIReadPropertyRetriever:2");
    const auto stream = task->getStream(status);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->scanSize, 8u);
    EXPECT_NE(task->getBroker().getRuntime()->getPrimitiveSupervisor(stream->primitiveID, status), nullptr);

    // Uncommitting a running task stops it first, so the codes 3 come before the codes 4. The
    // second round shows that the task can then start afresh.
    ASSERT_OK(task.uncommit());
    EXPECT_EQ(sent(), "AIReadPropertyRetriever:3 DMATransfer:3 DMATransfer:4 AIReadPropertyRetriever:4");
  }
}

TEST_F(Task, AFailedStepUpUndoesWhatItReached) {
  // The second request is the commit of DMATransfer. Only the retriever, which had succeeded, is
  // uncommitted.
  task.board()->failRequest(2);
  EXPECT_STATUS(task.commit(), kStatusBoardFailure);
  EXPECT_EQ(sent(), "AIReadPropertyRetriever:1 DMATransfer:1 AIReadPropertyRetriever:4");
  EXPECT_FALSE(task->getBroker().isCommitted(status));

  for (const auto step : {tSupervisorStep::kSetSettings, tSupervisorStep::kConnect, tSupervisorStep::kReserve,
                          tSupervisorStep::kCommit}) {
    // These failures come before any request is sent, so the log stays empty. Each also has to
    // leave the task fit for the next attempt.
    task.board()->failStep(step);
    EXPECT_STATUS(task.commit(), kStatusBoardFailure);
  }
  EXPECT_EQ(sent(), "");

  ASSERT_OK(task.commit());
  sent();
  // Now the retriever's start fails. DMATransfer is stopped again, but nothing is uncommitted, as
  // the commit was a step of its own.
  task.board()->failRequest(2);
  EXPECT_STATUS(task.start(), kStatusBoardFailure);
  EXPECT_EQ(sent(), "DMATransfer:2 AIReadPropertyRetriever:2 DMATransfer:3");
}

TEST_F(Task, AFailedStepDownRunsToItsEnd) {
  ASSERT_OK(task.start());
  sent();
  // The very first stop fails, yet the other three requests still go out, and the task can be
  // started again.
  task.board()->failRequest(1);
  EXPECT_STATUS(task.uncommit(), kStatusBoardFailure);
  EXPECT_EQ(sent(), "AIReadPropertyRetriever:3 DMATransfer:3 DMATransfer:4 AIReadPropertyRetriever:4");
  EXPECT_OK(task.start());
}

TEST_F(Task, FindsAttributesOnTheDeviceAndOnChannels) {
  task.set(kAttributeAIBufferSizeMultiple, 64);
  task.set(kAttributeAIMaximum, 5.0);
  task.set("ai1", kAttributeAIMinimum, -1.0);
  EXPECT_EQ(task.get<uint64_t>(kAttributeAIBufferSizeMultiple), 64u);
  // A limit set without a channel name applies to the channels together, so ai1 has it too.
  EXPECT_EQ(task.get<double>("ai1", kAttributeAIMaximum), 5.0);
  EXPECT_EQ(task.get<double>("ai1", kAttributeAIMinimum), -1.0);
  // ai0 still has its default of -10, and a read without a name answers that and not the -1 of
  // ai1.
  EXPECT_EQ(task.get<double>(kAttributeAIMinimum), -10.0);
  task->reset(u"", kAttributeAIMaximum, status);
  EXPECT_EQ(task.get<double>("ai1", kAttributeAIMaximum), 10.0);

  EXPECT_STATUS(task.tryGet("", kAttributeSampleRate), kStatusAttributeNotSupported);
  task->removeChannel(u"ai1", status);
  EXPECT_STATUS(task.tryGet("ai1", kAttributeAIMinimum), kStatusPhysicalChannelNotFound);
}

TEST_F(Task, RefusesForeignChannelsAndChangesWhileCommitted) {
  task->addChannel(u"ai7", status);
  EXPECT_STATUS(status, kStatusPhysicalChannelNotFound);
  // clear answers the status itself, so the previous error is gone before the call. ao0 is listed
  // by the supplier, unlike ai7, but with another expert, which gives a different error.
  task->addChannel(u"ao0", status.clear());
  EXPECT_STATUS(status, kStatusValueNotSupportedByDevice);

  ASSERT_OK(task.commit());
  task->removeChannel(u"ai0", status.clear());
  EXPECT_STATUS(status, -200557);
  EXPECT_STATUS(task.trySet("", kAttributeAIMaximum, 1.0), -200557);
}

TEST_F(Task, AFallingScaleSwapsTheLimits) {
  // Fetched before the scale is added, so it goes on showing the limit in volts beneath the scale.
  tAttributeBase* volts = task->getAttribute(u"ai0", kAttributeAIMinimum, status);
  task->addScale(u"ai0", -2.0, 1.0, u"bar", status);
  ASSERT_OK(status);
  // The scale gives -2 * volts + 1. It falls, so the scaled minimum comes from the maximum of 10
  // V: -2 * 10 + 1 = -19.
  EXPECT_EQ(task.get<double>("ai0", kAttributeAIMinimum), -19.0);
  EXPECT_EQ(task.get<std::u16string>("ai0", kAttributeOuterScaleText), u"bar");

  task.set("ai0", kAttributeAIMaximum, 7.0);
  // Backwards, a scaled maximum of 7 gives (7 - 1) / -2 = -3 V, and that is the minimum in volts.
  EXPECT_EQ(std::get<double>(readAttribute(*volts, status)), -3.0);

  bool inverted = false;
  auto* scaler = task->getChannelInterface<iChannelExpertScaler>(u"ai0", status);
  ASSERT_NE(scaler, nullptr);
  // -2 * 4 + 1 = -7, and inverted reports that the slope is negative.
  EXPECT_EQ(scaler->scale(4, tScaleSelector::kLevel, tScaleDirection::kOutwardFromHere, true, &inverted, status), -7.0);
  EXPECT_TRUE(inverted);

  ASSERT_OK(task.commit());
  EXPECT_STATUS(task.trySet("ai0", kAttributeAIMaximum, 9.0), -200557);
  EXPECT_EQ(task.get<double>("ai0", kAttributeAIMaximum), 7.0);
}

TEST_F(Task, TheBoardAnswersItsThreeFaultMasks) {
  auto& faults = task.board()->part<nKVEMU100::tFaults>();
  faults.overload = 0x20000;
  faults.openCurrentLoop = 5;
  faults.overcurrent = 2;
  ASSERT_OK(task.commit());
  const uint32_t id = task.record<nKVSIGR100::tAIReadPropertyRetrieverSettings>().getRuntimePrimitiveID(status);
  // The three masks differ, so a command that answered with the wrong one would be noticed.
  for (const auto& [command, mask] : {std::pair{258u, 0x20000u}, {264u, 5u}, {265u, 2u}}) {
    tFieldBlock<uint32_t> input, reply;
    task->getBroker().sendPrimitiveCommand({id, command}, &input, &reply, status);
    EXPECT_EQ(reply.get(), mask);
  }
  EXPECT_OK(status);
}

TEST_F(Task, LeavesNothingBehindWhateverFails) {
  const auto job = [&](tStatus2& result) {
    // Declared before other, so it checks after the task has been destroyed. The calls share one
    // result, so those after a failure run with that error and have to cope with it.
    const tRuntimeCheck runtimeIsClosed;
    tTask other(task.board().guid(), "", result);
    other.addChannel(u"ai0", result);
    other.start(result);
    other.uncommit(result);
  };
  sweepAllocationFailures(job);
  sweepRequestFailures(task.board(), job);
}

}  // namespace
}  // namespace nKVEXL200
