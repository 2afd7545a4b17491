/*
 * Runs the cached storages of the Tessera and Lumabox families against emulated boards and
 * compares the manager's image, the bytes in the emulated EEPROM and the requests in the board's
 * log. The CachedManager tests repeat on three layouts; the later tests pick models of their own.
 * Opening reads the whole image, a write whose last argument is 0 changes that image alone, and a
 * commit sends it back. Where the log is taken or cleared matters, because the next expectation
 * covers all requests made since.
 */
#include "kvsigr/calibration/storage/tLumaboxEEPROMRuntimeManager.h"
#include "kvsigr/calibration/storage/tTesseraEEPROMRuntimeManager.h"
#include "tests/kvsigr/calibration/storage/tStorageBench.h"

namespace nKVSIGR100 {
namespace {

using nKVTRM110::iCalibrationStorage;

struct tLayoutCase {
  const char* model;
  const char* primitive;
  uint32_t size;
  // The size as a request carries it, little-endian in hex: 2048 is 0x800, hence 00 08 00 00.
  const char* sizeOnWire;
  uint32_t padding;
  // The checksum is the low 16 bits of the sum of all bytes after the first two. For 2048 bytes of
  // 0xFF that is 2046 * 255 = 521730 = 0x7F602, which leaves 0xF602.
  uint16_t checksumOfAllOnes;
};

class CachedManager : public testing::TestWithParam<tLayoutCase> {
 protected:
  tStorageBench bench{GetParam().model};
  const uint32_t size = GetParam().size;
  tStatus2 status;
};

INSTANTIATE_TEST_SUITE_P(Layouts, CachedManager,
                         testing::Values(tLayoutCase{"PXI-8346", "tEEPROM831x", 2048, "00080000", 0, 0xF602},
                                         tLayoutCase{"PXIe-8347", "tEEPROM831x", 4096, "00100000", 0, 0xEE02},
                                         tLayoutCase{"USB-8301", "tSIGLumaboxConfluxEEPROM", 2048, "00080000", 4,
                                                     0xF602}));

// Every operation that needs an image, each on a status of its own.
std::vector<int32_t> tryEveryAccess(tCachedEEPROMRuntimeManager& manager) {
  // A shared status would carry the first error into the later calls and hide their own answers.
  // Callers compare the result with nine codes, so an access added here changes their count too.
  std::array<tStatus2, 9> statuses;
  uint8_t byte = 0;
  tValue<uint32_t> word(8388608);
  // A last argument of 1 involves the device: a read refreshes the image first, and a write goes
  // through to the EEPROM.
  manager.readBlock(0, 1, &byte, statuses[0], 1);
  manager.writeBlock(0, 1, &byte, statuses[1], 1);
  manager.writeChecksum(1, statuses[2]);
  manager.enableWrites(statuses[3]);
  manager.commit(statuses[4]);
  manager.restoreExternalCalibration(statuses[5]);
  manager.storeValueWriteThrough(markedItem({6244}), word, statuses[6]);
  manager.storeValueCached(tConstant{u"ai0", kGain}, word, statuses[7]);
  manager.loadValueKind2(stringItem(14690), word, statuses[8]);
  std::vector<int32_t> codes;
  for (const tStatus2& status : statuses) codes.push_back(status.getCode());
  return codes;
}

TEST_P(CachedManager, ReadsTheImageOnceAndCommitsItInOneBlock) {
  bench->open(status);
  const auto opening = bench.board.takeLog();
  const std::string wholeImage = std::string("00000000") + GetParam().sizeOnWire + "01000000";
  ASSERT_EQ(wireOf(opening), (tWire{"1", "263 " + wholeImage + " > " + std::to_string(size)}));
  EXPECT_EQ(opening[0].supervisor, std::string("nKVSIGR100::") + GetParam().primitive + "PrimitiveSupervisor");
  EXPECT_EQ(bench.image(), bench.eeprom.storedBytes());

  tBytes expected(size, 0xFF);
  // The 0 keeps these bytes in the image, so the log below shows no block before that of the
  // commit.
  bench->writeBlock(0, size, expected.data(), status, 0);
  bench->enableWrites(status);
  bench->commit(status);
  bench->close(status);
  EXPECT_OK(status);
  patch(expected, 0, 2, GetParam().checksumOfAllOnes);
  EXPECT_EQ(bench.eeprom.storedBytes(), expected);
  const std::string block = "259 " + wholeImage + hexOf(expected) + hexOf(tBytes(GetParam().padding));
  // Request 265 comes from enableWrites and 4 from close. The commit makes the three between them:
  // the block, 270, and 267 with its two-byte answer.
  EXPECT_EQ(wireOf(bench.board.takeLog()), (tWire{"265", block, "270", "267 00000000 > 2", "4"}));
}

TEST_P(CachedManager, NoticesACellThatDoesNotTakeItsByte) {
  bench.open();
  bench.eeprom.wornOutAddress = size - 1;
  const uint8_t byte = 7;
  bench->writeBlock(size - 1, 1, &byte, status, 0);
  // The worn cell keeps its old byte while the image and its checksum count the 7, so the commit
  // has to report the difference.
  bench->commit(status);
  EXPECT_STATUS(status, kStatusEEPROMChecksumMismatch);

  bench.eeprom.wornOutAddress.reset();
  // No second writeBlock is needed, since the failed commit has left the 7 in the image.
  bench->commit(status.clear());
  EXPECT_OK(status);
  EXPECT_EQ(bench.eeprom.storedBytes().back(), 7);
}

TEST_P(CachedManager, RefusesBlocksThatLeaveTheImage) {
  bench.open();
  const tBytes before = bench.image();
  tBytes buffer(2, 0x5A);
  // In 32 bits 0xFFFFFFFF + 2 wraps to 1, so a check on the plain sum of address and count would
  // let such blocks through. An address past the end is refused even for an empty block.
  const struct {
    uint32_t address, count;
    uint8_t* bytes;
    int32_t code;
  } cases[] = {{size - 1, 2, buffer.data(), kStatusInvalidInternalArgument},
               {size + 1, 0, buffer.data(), kStatusInvalidInternalArgument},
               {0xFFFFFFFF, 2, buffer.data(), kStatusInvalidInternalArgument},
               {2, 0xFFFFFFFF, buffer.data(), kStatusInvalidInternalArgument},
               {0, 1, nullptr, kStatusNullPointer}};
  for (const auto& c : cases) {
    bench->readBlock(c.address, c.count, c.bytes, status.clear(), 1);
    EXPECT_STATUS(status, c.code);
    bench->writeBlock(c.address, c.count, c.bytes, status.clear(), 1);
    EXPECT_STATUS(status, c.code);
  }
  EXPECT_EQ(buffer, tBytes(2, 0x5A));
  EXPECT_EQ(bench.image(), before);
  EXPECT_EQ(bench.board.takeCodes(), tCodes{});
}

TEST_P(CachedManager, ARefreshDropsUnsavedChangesUnlessItFails) {
  bench.open();
  uint8_t byte = 7;
  bench->writeBlock(size - 1, 1, &byte, status, 0);
  bench.board->failRequest(1);
  // A 9 that survives the call shows that the failed read left the caller's buffer alone.
  byte = 9;
  bench->readBlock(size - 1, 1, &byte, status, 1);
  EXPECT_STATUS(status, kStatusBoardFailure);
  EXPECT_EQ(byte, 9);
  EXPECT_EQ(bench.image().back(), 7);

  // This refresh succeeds and replaces the image, so the staged 7 is lost and the device's 0 comes
  // back.
  bench->readBlock(size - 1, 1, &byte, status.clear(), 1);
  EXPECT_EQ(byte, 0);
}

TEST_P(CachedManager, BytesThatTheDeviceRefusedDoNotSpoilTheNextChecksum) {
  bench.open();
  const tBytes before = bench.eeprom.storedBytes();
  bench.eeprom.writeProtected = true;
  const uint8_t byte = 7;
  bench->writeBlock(size - 1, 1, &byte, status, 1);
  EXPECT_STATUS(status, kStatusBoardRefusedRequest);
  // A write-through that the device refuses must also be undone in the image.
  EXPECT_EQ(bench.image(), before);

  bench->enableWrites(status.clear());
  // Had the refused 7 stayed in the image, the checksum sent here would count a byte that the
  // device does not hold.
  bench->writeChecksum(1, status);
  EXPECT_STATUS(status, kStatusSuccess);
  EXPECT_EQ(bench.eeprom.storedBytes(), before);
}

TEST_P(CachedManager, TouchesNothingUnlessItsImageWasRead) {
  // Closed means that all nine accesses fail with the same code and that no request reaches the
  // board.
  const auto expectClosed = [&] {
    bench.board->clearLog();
    EXPECT_FALSE(bench->isOpen(status.clear()));
    EXPECT_EQ(tryEveryAccess(*bench.operator->()), std::vector(9, kStatusRuntimeNotOpen));
    EXPECT_EQ(bench.board.takeCodes(), tCodes{});
  };
  expectClosed();

  bench.open();
  // The manager is open at this point. A reopening that cannot read the image must not leave the
  // old one in use.
  bench.board->failRequestWithCode(263);
  bench->open(status);
  EXPECT_STATUS(status, kStatusBoardFailure);
  expectClosed();

  bench.open();
  // The close takes effect even though the board fails its request.
  bench.board->failRequestWithCode(4);
  bench->close(status);
  EXPECT_STATUS(status, kStatusBoardFailure);
  expectClosed();
}

TEST_P(CachedManager, OnlyTheLumaboxClosesUnderAnError) {
  bench.open();
  raise(status, kStatusGenericFailure);
  EXPECT_FALSE(bench->isOpen(status));
  bench->close(status);
  // The status is cleared before asking, because isOpen answers false under an error even while
  // the manager is open.
  EXPECT_EQ(bench->isOpen(status.clear()), !std::string_view(GetParam().model).starts_with("USB"));
}

TEST_P(CachedManager, LeavesNothingBehindWhateverFails) {
  const tBytes factory = bench.eeprom.storedBytes();
  const tCalibrationContext items[] = {tConstant{u"ai1", kGain}, markedItem({6244}), stringItem(14690)};
  tValue<uint32_t> gain(8400000);
  tValue<tCaseInsensitiveBasicString> text(u"A text beyond the short form");
  // Runs again for each injected failure, so it starts by restoring the factory bytes and attaches
  // a client of its own.
  const auto calibrate = [&](tStatus2& local) {
    bench.eeprom.storeBytes(0, factory);
    const auto client = bench.board.attachClient(local);
    auto* storage = client ? nKVRTL120::getInterfaceAs<iCalibrationStorage>(*client, local) : nullptr;
    if (!storage) return;
    storage->open(local);
    storage->storeValueCached(items[0], gain, local);
    storage->storeValueCached(items[1], gain, local);
    storage->storeValueCached(items[2], text, local);
    storage->commit(local);
    // The checksum and the untouched string at 22 must be sound whatever failed. The new text at
    // 32 is required only if no fatal error came up.
    EXPECT_TRUE(bench.eeprom.hasValidChecksum());
    EXPECT_EQ(bench.eeprom.stored<char16_t>(22), u'K');
    if (local.isNotFatal()) {
      EXPECT_EQ(bench.eeprom.stored<char16_t>(32), u'A');
    }
  };
  sweepRequestFailures(bench.board, calibrate);
  sweepAllocationFailures(calibrate);
}

TEST(CachedManagers, RestoreTheExternalAreaAndCommit) {
  struct tCopy {
    uint32_t from, to, count;
  };
  // The PXIe model needs two copies because the 32 bytes from 1612 to 1643 hold the reference
  // values, which have no counterpart in the self-calibrated area.
  const struct {
    const char* model;
    std::vector<tCopy> copies;
  } cases[] = {
      {"PXI-8348", {{832, 44, 788}}}, {"PXIe-8342", {{1596, 44, 16}, {1644, 60, 1536}}}, {"USB-8302", {{112, 44, 68}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const tStorageBench bench(c.model);
    tBytes expected = bench.eeprom.storedBytes();
    // The pattern repeats only every 251 bytes, so source and target differ: address 832 holds 79
    // and address 44 holds 44.
    for (size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<uint8_t>(i % 251);
    // Must come before the opening, which is when the image is read.
    bench.eeprom.storeBytes(0, expected);
    bench.open();

    tStatus2 status;
    bench->restoreExternalCalibration(status);
    EXPECT_OK(status);
    EXPECT_EQ(bench.board.takeCodes(), (tCodes{259, 270, 267}));
    for (const tCopy& copy : c.copies) std::copy_n(&expected[copy.from], copy.count, &expected[copy.to]);
    patch(expected, 0, 2, bench.eeprom.computeChecksum());
    EXPECT_EQ(bench.eeprom.storedBytes(), expected);
  }
}

TEST(CachedManagers, NeedADeviceOfTheirFamily) {
  // Without a device, every access reports the missing collaborator rather than a runtime that is
  // not open.
  tTesseraEEPROMRuntimeManager tessera;
  tLumaboxEEPROMRuntimeManager lumabox;
  for (tCachedEEPROMRuntimeManager* manager : std::initializer_list<tCachedEEPROMRuntimeManager*>{&tessera, &lumabox}) {
    EXPECT_EQ(tryEveryAccess(*manager), std::vector(9, kStatusMissingCollaborator));
    tStatus2 status;
    manager->close(status);
    EXPECT_EQ(manager->getCalibrationMode(), kSelf);
    manager->open(status);
    EXPECT_STATUS(status, kStatusMissingCollaborator);
  }

  for (const std::string_view model : {"PXI-8311", "USB-8301"}) {
    const tTestBoard board(model);
    tStatus2 status;
    // A device of another family makes the constructor fail, and the manager then behaves as if it
    // had none.
    tTesseraEEPROMRuntimeManager manager(board.proxy(), status);
    EXPECT_STATUS(status, kStatusCalibrationDescriptorIncomplete);
    EXPECT_EQ(tryEveryAccess(manager), std::vector(9, kStatusMissingCollaborator));
  }
}

TEST(LumaboxManager, ReadsAByteOfItsImage) {
  const tTestBoard board("USB-8301");
  board->part<nKVEMU100::tEEPROM>().store<uint8_t>(2, 0x42);
  tStatus2 status;
  tLumaboxEEPROMRuntimeManager manager(board.proxy(), status);
  EXPECT_EQ(manager.readImageByte(2, status), 0);
  EXPECT_STATUS(status, kStatusRuntimeNotOpen);
  manager.openRuntime(status.clear());
  EXPECT_EQ(manager.readImageByte(2, status), 0x42);
  // 2048 is the first address past the image. A 0 is returned for errors too, so only the status
  // tells it from a stored 0.
  EXPECT_EQ(manager.readImageByte(2048, status), 0);
  EXPECT_STATUS(status, kStatusInvalidInternalArgument);
}

TEST(LumaboxManager, StagesNominalOutputWordsInTheActiveAreaWhateverTheMode) {
  for (const std::string_view model : {"USB-8301", "USB-8302"}) {
    const tStorageBench bench(model);
    bench.open(kExternal);
    tStatus2 status;
    castTo<tLumaboxEEPROMRuntimeManager>(bench.operator->())->resetAOCoefficients(status);
    EXPECT_OK(status);
    // The reset closes, reopens, writes gain 0x00800000 to 104 and offset 0 to 108, then closes.
    // These are the self-calibrated addresses, although the bench is in external mode, where the
    // gain word lies at 172. No commit follows.
    const tWire reset{"4",
                      "1",
                      "263 000000000008000001000000 > 2048",
                      "259 6800000004000000000000000000800000000000",
                      "259 6C00000004000000000000000000000000000000",
                      "4"};
    const bool hasOutput = model == "USB-8301";
    EXPECT_EQ(wireOf(bench.board.takeLog()), hasOutput ? reset : tWire{});
    EXPECT_EQ(bench->isOpen(status), !hasOutput);

    bench->open(status);
    EXPECT_OK(bench.store(markedItem({6245}), tHBTimeAbsolute{.seconds = 7}));
    EXPECT_EQ(bench.eeprom.stored<int64_t>(112), 7) << "the next open is back in the area of the mode";
  }
}

}  // namespace
}  // namespace nKVSIGR100
