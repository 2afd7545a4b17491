#include "emulator/tEEPROM.h"
#include "tests/support/tScopedSetting.h"
#include "tests/support/tTestBoard.h"
#include "tests/support/wire.h"

namespace {

using nKVEMU100::tBytes;
using nKVEMU100::tEEPROM;
using tWire = std::vector<std::string>;

class FormatUpgrade : public testing::Test {
 protected:
  void initialize(tStatus2& result) const { nKVRTL120::tDriverBroker::initializeDriver(board.guid(), result); }

  // The commands that the initializer sends to change the EEPROM.
  tWire writesOfInitialize() {
    initialize(status);
    auto log = board.takeLog();
    std::erase_if(log,
                  [](const auto& request) { return request.supervisor.empty() || !request.input || request.output; });
    return wireOf(log);
  }

  std::string storedHex(uint32_t address, size_t count) const {
    return hexOf(std::span(chip.storedBytes()).subspan(address, count));
  }

  const tScopedSetting noPassword{"DefaultPassword", std::nullopt};
  const tTestBoard board{"PXI-8322"};
  tEEPROM& chip = board->part<tEEPROM>();
  tStatus2 status;
};

TEST_F(FormatUpgrade, BlankEEPROMIsUpgradedOnce) {
  chip.erase();
  initialize(status);
  // clang-format off
  EXPECT_EQ(wireOf(board.takeLog()), (tWire{
      "22 > 4", "12 > 4", "3", "1",
      "1",
      "263 F6000000" "0A000000 > 10",
      "260 05000000 > 1",
      "262 76000000 > 4",
      "262 7A000000 > 4",
      "259 76000000" "08000000" "0000000000000000",
      "259 E6000000" "08000000" "0000000000000000",
      "259 82000000" "0A000000" "57005100000000000000",
      "259 F6000000" "0A000000" "4B005200560041000000",
      "258 7E000000" "00000000",
      "258 EA000000" "00000000",
      "263 26000000" "0A000000 > 10",
      "256 2600000000", "256 2700000000", "256 2800000000", "256 2900000000", "256 2A00000000",
      "256 2B00000000", "256 2C00000000", "256 2D00000000", "256 2E00000000", "256 2F00000000",
      "256 05000000" "05",
      "266 00000000",
      "4"}));
  // clang-format on
  EXPECT_TRUE(chip.hasValidChecksum());
  EXPECT_EQ(writesOfInitialize(), tWire{});
  EXPECT_OK(status);
}

TEST_F(FormatUpgrade, VersionAndVendorCodeDecideWhatIsWritten) {
  // The factory's date and user string are kept, which leaves five of the fields, the version and the checksum.
  constexpr size_t kRewrite = 7;
  const struct {
    uint8_t version;
    std::u16string_view vendorCode;
    size_t writes;
  } cases[] = {{5, u"KRVA", 0},   {4, u"KRVA", 0},        {254, u"KRVA", 0},     {5, u"KRVAx", 0},
               {255, u"KRVA", 2}, {3, u"KRVA", kRewrite}, {5, u"KRV", kRewrite}, {5, u"krva", kRewrite}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    chip.store(5, c.version);
    chip.storeText(246, c.vendorCode);
    EXPECT_EQ(writesOfInitialize().size(), c.writes);
    EXPECT_EQ(chip.stored<uint8_t>(5), c.writes ? 5 : c.version);
  }
}

TEST_F(FormatUpgrade, FieldsThatAreNotWhollyErasedAreKept) {
  chip.erase();
  chip.store(122, 0U);
  chip.store<uint8_t>(47, 0xFE);
  initialize(status);
  EXPECT_EQ(storedHex(118, 8), "FFFFFFFF00000000");
  EXPECT_EQ(storedHex(38, 10), "FFFFFFFFFFFFFFFFFFFE");
  EXPECT_EQ(storedHex(230, 12), "0000000000000000FFFFFFFF");
}

TEST_F(FormatUpgrade, PasswordComesFromTheSetting) {
  const std::pair<const char*, const char*> cases[] = {{"Ab12", "41006200310032000000"}, {"", "00000000000000000000"}};
  for (const auto& [password, field] : cases) {
    const tScopedSetting setting("DefaultPassword", password);
    chip.erase();
    initialize(status);
    EXPECT_EQ(storedHex(130, 10), field);
  }

  const tScopedSetting setting("DefaultPassword", "Ab123");
  initialize(status);
  EXPECT_OK(status);
  chip.erase();
  initialize(status);
  EXPECT_STATUS(status, -200109);
  EXPECT_EQ(reportOf(status), "");
  EXPECT_EQ(chip.storedBytes(), tBytes(512, 0xFF));
}

TEST_F(FormatUpgrade, SimulatedBoardIsLeftAlone) {
  chip.erase();
  board->setSimulated(true);
  initialize(status);
  EXPECT_EQ(board.takeCodes(), (std::vector{22U, 12U, 3U, 1U}));
}

TEST_F(FormatUpgrade, FailureStopsTheWritesAndLeavesNothingBehind) {
  sweepRequestFailures(board, [&](tStatus2& result) {
    chip.erase();
    initialize(result);
    const auto log = board.takeLog();
    const auto failed = std::ranges::find(log, kStatusBoardFailure, &nKVEMU100::tRequest::status);
    if (failed == log.end()) return;
    EXPECT_STATUS(result, kStatusBoardFailure);
    for (auto later = failed + 1; later != log.end(); ++later) EXPECT_EQ(later->code, 4U);
  });
  // A check that fails half-way must not take a good EEPROM for a blank one.
  chip.store<uint8_t>(230, 1);
  sweepRequestFailures(board, [&](tStatus2& result) { initialize(result); });
  sweepAllocationFailures([&](tStatus2& result) { initialize(result); });
  EXPECT_EQ(chip.stored<uint8_t>(230), 1);
}

}  // namespace
