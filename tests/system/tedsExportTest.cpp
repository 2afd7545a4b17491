#include "emulator/tDriver.h"
#include "host/loader/tLoadedLibrary.h"
#include "kvsigr/tDirectEEPROMAccess.h"
#include "tests/support/tTestBoard.h"
#include "tests/system/tDeviceWithoutCaps.h"

namespace {

using namespace nKVEMU100;
using tBlock = std::array<uint8_t, 8>;

constexpr int32_t kWarning = 200001;

class TEDSExport : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(getIDBlock); }

  const nHost::tLoadedLibrary library;
  decltype(&nKVSIGR100_sigTEDSGet8ByteIDBlock) getIDBlock =
      library.find<decltype(nKVSIGR100_sigTEDSGet8ByteIDBlock)>("nKVSIGR100_sigTEDSGet8ByteIDBlock");
};

TEST_F(TEDSExport, ReadsTheBlockOfTheNamedInputAndReleasesIt) {
  const struct {
    const char* model;
    const char* name;
    uint8_t channel;
  } cases[] = {{"PXIe-8347", "Dev1/ai15", 15}, {"USB-8301", "/dev1/AI3", 3}};
  for (const auto& c : cases) {
    const tTestBoard board(c.model);
    tBlock block{};
    int32_t code = kWarning;
    getIDBlock(c.name, block.data(), &code);
    EXPECT_EQ(code, kWarning);
    EXPECT_EQ(block, (tBlock{0x14, c.channel, 0, 0, 0, 0, 0, 0xA5}));
    const auto codes = board.takeCodes();
    ASSERT_GE(codes.size(), 3U);
    EXPECT_EQ(std::vector(codes.end() - 3, codes.end()), (std::vector<uint32_t>{20, 16, 21}));
  }
}

TEST_F(TEDSExport, RefusesWhatHasNoSensor) {
  const tTestBoard lumabox("USB-8301");
  const tTestBoard withoutTEDS("PXI-8322", "Dev2");
  const tTestBoard loader(allModels().back().name, "Loader");
  const tDeviceWithoutCaps stranger("Stranger", tDeviceWithoutCaps::kPresent);
  const tDeviceWithoutCaps absent("Absent", tDeviceWithoutCaps::kAbsent);
  const std::pair<const char*, int32_t> cases[] = {
      {nullptr, -200461},
      {"Dev1/ao0", -200461},
      {"Dev1/ai4", -200461},
      {"Loader/ai0", -200461},
      {"Stranger/ai0", -223091},
      {"Absent/ai0", -200461},
      {"Dev2/ai0", -89000},
      {"Dev3/ai0", kStatusDeviceNotFound},
      {"Dev1", kStatusDeviceNameUnusable},
      {"Dev1/", kStatusDeviceNameUnusable},
      {"Dev1/x/ai0", kStatusDeviceNameUnusable},
  };
  for (const auto& [name, expected] : cases) {
    tBlock block{};
    int32_t code = 0;
    getIDBlock(name, block.data(), &code);
    EXPECT_EQ(code, expected) << (name ? name : "null");
    EXPECT_EQ(block, tBlock{});
  }
  int32_t code = 0;
  getIDBlock("Dev1/ai0", nullptr, &code);
  EXPECT_EQ(code, -50004);
}

TEST_F(TEDSExport, LeavesNothingBehindWhateverFails) {
  const tTestBoard board("USB-8302", "ADeviceWithALongName");
  const auto readBlock = [&](tStatus2& status) {
    tBlock block{};
    getIDBlock("ADeviceWithALongName/ai4", block.data(), &status.code());
    EXPECT_EQ(block[1], status.isFatal() ? 0 : 4);
  };
  sweepAllocationFailures(readBlock);
  EXPECT_TRUE(board->part<tDriver>().selectedTEDSChannels.empty());
  sweepRequestFailures(board, readBlock);
}

}  // namespace
