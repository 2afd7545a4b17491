#include "emulator/tEEPROM.h"
#include "host/loader/tLoadedLibrary.h"
#include "kvsigr/tDirectEEPROMAccess.h"
#include "tests/support/tTestBoard.h"
#include "tests/system/tDeviceWithoutCaps.h"

namespace {

using namespace nKVEMU100;
using tCodes = std::vector<uint32_t>;

constexpr int32_t kWarning = 200001;
constexpr int32_t kEarlierError = -200001;

class EEPROMSessions : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(open && read && write && writeChecksum && close); }

  const nHost::tLoadedLibrary library;
  const tLeakCheck leakCheck;
  const tRuntimeCheck runtimeCheck;
  decltype(&nKVSIGR100_sigEEPROMSessionOpen) open = FIND_EXPORT(nKVSIGR100_sigEEPROMSessionOpen);
  decltype(&nKVSIGR100_sigEEPROMReadBlock) read = FIND_EXPORT(nKVSIGR100_sigEEPROMReadBlock);
  decltype(&nKVSIGR100_sigEEPROMWriteBlock) write = FIND_EXPORT(nKVSIGR100_sigEEPROMWriteBlock);
  decltype(&nKVSIGR100_sigEEPROMWriteChecksum) writeChecksum = FIND_EXPORT(nKVSIGR100_sigEEPROMWriteChecksum);
  decltype(&nKVSIGR100_sigEEPROMSessionClose) close = FIND_EXPORT(nKVSIGR100_sigEEPROMSessionClose);
  const tBytes data{0xAA, 0xBB, 0xCC};
};

const tCodes kDirectCommands{1, 259, 266, 4};
const tCodes kCachedCommands{12, 1, 263, 259, 259, 4};
const struct {
  const char* model;
  uint32_t size;
  const tCodes& commands;
} kLayouts[] = {{"PXI-8311", 512, kDirectCommands},
                {"PXI-8322", 512, kDirectCommands},
                {"PXI-8346", 2048, kCachedCommands},
                {"PXIe-8347", 4096, kCachedCommands},
                {"USB-8301", 2048, kCachedCommands}};

TEST_F(EEPROMSessions, WhatOneStoresTheNextReads) {
  for (const auto& layout : kLayouts) {
    SCOPED_TRACE(layout.model);
    const tTestBoard board(layout.model);
    const auto& eeprom = board->part<tEEPROM>();
    tBytes expected = eeprom.storedBytes();
    std::ranges::copy(data, expected.end() - 3);

    int32_t code = kWarning;
    tEEPROMSession* session = open("DEV1", &code);
    write(session, layout.size - 3, 3, data.data(), 1, &code);
    writeChecksum(session, &code);
    close(session, &code);
    EXPECT_EQ(code, kWarning);
    EXPECT_EQ(board.takeCodes(), layout.commands);
    EXPECT_TRUE(eeprom.hasValidChecksum());

    board->powerCycle();
    tBytes readBack(layout.size);
    session = open("Dev1", nullptr);
    read(session, 0, layout.size, readBack.data(), 0, nullptr);
    close(session, nullptr);
    std::copy_n(eeprom.storedBytes().begin(), 2, expected.begin());
    EXPECT_EQ(readBack, expected);
  }
}

TEST_F(EEPROMSessions, AWriteWithoutWriteThroughIsLostAtClose) {
  for (const char* model : {"PXI-8346", "USB-8302"}) {
    const tTestBoard board(model);
    const auto& eeprom = board->part<tEEPROM>();
    int32_t code = 0;
    tBytes readBack(3);
    tEEPROMSession* session = open("Dev1", &code);
    write(session, 2000, 3, data.data(), 0, &code);
    read(session, 2000, 3, readBack.data(), 0, &code);
    EXPECT_EQ(readBack, data);
    writeChecksum(session, &code);
    close(session, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(eeprom.working<uint32_t>(2000), 0U);
    EXPECT_EQ(eeprom.stored<uint16_t>(0), eeprom.computeChecksum() + 0xAA + 0xBB + 0xCC);
  }
}

TEST_F(EEPROMSessions, NoneIsOpenedWithoutAUsableDevice) {
  const tTestBoard board("PXI-8311");
  const tTestBoard loader(allModels().back().name, "Loader");
  const tDeviceWithoutCaps stranger("Stranger", tDeviceWithoutCaps::kPresent);
  const tDeviceWithoutCaps absent("Absent", tDeviceWithoutCaps::kAbsent);
  const struct {
    const char* device;
    int32_t before, after;
  } cases[] = {
      {nullptr, 0, -50303},     {"", kWarning, -50303}, {"Dev2", 0, kStatusDeviceNotFound},    {"Loader", 0, -223029},
      {"Stranger", 0, -223091}, {"Absent", 0, 50002},   {"Dev1", kEarlierError, kEarlierError}};
  for (const auto& c : cases) {
    int32_t code = c.before;
    EXPECT_EQ(open(c.device, &code), nullptr);
    EXPECT_EQ(code, c.after);
  }

  std::array<int32_t, 4> codes{};
  uint8_t byte = 0;
  read(nullptr, 0, 1, &byte, 0, &codes[0]);
  write(nullptr, 0, 1, &byte, 1, &codes[1]);
  writeChecksum(nullptr, &codes[2]);
  close(nullptr, &codes[3]);
  EXPECT_EQ(codes, (std::array{-50303, -50303, -50303, -50303}));
}

TEST_F(EEPROMSessions, OneWhoseRuntimeDoesNotOpenMustStillBeClosed) {
  for (const auto& layout : kLayouts) {
    SCOPED_TRACE(layout.model);
    const tTestBoard board(layout.model);
    board->failRequestWithCode(1);
    int32_t code = 0;
    tEEPROMSession* session = open("Dev1", &code);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(code, kStatusBoardFailure);
    close(session, &code);

    code = 0;
    writeChecksum(session, &code);
    EXPECT_EQ(code, -223004);
    close(session, nullptr);
  }
}

TEST_F(EEPROMSessions, LeaveNothingBehindWhateverFails) {
  for (const auto& layout : kLayouts) {
    SCOPED_TRACE(layout.model);
    const tTestBoard board(layout.model);
    auto& eeprom = board->part<tEEPROM>();
    const auto label = [&](tStatus2& status) {
      eeprom.store<uint8_t>(500, 0);
      tEEPROMSession* session = open("Dev1", &status.code());
      write(session, 500, 3, data.data(), 1, &status.code());
      EXPECT_EQ(eeprom.stored<uint8_t>(500), status.isFatal() ? 0 : 0xAA);
      close(session, nullptr);
    };
    sweepRequestFailures(board, label);
    sweepAllocationFailures(label);
  }
}

}  // namespace
