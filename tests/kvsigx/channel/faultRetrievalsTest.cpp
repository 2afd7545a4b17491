/*
 * Checks how the fault masks of a device become an attribute that tells whether a fault exists and
 * a list of the channels that have it. The fixture commits a task of three channels; a test
 * attaches one kind of retrieval to the two attributes, plants a mask in the emulated board and
 * reads both. Reading the flag queries the device, and the list then shows what that query found,
 * so the flag has to be read first.
 */
#include "emulator/faults.h"
#include "kvsigr/settings/tAIReadPropertyRetrieverSettings.h"
#include "kvsigx/channel/faultRetrievals.h"
#include "kvsigx/support/expertSupport.h"
#include "kvsigx/support/tSettingsManager.h"
#include "tests/support/tExpertBench.h"

namespace nKVSIGX100 {
namespace {

// A committed task with the channels "first" (ai0), "second" (ai1) and "last" (ai15); the latter two have IEPE on.
class FaultRetrievals : public testing::Test {
 protected:
  FaultRetrievals() {
    for (const auto& [name, physicalName] : {std::pair{u"first", u"ai0"}, {u"second", u"ai1"}, {u"last", u"ai15"}}) {
      channels.push_back(create<tAIChannelExpert>(status));
      channels.back()->initialize(bench.context, nullptr, name, tPhysicalChannelConfiguration(physicalName), 0, status);
    }
    primitive.bind(bench.context, environmentIDFromCapability(bench.context.environmentCapability, status),
                   bench.context.caps->aiCaps->supervisorNames->readPropertyRetriever, status);
    primitive.submit(status);
    bench.broker.commit(status);
    EXPECT_OK(status);
  }
  // One test uncommits the task itself, so this may be the second call.
  ~FaultRetrievals() override { bench.broker.uncommit(status); }

  template <class Retrievals>
  void attach(Retrievals& retrievals) {
    retrievals.attach({&bench.broker, primitive.getSettingsID(), &channels, iepeEnable}, exist, names, status.clear());
  }

  // The flag, then the names.
  std::string read() {
    // The flag comes first because its read performs the query; the names alone would fail with
    // -200362 on a fresh attachment.
    std::string text = std::to_string(exist.getValue(status.clear()));
    for (const auto& name : names.getValue(status)) text += " " + narrowASCII(name);
    EXPECT_OK(status);
    return text;
  }

  tStatus2 status;
  tExpertBench bench{"PXIe-8349"};
  // Refers into the board of the bench and therefore has to be declared after it.
  nKVEMU100::tFaults& faults = bench.board->part<nKVEMU100::tFaults>();
  tSettingsManager<nKVSIGR100::tAIReadPropertyRetrieverSettings> primitive;
  tAIChannelList channels;
  // Indexed by physical channel. Entry 2 is on although ai2 is not in the task, so the tests can
  // show that such a channel is ignored.
  std::array<int32_t, 16> iepeEnable{0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  tAttribute<uint32_t> exist;
  tStringListAttribute names{kAttributeOverloadedChannels};
  tOverloadRetrievals overload;
  tOpenCurrentLoopRetrievals openCurrentLoop;
  tOvercurrentRetrievals overcurrent;
};

// Bits 0 to 15 and bits 16 to 31 each stand for ai0 to ai15. So 0x00020000 is ai1, 0x80000001 is
// ai15 and ai0, and 0x00040004 hits ai2 twice, which is not in the task.
TEST_F(FaultRetrievals, AnOverloadCountsInEitherHalfOfTheMask) {
  attach(overload);
  for (const auto& [mask, expected] : {std::pair{0x00020000u, "1 second"},
                                       {0x80000001u, "1 first last"},
                                       {0x00040004u, "0"},
                                       {0x8000u, "1 last"},
                                       {0u, "0"}}) {
    faults.overload = mask;
    EXPECT_EQ(read(), expected) << mask;
  }
}

TEST_F(FaultRetrievals, AFaultOfTheCurrentSourceCountsOnlyWhereItIsOn) {
  // Bits 0 and 15 are set, but the current source of ai0 is off, so only the last channel counts.
  faults.overcurrent = 0x8001;
  attach(overcurrent);
  EXPECT_EQ(read(), "1 last");

  attach(openCurrentLoop);
  // Only the lower half counts here: in 0x00020005, bit 17 is ignored, bit 0 belongs to ai0, whose
  // source is off, and bit 2 to ai2, which is not in the task.
  for (const auto& [mask, expected] : {std::pair{0x0003u, "1 second"}, {0x00020005u, "0"}}) {
    faults.openCurrentLoop = mask;
    EXPECT_EQ(read(), expected) << mask;
  }
}

TEST_F(FaultRetrievals, WithoutExcitationThereIsNothingToDetect) {
  // The entries not given become 0, which leaves only ai2 on, and no channel of the task uses it.
  iepeEnable = {0, 0, 1};
  faults.openCurrentLoop = 0xFFFF;
  attach(openCurrentLoop);
  exist.getValue(status);
  EXPECT_STATUS(status, -201191);
  EXPECT_TRUE(names.getValue(status.clear()).empty());
  EXPECT_OK(status);
}

TEST_F(FaultRetrievals, TheListShowsTheLastQueryThatSucceeded) {
  attach(overload);
  faults.overload = 1;
  EXPECT_EQ(read(), "1 first");

  faults.overload = 2;
  bench.board->failRequest(1);
  // The query fails before it can report the second channel, so flag and names both keep the
  // result of the query before.
  EXPECT_EQ(exist.getValue(status), 1u);
  EXPECT_TRUE(status.isFatal());
  EXPECT_EQ(names.getValue(status.clear()), tStringList{u"first"});
  EXPECT_OK(status);

  // Attaching again drops the earlier result, so names read before the flag are an error. Its code
  // depends on the kind of retrieval, as the overcurrent case shows.
  attach(overload);
  names.getValue(status);
  EXPECT_STATUS(status, -200362);
  EXPECT_EQ(reportOf(status), "87=#8565");
  attach(overcurrent);
  names.getValue(status);
  EXPECT_STATUS(status, -201194);
}

TEST_F(FaultRetrievals, OnlyACommittedTaskAnswers) {
  attach(overload);
  read();
  bench.broker.uncommit(status);
  // Empties the log, so that the final check sees only the two refused reads, neither of which may
  // reach the board.
  bench.board.takeLog();
  exist.getValue(status);
  EXPECT_STATUS(status, -200973);
  names.getValue(status.clear());
  EXPECT_STATUS(status, -200973);
  EXPECT_TRUE(bench.board.takeLog().empty());
}

}  // namespace
}  // namespace nKVSIGX100
