/*
 * Checks how installed devices are found by name or GUID and how their properties are read through
 * storage handles. The test boards exist only as long as their objects, so leaving a scope unplugs
 * them. Lookups and property reads report through a status or a plain code.
 */
#include "kvdcfgu/installedDevices.h"
#include "kvdcfgu/tDHWConfiguration.h"
#include "tests/support/tTestBoard.h"

namespace {

using namespace nKVDCFG100;

TEST(HardwareConfiguration, FindsADeviceByNameInAnyCaseWhileItIsPluggedIn) {
  const tDHWConfiguration configuration;
  const auto& devices = configuration.getDeviceConfiguration();
  tStatus2 status;
  tGUID guid;
  {
    const tTestBoard first("PXI-8311", "Dev1");
    const tTestBoard second("PCI-8324", "Shaker");
    uint32_t productID = 0;
    devices.getDeviceGuidByDeviceIdentifier(u"sHAKER", guid, status);
    devices.getProductNumber(guid, productID, status);
    EXPECT_OK(status);
    EXPECT_EQ(productID, 0x2470U);

    // DEV1 is taken because names are compared without case; the others are empty, contain a slash
    // or contain a byte outside ASCII. The last literal is split because the f would otherwise be
    // read as part of the hex escape.
    for (const char* unusable : {"DEV1", "", "a/b",
                                 "Pr\xFC"
                                 "f"}) {
      tStatus2 refused;
      installDevice(unusable, 1, refused);
      EXPECT_STATUS(refused, kStatusDeviceNameUnusable) << unusable;
    }
  }
  // Both boards are gone with the block above, so a name that was just found must now fail.
  devices.getDeviceGuidByDeviceIdentifier(u"Shaker", guid, status);
  EXPECT_STATUS(status, kStatusDeviceNotFound);
}

TEST(PropertyStorage, AnswersForItsDeviceAndLeavesNoReferenceBehind) {
  const tTestBoard board("USB-8301");
  sweepAllocationFailures([&](tStatus2& status) {
    auto* configuration = tDHWConfiguration::initialize(nullptr, status);
    if (!configuration) return;
    tStorageHandle node;
    // Declared in the condition so that the storage pointer is gone before finalize() is called.
    if (const auto storage = configuration->getStorage(status)) {
      raiseStorageResult(storage->findDevice(board.guid(), node), status.code());
    }
    configuration->finalize(status);
    // The copy alone has to keep the node usable after the configuration is finalized and the
    // first handle is emptied.
    const tStorageHandle copy = node;
    node = {};
    const tGUID productClass = readStorageGUID(getRelatedStorage(copy, status.code()), status.code());
    if (status.isFatal()) return;
    EXPECT_EQ(readStorageU32Property(copy, 0x58C00010, status.code()), 0x744FU);
    EXPECT_EQ(readStorageU32Property(copy, 0x58C00025, status.code()), 0U);
    EXPECT_EQ(readStorageGUID(copy, status.code()).words(), board.guid().words());
    EXPECT_NE(productClass.words(), board.guid().words());
  });
}

TEST(PropertyStorage, TurnsFailuresIntoStatusCodes) {
  const tTestBoard board("USB-8301");
  tStatus2 status;
  const tStorageHandle storage = openDeviceStorage(board.guid(), status);
  // The code is taken by value, so each read starts from the code it is given and cannot disturb
  // the next.
  const auto read = [](const tStorageHandle& handle, uint32_t propertyID, int32_t code) {
    EXPECT_EQ(readStorageU32Property(handle, propertyID, code), 0U);
    return code;
  };
  EXPECT_EQ(read({}, kStoragePropertyProductID, 0), -50004);
  EXPECT_EQ(read(storage, 0x1234, 0), -50401);
  // An earlier error is kept, and the property is not delivered although it exists.
  EXPECT_EQ(read(storage, kStoragePropertyProductID, -1), -1);

  int32_t code = 0;
  raiseStorageResult(-7, code);
  EXPECT_EQ(code, -7);
  EXPECT_FALSE(openDeviceStorage(tGUID(), status));
  EXPECT_STATUS(status, kStatusDeviceNotFound);
}

}  // namespace
