/*
 * Exercises the experts that stand behind a task's device, for inputs and for outputs. One test
 * creates them by class name on a bench, to control what initialize() receives; the others reach
 * them through a task. From there they add channels, ask for attributes and interfaces, or read
 * the control lists that verification builds. The list tests condense the steps to a short text
 * first, so that they pin down the order of the device's own steps without depending on those of
 * the timing.
 */
#include <sstream>

#include "kvacqfu/experts/iTimingExpert.h"
#include "kvobmu/tObjectStream.h"
#include "kvsynpu/scanningProtocols.h"
#include "kvsynpu/tAccessoryControlOperationSequence.h"
#include "tests/kvsigx/device/taskCases.h"
#include "tests/support/tExpertBench.h"

namespace {

using namespace nKVEXL200;
using namespace nKVSYNP100;

constexpr const char* kAI831x = "nKVSIGX100::tAIDeviceExpert831x";
constexpr const char* kAI8322 = "nKVSIGX100::tAIDeviceExpert8322";
constexpr const char* kAO831x = "nKVSIGX100::tAODeviceExpert831x";

// A null channel must go together with a fatal status, and this is checked on each call. The
// status is returned instead of being expected to be good, because most callers provoke a refusal.
tStatus2 addChannel(iDeviceExpert& expert, std::u16string_view name, const tPhysicalChannelConfiguration& physical) {
  tStatus2 status;
  const iChannelExpert* channel = expert.addPhysicalChannel(name, tPhysicalChannelConfigurationItr(physical), status);
  EXPECT_EQ(channel == nullptr, status.isFatal());
  return status;
}

// Nearly every row spoils one thing: the environment, the model, the storage or the broker. The
// third row is the one that succeeds, since the 8322 expert accepts the environment 16041 that the
// 831x experts refuse.
TEST(DeviceExpert, RefusesADeviceThatItCannotServe) {
  const struct {
    const char* expert;
    const char* model;
    int32_t environment;
    bool withStorage;
    bool withBroker;
    int32_t code;
  } cases[] = {
      {kAI831x, "PXI-8311", 16041, true, true, -50150},
      {kAO831x, "PXI-8311", 16041, true, true, -50150},
      {kAI8322, "PXI-8322", 16041, true, true, 0},
      {kAO831x, "PXI-8312", 16040, true, true, -223061},
      {kAO831x, "USB-8302", 16040, true, true, -223061},
      {kAI831x, "PXI-8311", 16040, false, true, -50004},
      {kAI8322, "PXI-8322", 16040, false, true, -50004},
      {kAI831x, "PXI-8311", 16040, true, false, -89000},
      {kAO831x, "PXI-8311", 16040, true, false, -89000},
      {kAI831x, nKVEMU100::allModels().back().name.data(), 16040, true, true, -223061},
      {kAI8322, nKVEMU100::allModels().back().name.data(), 16040, true, true, -223061},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    tExpertBench bench(c.model);
    const nKVSMV100::tEnvironmentCapabilityOverride environment(c.environment);
    tStatus2 status;
    const auto expert = newInstanceAs<iDeviceExpert>(std::string_view(c.expert), status);
    expert->initialize(c.withBroker ? &bench.broker : nullptr,
                       c.withStorage ? bench.context.storageHandle : nKVDCFG100::tStorageHandle(), status);
    EXPECT_STATUS(status, c.code);
    // An expert whose initialize() failed must refuse channels too, instead of working half
    // prepared.
    EXPECT_EQ(addChannel(*expert, u"a", tPhysicalChannelConfiguration(u"ai0")).isFatal(), c.code != 0);
    // Clearing drops the code that initialize() left, so the check sees what verify() itself
    // reports. It has to succeed even on an expert that was refused.
    expert->verify(status.clear());
    EXPECT_OK(status);
  }
}

TEST(DeviceExpert, TakesEachPhysicalChannelOnceAndInAscendingOrder) {
  const struct {
    const char* model;
    std::u16string prefix;
    int32_t orderError;
    const char16_t* beyondTheModel;
  } devices[] = {
      {"PXI-8311", u"ai", -200618, u"2"}, {"PCI-8324", u"ai", -200618, u"4"}, {"PXI-8311", u"ao", -200219, u"2"}};
  for (const auto& device : devices) {
    SCOPED_TRACE(device.model + narrowASCII(device.prefix));
    tTestTask task(device.model, {});
    tStatus2 status;
    task->addChannel(device.prefix + u"1", u"Mic", status);
    ASSERT_OK(status);
    // These attempts go straight to the device expert, while physical channel 1 is already in the
    // task as "Mic". Each must fail with its own code and name the offending channel in the
    // report.
    const auto expectRefusal = [&](const char16_t* name, const char16_t* number, int32_t code, const char* report) {
      status = addChannel(*task->getDeviceExpert(), name, tPhysicalChannelConfiguration(device.prefix + number));
      EXPECT_STATUS(status, code);
      EXPECT_EQ(reportOf(status), report);
    };
    // Names are compared without regard to case, so MIC collides with Mic although its physical
    // channel is free.
    expectRefusal(u"MIC", u"0", -200003, "31=MIC");
    expectRefusal(u"other", u"1", -200371, "31=other");
    // Channel 0 is free and exists, but it may not follow channel 1. Inputs and outputs have
    // different codes for this.
    expectRefusal(u"other", u"0", device.orderError, "109=other");
    // Counting starts at 0, so the first number beyond the two channels of a PXI-8311 is 2. A
    // number that is too high, text that is no number and an empty configuration share one code.
    expectRefusal(u"other", device.beyondTheModel, -223064, "0=other");
    expectRefusal(u"other", u"x", -223064, "0=other");
    EXPECT_STATUS(addChannel(*task->getDeviceExpert(), u"other", tPhysicalChannelConfiguration()), -223064);

    // Removing a name that was never accepted does no harm. The scan size of 4 bytes, one
    // channel's worth, then proves that none of the refused attempts left a channel behind.
    task->getDeviceExpert()->removeChannel(u"other", status.clear());
    task->verify(status);
    ASSERT_OK(status);
    EXPECT_EQ(task.record<tDMATransferSettings>().scanSize, 4u);

    // Removal ignores case as well. It frees both the name and the order: channel 0 was refused
    // after channel 1, but is accepted once that is gone.
    removeChannel(task, u"mIc");
    task->addChannel(device.prefix + u"0", u"Mic", status);
    EXPECT_OK(status);
  }
}

TEST(DeviceExpert, WithoutChannelsItWithdrawsTheControllerAndTheTransfer) {
  for (const auto& [model, channel] : {std::pair{"PXI-8311", "ai0"}, {"PXI-8322", "ai0"}, {"PXI-8311", "ao0"}}) {
    SCOPED_TRACE(std::string(model) + channel);
    tTestTask task(model, {channel});
    const auto hasController = [&] {
      return task.hasRecord<tAIControllerSettings>() || task.hasRecord<tAOControllerSettings>();
    };
    // The lists are empty until the first verification fills them.
    EXPECT_EQ(allLists(task), "");
    ASSERT_OK(task.verify());
    const std::string lists = allLists(task);
    tStatus2 status;
    EXPECT_TRUE(hasController() && task->getStream(status));

    removeChannel(task, widenBytes(channel));
    // A task without channels is no error for either verification. It has to end up with no steps,
    // no controller, no transfer and no stream, or parts of the earlier task would still run.
    EXPECT_OK(task.verifyTiming());
    EXPECT_OK(task.verify());
    EXPECT_EQ(allLists(task), "");
    EXPECT_FALSE(hasController() || task.hasRecord<tDMATransferSettings>() || task->getStream(status));

    task->addChannel(widenBytes(channel), status);
    // There is no explicit verify() after the channel returns, so start() has to bring the task
    // there itself, with the same lists as before.
    task->start(status);
    EXPECT_OK(status);
    EXPECT_EQ(allLists(task), lists);
  }
}

TEST(DeviceExpert, SavesItsAttributesInTheOrderOfTheFileFormat) {
  // The order is part of the format, as the values are read back one after another. Changing it
  // would make existing files unreadable.
  const std::vector<tAttributeID> input831x{0x186C, 0x1211, 0x2174, 0x2175, 0x2232,
                                            0x2A09, 0x2A0A, 0x29E6, 0x29E7, 0x22B0};
  const struct {
    const char* model;
    const char* channel;
    std::vector<tAttributeID> saved;
  } cases[] = {{"PXI-8346", "ai0", input831x},
               {"PXI-8311", "ai0", input831x},
               {"PXI-8322", "ai0", {0x186C, 0x1211, 0x2174, 0x2175, 0x2232, 0x22B0}},
               {"PXI-8311", "ao0", {0x186D, 0x230B, 0x1453, 0x22B1, 0x22B2}}};
  // These two answer every attribute that any of the cases saves.
  tTestTask input("PXI-8346", {"ai0"});
  const tTestBoard outputBoard("PXI-8311", "Dev2");
  tTestTask output(outputBoard, {"ao0"});
  for (const auto& c : cases) {
    // The values come from a task on the model under test but are read back by the two tasks
    // above, because a PXI-8311 saves four attributes that it does not answer itself.
    const tTestBoard board(c.model, "Dev3");
    tTestTask task(board, {c.channel});
    nKVOBM100::tObjectStream stream;
    tStatus2 status;
    task->getDeviceExpert()->exportAttributes(stream, status);
    // Each import consumes its own part of the stream. An attribute too many or too few shows up
    // as an error or as data left at the end.
    for (const tAttributeID id : c.saved) {
      tAttributeBase* attribute = (c.channel[1] == 'i' ? input : output)->getAttribute(u"", id, status);
      if (attribute) attribute->importUserDesiredValue(stream, status);
    }
    EXPECT_OK(status) << c.model << c.channel;
    EXPECT_TRUE(stream.atEnd());
  }
}

TEST(DeviceExpert, AnswersOnlyTheFaultsThatTheModelDetects) {
  for (const auto& [model, currentFaults] : {std::pair{"PXI-8311", false},
                                             {"PXI-8322", false},
                                             {"PXI-8345", false},
                                             {"PXI-8346", true},
                                             {"USB-8302", true}}) {
    SCOPED_TRACE(model);
    tTestTask task(model, {"ai0"});
    tStatus2 status;
    const auto answers = [&](tAttributeID id) { return task->getDeviceExpert()->getAttribute(id, status) != nullptr; };
    // These four attributes are answered together or not at all.
    for (const tAttributeID id : {0x2A09u, 0x2A0Au, 0x29E6u, 0x29E7u}) EXPECT_EQ(answers(id), currentFaults);
    EXPECT_TRUE(answers(0x22C7));
    EXPECT_FALSE(answers(0x1344));
    // Not answering an attribute gives null and leaves the status good.
    EXPECT_OK(status);
    EXPECT_TRUE(task->getAttribute(u"", kAttributeOverloadedChannels, status)->isDefault());
    EXPECT_EQ(task.get<uint32_t>(kAttributeOverloadedChannelsExist), 0u);
  }
}

TEST(DeviceExpert, OnlyAnInputServesTheSynchronisationObjects) {
  for (const bool isInput : {true, false}) {
    tTestTask task("PXI-8311", {isInput ? "ai0" : "ao0"});
    tStatus2 status;
    EXPECT_EQ(task->getDeviceInterface<iSupportedSyncStrategies>(status) != nullptr, isInput);
    EXPECT_EQ(task->getDeviceInterface<iAccessoryControlOperationSequence>(status) != nullptr, isInput);
    EXPECT_EQ(task->getDeviceInterface<iSynchronousScanningMaster>(status) != nullptr, isInput);
    // The device expert does not hand itself out as one of its interfaces, whether it serves an
    // input or an output.
    EXPECT_EQ(task->getDeviceInterface<iDeviceExpert>(status), nullptr);
    EXPECT_OK(status);
    task->getDeviceExpert()->unsupportedOperation1(nullptr, status);
    EXPECT_STATUS(status, -223060);
  }
}

TEST(DeviceExpert, TheScanningMasterLearnsTheDeviceAndEachChannelsProtocol) {
  tTestTask task("PXI-8322", {"ai0", "ai3"});
  tStatus2 status;
  auto* master = task->getDeviceInterface<iSynchronousScanningMaster>(status);
  auto* protocol = task->getChannelInterface<iSynchronousScanningProtocol>(u"ai3", status);
  ASSERT_OK(task.verify());
  // The master was fetched before verification and must be the same object afterwards, since its
  // users keep the pointer.
  EXPECT_EQ(task->getDeviceInterface<iSynchronousScanningMaster>(status), master);
  EXPECT_EQ(master->getDevice().words(), task.board().guid().words());
  // The list follows the channels of the task. The protocol of ai0 was not requested, and its
  // place holds null.
  EXPECT_EQ(master->getScanningProtocols(), (tScanningProtocolList{nullptr, protocol}));
  // The offset comes from the position in the task, not from the physical number: ai3 is the
  // second channel, so it starts after one sample of 4 bytes.
  EXPECT_EQ(protocol->getByteOffset(), 4u);
}

// The timing expert's share of a list becomes one "timing".
std::string outline(tTestTask& task, tControlList list) {
  // Steps are separated by white space. Those of the channels, the faults, the transfer and the
  // accessory keep their text, as does the controller's step 4100; a run of others becomes one
  // word, so "DMATransfer:4 X:1 Y:2" gives "DMATransfer:4 timing".
  std::istringstream steps(task.list(list));
  std::string text;
  for (std::string step; steps >> step;) {
    const auto has = [&](const char* part) { return step.find(part) != step.npos; };
    if (has("ChannelConfig") || has("Retriever") || has("Overload") || has("DMA") || has("#") ||
        has("AOController:4100")) {
      text += step + ' ';
    } else if (!text.ends_with("timing ")) {
      text += "timing ";
    }
  }
  // Drops the space after the last step. For an empty list the length wraps to the largest value,
  // and substr() then returns the empty text.
  return text.substr(0, text.size() - 1);
}

TEST(DeviceExpert, AnInputsListsHaveAPlaceForEachStepOfAnAccessory) {
  for (const auto& [model, faults, config] :
       {std::tuple<const char*, std::string, std::string>{"PXI-8311", "AIReadPropertyRetriever", "AIChannelConfig831x"},
        {"PXI-8322", "Overload8322", "AIChannelConfig8322"}}) {
    tTestTask task(model, {"ai0"});
    tStatus2 status;
    auto* accessory = task->getDeviceInterface<iAccessoryControlOperationSequence>(status);
    ASSERT_OK(task.verify());
    // Operations are added after verify(), since a verification discards them, as the end of this
    // test shows. Each one gets its phase as its number, so "#0:5" in a list is the operation for
    // phase 5.
    for (uint32_t phase = 0; phase < 8; ++phase) accessory->addOperation(tAccessoryPhase(phase), {0, phase}, status);

    EXPECT_EQ(outline(task, tControlList::kCommit), faults + ":1 " + config + ":1 #0:0 timing #0:1 DMATransfer:1");
    EXPECT_EQ(outline(task, tControlList::kStart), "DMATransfer:2 " + faults + ":2 #0:2 #0:3 timing");
    // Stopping runs through the places of the start in reverse: the timing comes first and the
    // transfer last.
    EXPECT_EQ(outline(task, tControlList::kStop), "timing #0:4 #0:5 " + faults + ":3 DMATransfer:3");
    EXPECT_EQ(outline(task, tControlList::kUncommit),
              "DMATransfer:4 #0:6 timing " + config + ":4 " + faults + ":4 #0:7");
    ASSERT_OK(task.verify());
    EXPECT_EQ(allLists(task).find('#'), std::string::npos);
  }
}

TEST(DeviceExpert, OnlyTheUSBOutputPreparesItsControllerBeforeTheTransfer) {
  // The expected step ends in a space so that an empty one leaves no gap in the text for the
  // PXI-8311.
  for (const auto& [model, prepare] :
       {std::pair<const char*, std::string>{"PXI-8311", ""}, {"USB-8301", "AOController:4100 "}}) {
    tTestTask task(model, {"ao0"});
    ASSERT_OK(task.verify());
    EXPECT_EQ(outline(task, tControlList::kCommit), "timing DMATransfer:1 AOChannelConfig831x:1");
    EXPECT_EQ(outline(task, tControlList::kStart), "AOChannelConfig831x:2 " + prepare + "DMATransfer:2 timing");
    EXPECT_EQ(outline(task, tControlList::kStop), "timing DMATransfer:3 AOChannelConfig831x:3");
    EXPECT_EQ(outline(task, tControlList::kUncommit), "DMATransfer:4 timing AOChannelConfig831x:4");
  }
}

}  // namespace
