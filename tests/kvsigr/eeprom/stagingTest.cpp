#include "emulator/tEEPROM.h"
#include "kvsigcaps/readDeviceCaps.h"
#include "kvsigr/eeprom/maps/tEEPROMCalMap831x.h"
#include "kvsigr/eeprom/stringField.h"
#include "kvsigr/eeprom/tEEPROM831xRuntimeManager.h"
#include "kvsigr/tDirectEEPROMAccess.h"
#include "tests/support/tTestBoard.h"
#include "tests/support/wire.h"

namespace {

using namespace nKVSIGR100;
using nKVEMU100::tBytes;
using nKVEMU100::tEEPROM;
using tWire = std::vector<std::string>;

constexpr uint32_t kUnity = 0x800000;

class Staging : public testing::Test {
 protected:
  Staging() {
    manager.openRuntime(status);
    board->clearLog();
  }

  uint32_t readStored(uint32_t address) {
    uint32_t word = 0;
    manager.readBlock(address, sizeof word, reinterpret_cast<uint8_t*>(&word), status, kEEPROMRefresh);
    return word;
  }

  const tTestBoard board{"PXI-8311"};
  tEEPROM& chip = board->part<tEEPROM>();
  tStatus2 status;
  tEEPROM831xRuntimeManager manager{"", board.guid(), status};
};

TEST_F(Staging, StagedWordsOutliveTheRuntimeAndAreStoredByRegion) {
  manager.writeEEPROMU32(64, 0x11, status, kEEPROMStaged);
  manager.writeEEPROMU32(68, 0x22, status, kEEPROMStaged);
  manager.openRuntime(status);
  EXPECT_EQ(manager.readEEPROMU32(64, status), 0x11U);
  EXPECT_EQ(readStored(64), kUnity);

  board->clearLog();
  manager.commitEEPROMRegion(256, 20, 4, status);
  manager.commitEEPROMRegion(44, 20, 4, status);
  manager.writeChecksum(kEEPROMStaged, status);
  manager.commitEEPROM(status);
  EXPECT_EQ(wireOf(board.takeLog()),
            (tWire{"269 000100001400000004000000", "269 2C0000001400000004000000", "266 00000000", "270"}));
  EXPECT_EQ(readStored(64), 0x11U);
  EXPECT_EQ(readStored(276), 0x11U);
  EXPECT_EQ(readStored(280), kUnity);
  EXPECT_EQ(manager.readEEPROMU32(68, status), kUnity);
  EXPECT_TRUE(chip.hasValidChecksum());
  EXPECT_OK(status);
}

TEST_F(Staging, OnlyWritesInsideArea0AreStaged) {
  const std::pair<uint32_t, bool> cases[] = {{40, false}, {43, false}, {44, true}, {252, true}, {253, false}};
  for (const auto& [address, staged] : cases) {
    manager.writeEEPROMU32(address, address, status, kEEPROMStaged);
    EXPECT_EQ(manager.readEEPROMU32(address, status), address);
    EXPECT_EQ(readStored(address) != address, staged) << address;
  }
}

TEST_F(Staging, RefusedWritesChangeNothing) {
  manager.writeEEPROMU32(64, 0x11, status, kEEPROMStaged);
  const tBytes stored = chip.storedBytes();
  const tBytes working = chip.workingCopy();
  const auto expectRefused = [&] {
    EXPECT_STATUS(status, kStatusBoardRefusedRequest);
    EXPECT_EQ(chip.storedBytes(), stored);
    EXPECT_EQ(chip.workingCopy(), working);
    status.clear();
  };
  manager.commitEEPROMRegion(44, 20, 193, status);
  expectRefused();
  manager.commitEEPROMRegion(400, 0, 212, status);
  expectRefused();
  manager.writeDisableEEPROM(status);
  manager.writeEEPROMU32(68, 0x22, status, kEEPROMStaged);
  expectRefused();
  manager.commitEEPROMRegion(44, 0, 212, status);
  expectRefused();
}

TEST_F(Staging, EmptyBlockIsSentButANullOneIsNot) {
  manager.writeBlock(16, 0, nullptr, status, kEEPROMStaged);
  EXPECT_OK(status);
  manager.writeBlock(16, 1, nullptr, status);
  EXPECT_STATUS(status, -50004);
  manager.readBlock(16, 1, nullptr, status.clear());
  EXPECT_STATUS(status, -50004);
  EXPECT_EQ(wireOf(board.takeLog()), tWire{"259 100000000000000000000000"});

  manager.closeRuntime(status);
  manager.readBlock(16, 1, nullptr, status.clear());
  EXPECT_STATUS(status, -223004);
}

TEST_F(Staging, StringFieldsHoldFourCharacters) {
  writeStringField(manager, 32, u"\u20ACuro12", status);
  EXPECT_EQ(hexOf(std::span(chip.storedBytes()).subspan(32, 10)), "AC20750072006F000000");
  chip.store<uint16_t>(40, 'x');
  EXPECT_EQ(readStringField(manager, 32, status), u"\u20ACuro");
  chip.store<uint16_t>(34, 0);
  EXPECT_EQ(readStringField(manager, 32, status), u"\u20AC");
}

TEST_F(Staging, ExportedWordReadersAgreeWithTheCalibrationMap) {
  const tEEPROMCalMap831x map(readDeviceCaps(board.proxy(), status), status);
  const struct {
    uint32_t direction;
    uint32_t gainCode;
    int16_t decibels;
  } ranges[] = {{0, 11, -20}, {0, 9, -10},  {0, 8, 0},    {0, 7, 10}, {0, 5, 20},
                {0, 3, 30},   {1, 14, -40}, {1, 11, -20}, {1, 8, 0}};
  constexpr decltype(&KV831xreadEEPROMAIGain) kReaders[2][2] = {{KV831xreadEEPROMAIGain, KV831xreadEEPROMAIOffset},
                                                                {KV831xreadEEPROMAOGain, KV831xreadEEPROMAOOffset}};
  for (const auto& range : ranges) {
    for (const uint32_t coefficient : {kCoefficientGain, kCoefficientOffset}) {
      const uint32_t address = map.getCoefficientAddress(range.direction, coefficient, 1, range.gainCode, 38, status);
      EXPECT_EQ(readStored(address), coefficient == kCoefficientGain ? kUnity : 0) << "from the factory";
      KV831xwriteEEPROMU32("Dev1", address, address);
      EXPECT_EQ(kReaders[range.direction][coefficient]("Dev1", 1, range.decibels), address);
    }
  }
  KV831xCloseEEPROMSession();
}

TEST(WholeImageStaging, StagedBytesAreDroppedAndTheChecksumIsComputed) {
  const struct {
    const char* model;
    const tEEPROMProtocol& protocol;
    uint32_t size;
    const char* write;
    uint16_t checksum;
  } cases[] = {{"PXI-8346", kEEPROMProtocol831x, 2048, "259 FF070000010000000000000007", 0xF602},
               {"PXIe-8347", kEEPROMProtocol831x, 4096, "259 FF0F0000010000000000000007", 0xEE02},
               {"USB-8301", kEEPROMProtocolLumabox, 2048, "259 FF07000001000000000000000700000000", 0xF602}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const tTestBoard board(c.model);
    board->part<tEEPROM>().erase();
    tStatus2 status;
    tEEPROM831xRuntimeManager manager("", board.guid(), status, c.protocol);
    const tOpenRuntime eeprom(manager, status);
    const uint8_t byte = 7;
    eeprom->writeBlock(c.size - 1, 1, &byte, status, kEEPROMStaged);
    EXPECT_EQ(wireOf(board.takeLog().back()), c.write);
    EXPECT_EQ(eeprom->readEEPROMU8(c.size - 1, status), 7);
    EXPECT_EQ(eeprom->readEEPROMChecksum(0, status), c.checksum);
    eeprom->commitEEPROM(status);
    EXPECT_EQ(eeprom->readEEPROMU8(c.size - 1, status), 0xFF);
    eeprom->readEEPROMU8(c.size, status);
    EXPECT_STATUS(status, kStatusBoardRefusedRequest);
  }
}

}  // namespace
