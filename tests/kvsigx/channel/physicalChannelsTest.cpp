/*
 * Checks the list of physical channels that the device configuration reports for each model:
 * names, expert classes, usage types, terminal configurations and the device they belong to. A
 * test registers a board, asks for its channels by GUID and compares the entries by position,
 * inputs first. The function under test appends to the caller's vector, so several devices can be
 * gathered in one list.
 */
#include "kvdcfgu/tDHWConfiguration.h"
#include "tests/support/tTestBoard.h"

namespace {

using nKVDCFG100::tPhysicalChannelInfo;
using tNumbers = std::vector<int32_t>;

void listChannels(const tGUID& device, tVector<tPhysicalChannelInfo>& channels, tStatus2& status) {
  nKVDCFG100::tDHWConfiguration().getCapabilityAccess().getDevicePhysicalChannels(device, channels, status);
}

tNumbers numbersOf(const tVector<int32_t>& list) { return {list.begin(), list.end()}; }

TEST(PhysicalChannels, EveryModelListsItsInputsThenItsOutputs) {
  // The same six usages as in the next list, but in another order. The comparison respects the
  // order, so the two lists cannot be merged.
  const tNumbers usages8322{1000010322, 1000010354, 1000010356, 1000014835, 1000015895, 1000015966};
  const tNumbers all{1000010322, 1000010354, 1000010356, 1000015895, 1000015966, 1000014835};
  // Lacks 1000015895 and 1000015966, while the next list lacks 1000014835 instead.
  const tNumbers withoutIEPE{1000010322, 1000010354, 1000010356, 1000014835};
  const tNumbers withoutDC{1000010322, 1000010354, 1000010356, 1000015895, 1000015966};
  const tNumbers pseudoDifferential{12529};
  const tNumbers both{12529, 10106};
  const struct {
    std::vector<const char*> models;
    size_t inputs, outputs;
    tNumbers usages, terminals;
    // The default serves the groups that name no expert; only the 8322 and 8324 models and the
    // QRT-5531 override it.
    std::string inputExpert = "nKVSIGX100::tAIDeviceExpert831x";
  } groups[] = {
      {{"PXI-8322", "PXI-8322XRA", "PCI-8322", "PCI-8322XRA", "QRT-5531"},
       8,
       0,
       usages8322,
       pseudoDifferential,
       "nKVSIGX100::tAIDeviceExpert8322"},
      {{"PCI-8324", "PCI-8324XRA"}, 4, 0, usages8322, pseudoDifferential, "nKVSIGX100::tAIDeviceExpert8322"},
      {{"PXI-8311", "PXI-8311eKZ", "PXI-8311TEDS", "PXI-8311eKZTEDS", "PCI-8311"}, 2, 2, all, both},
      {{"PXI-8312", "PXI-8312eKZ", "PCI-8312"}, 4, 0, all, both},
      {{"PXI-8315"}, 4, 0, withoutIEPE, both},
      {{"PXI-8346", "PXIe-8346", "PXI-8348", "PXIe-8348"}, 16, 0, withoutDC, pseudoDifferential},
      {{"PXI-8345"}, 16, 0, withoutIEPE, pseudoDifferential},
      {{"PXIe-8347", "PXIe-8349"}, 16, 0, all, pseudoDifferential},
      {{"PXIe-8342"}, 8, 0, all, pseudoDifferential},
      {{"USB-8301"}, 4, 1, all, pseudoDifferential},
      {{"USB-8302"}, 5, 0, all, pseudoDifferential},
      {{"USB-830x Loader"}, 0, 0, {}, {}},
  };
  for (const auto& group : groups) {
    for (const char* model : group.models) {
      SCOPED_TRACE(model);
      const tTestBoard board(model);
      tStatus2 status;
      tVector<tPhysicalChannelInfo> channels;
      listChannels(board.guid(), channels, status);
      ASSERT_OK(status);
      // Stops this test on a wrong count, because the position alone decides below whether an
      // entry is checked as an input or an output. The loader model must succeed with an empty
      // list.
      ASSERT_EQ(channels.size(), group.inputs + group.outputs);
      for (size_t i = 0; i < channels.size(); ++i) {
        const bool isInput = i < group.inputs;
        // The numbering starts again at 0 for the outputs: on a PXI-8311, entry 2 follows two
        // inputs and is ao0.
        EXPECT_EQ(narrowASCII(channels[i].getName()),
                  isInput ? "ai" + std::to_string(i) : "ao" + std::to_string(i - group.inputs));
        EXPECT_EQ(channels[i].getExpert().view(), isInput ? group.inputExpert : "nKVSIGX100::tAODeviceExpert831x");
        EXPECT_EQ(numbersOf(channels[i].getUsageTypes()), isInput ? group.usages : tNumbers{1100010322});
        // The terminal configurations are expected to be the same for the inputs and the outputs
        // of a model, unlike the usage types.
        EXPECT_EQ(numbersOf(channels[i].getSupportedTerminalConfigurationTypes()), group.terminals);
        EXPECT_EQ(channels[i].device.words(), board.guid().words());
      }
    }
  }
}

TEST(PhysicalChannels, EarlierEntriesStayInFrontAndAnUnknownDeviceAddsNone) {
  const tTestBoard first("PCI-8324"), second("USB-8302", "Dev2");
  tStatus2 status;
  tVector<tPhysicalChannelInfo> channels;
  listChannels(first.guid(), channels, status);
  listChannels(second.guid(), channels, status);
  ASSERT_OK(status);
  // A GUID that belongs to no device raises an error, but the entries already gathered must stay
  // untouched.
  listChannels(tGUID(), channels, status);
  EXPECT_STATUS(status, kStatusDeviceNotFound);
  ASSERT_EQ(channels.size(), 9u);
  // Four inputs come from the first board and five from the second, so entries 3 and 4 lie on
  // either side of the seam.
  EXPECT_EQ(channels[3].device.words(), first.guid().words());
  EXPECT_EQ(channels[4].device.words(), second.guid().words());
}

TEST(PhysicalChannels, AFailedAllocationLeavesOnlyCompleteEntries) {
  const tTestBoard board("PXI-8311");
  sweepAllocationFailures([&](tStatus2& status) {
    tVector<tPhysicalChannelInfo> channels;
    listChannels(board.guid(), channels, status);
    // A PXI-8311 has two inputs and two outputs. A shorter list is allowed only together with the
    // out of memory code, and a full one only with success.
    EXPECT_STATUS(status, channels.size() == 4 ? 0 : kStatusOutOfMemory);
    for (const tPhysicalChannelInfo& channel : channels) {
      // An entry whose own allocation failed must not remain in the list, so whatever is there has
      // all its usage types: six for an input and one for an output.
      EXPECT_FALSE(channel.allocationFailed());
      EXPECT_EQ(channel.getUsageTypes().size(), channel.getName()[1] == u'i' ? 6u : 1u);
    }
  });
}

}  // namespace
