/*
 * Follows the driver clients from attach to release: the requests they send, the interfaces they
 * hand out, and their refusals as long as they have no device. Clients come either from an attach
 * to an emulated board or by class name without a device, which lets a test omit attachDevice() or
 * call it twice. What a client did is read from the codes in the board's log, which takeCodes()
 * also empties, so each check covers the steps since the one before. The last tests make
 * allocations and requests fail, to see that errors are reported and nothing half-built is kept.
 */
#include "emulator/tDriver.h"
#include "kvacqfu/calibration/iCalibrationInfoProvider.h"
#include "kvacqfu/calibration/iCalibrationManagerBroker.h"
#include "kvacqfu/calibration/iCalibrationStorage.h"
#include "kvacqfu/calibration/iCalibrationTemperature.h"
#include "kvacqfu/device/iDeviceAttributes.h"
#include "kvacqfu/device/iTEDSCommunicator.h"
#include "tests/kvsigr/driver/fixtures.h"

namespace {

using nKVDVL100::iDeviceAttributes;
using nKVDVL100::iTEDSCommunicator;
using nKVRTL100::iDriverClientCompatibilityAdapter;
using nKVRTL120::getInterfaceAs;
using nKVRTL120::iDriverClient;
using nKVTRM100::iCalibrationManagerBroker;

// Tests pick from this list by index: the first class answers null without an error where the
// other two complain about the missing device.
constexpr const char* kClientClasses[] = {"nKVSIGR100::tDriverClient8322", "nKVSIGR100::tDriverClient831x",
                                          "nKVSIGR100::tSIGLumaboxConfluxDriverClient"};

template <class T>
bool serves(iDriverClient& client, tStatus2& status) {
  // Casts the answer too, so an object of the wrong kind counts as not served.
  return castTo<T>(client.getInterface(tClass::of<T>(), status)) != nullptr;
}

void runOperations(iDriverClient& client, tStatus2& status) {
  auto* adapter = getInterfaceAs<iDriverClientCompatibilityAdapter>(client, status);
  client.deviceOperationA(status);
  client.deviceOperationB(status);
  // The adapter may be null, since the failure tests run through here as well; the device
  // operations above do not depend on it.
  if (adapter) adapter->legacyOperationA(status);
  if (adapter) adapter->legacyOperationB(status);
}

TEST(DriverClients, EveryBoardAttachesAndForwardsItsOperations) {
  // The models after the first kBoardCount are left out, as not every identity behaves like this:
  // the loader sends no request at all when it is attached.
  for (const auto& model : nKVEMU100::allModels().first(kBoardCount)) {
    for (const bool simulated : {false, true}) {
      SCOPED_TRACE(std::string(model.name) + (simulated ? ", simulated" : ""));
      const tTestBoard board(model.name);
      board->setSimulated(simulated);
      // Placed between the board and the client: it ends after the client, whose memory must be
      // back by then, and before the board, which was there first.
      const tLeakCheck leakCheck;
      tStatus2 status;
      const auto client = board.attachClient(status);
      ASSERT_OK(status);
      EXPECT_EQ(board.takeCodes(), (tCodes{12, 22}));

      runOperations(*client, status);
      // Four operations lead to four requests, of which a simulated board is spared the first.
      EXPECT_EQ(board.takeCodes(), simulated ? (tCodes{5, 7, 6}) : (tCodes{8, 5, 7, 6}));
      EXPECT_TRUE(serves<iCalibrationManagerBroker>(*client, status));
      EXPECT_TRUE(serves<iDeviceAttributes>(*client, status));
      EXPECT_TRUE(serves<nKVDVL100::iReadableDeviceAttributes>(*client, status));
      // A client does not hand itself out under its own interface.
      EXPECT_FALSE(serves<iDriverClient>(*client, status));
      EXPECT_EQ(serves<iTEDSCommunicator>(*client, status), hasTEDS(model));
      EXPECT_OK(status);
    }
  }
}

TEST(DriverClients, TellTheirVersionAndProduct) {
  for (const char* className : kClientClasses) {
    tStatus2 status;
    // No device is attached, since version and product name must be available without one.
    const auto client = newInstanceAs<iDriverClient>(className, status);
    const auto* versions = getInterfaceAs<nKVRPCHost100::iNetworkVersion>(*client, status);
    ASSERT_OK(status);
    uint32_t version = 0;
    uint32_t compatible = 0;
    tString name;
    versions->getVersion(version);
    versions->getCompatibleVersion(compatible);
    EXPECT_EQ(version, 0x1260C000U);
    EXPECT_EQ(compatible, 0x1260C000U);
    EXPECT_EQ(versions->getProductName(name).view(), "Acquira");
  }
}

TEST(DriverClients, The832xOffersNoCalibrationObjectsAndTheUSBDevicesNoTemperature) {
  tStatus2 status;
  const tTestBoard board("PCI-8324");
  const auto client = board.attachClient(status);
  // An interface that is not offered is no error: the status runs through all these calls and must
  // still be good at the assertion further down.
  EXPECT_FALSE(serves<nKVTRM100::iCalibrationTemperature>(*client, status));
  EXPECT_FALSE(serves<nKVTRM110::iCalibrationStorage>(*client, status));
  EXPECT_FALSE(serves<nKVTRM110::iCalibrationInfoProvider>(*client, status));

  // Needs a name of its own, because the first board still exists.
  const tTestBoard usb("USB-8302", "Dev2");
  const auto usbClient = usb.attachClient(status);
  auto* temperature = getInterfaceAs<nKVTRM100::iCalibrationTemperature>(*usbClient, status);
  ASSERT_OK(status);
  // The USB device does offer the interface; it is the reading itself that is refused.
  temperature->readTemperature(status);
  EXPECT_STATUS(status, -200338);
}

TEST(DriverClients, TheFirmwareUpdaterDoesNothing) {
  const tTestBoard board("USB-830x Loader");
  tStatus2 status;
  const auto client = board.attachClient(status);
  ASSERT_OK(status);
  client->deviceOperationA(status);
  client->deviceOperationB(status);
  EXPECT_FALSE(serves<iDeviceAttributes>(*client, status));
  EXPECT_OK(status);
  // The log has not been read since the board was created, so this shows that the attach was
  // silent as well.
  EXPECT_EQ(board.takeCodes(), tCodes{});
}

TEST(DriverClients, RefuseWhatNeedsADeviceUntilTheyHaveOne) {
  using tOperation = void (*)(iDriverClient&, tStatus2&);
  // Each of these has to end in the same error, whether it needs the device for an operation, a
  // manager or an attribute.
  const tOperation operations[] = {runOperations,
                                   [](iDriverClient& client, tStatus2& status) {
                                     castTo<iCalibrationManagerBroker>(&client)->getCalibrationManager(status);
                                   },
                                   [](iDriverClient& client, tStatus2& status) {
                                     auto* attributes = getInterfaceAs<iDeviceAttributes>(client, status);
                                     nKVDVL100::getDeviceAttribute<uint32_t>(*attributes, kDeviceAttributeFeature1, u"",
                                                                             status);
                                   }};
  for (const char* className : kClientClasses) {
    SCOPED_TRACE(className);
    tStatus2 status;
    const auto client = newInstanceAs<iDriverClient>(className, status);
    // Releasing is allowed at any time, even without a device or a manager.
    castTo<iCalibrationManagerBroker>(client.get())->releaseCalibrationManager(status);
    EXPECT_OK(status);
    for (const tOperation operation : operations) {
      // Cleared for each operation, so that the error found afterwards is its own and not left
      // over from the one before.
      operation(*client, status.clear());
      EXPECT_STATUS(status, -223001);
    }
    for (const auto servesObject : {serves<iTEDSCommunicator>, serves<nKVTRM110::iCalibrationStorage>,
                                    serves<nKVTRM110::iCalibrationInfoProvider>}) {
      EXPECT_FALSE(servesObject(*client, status.clear()));
      // The first class offers none of the three interfaces, so it can say no without a device.
      // Comparing the pointers is enough, as className is copied from that very array.
      EXPECT_STATUS(status, className == kClientClasses[0] ? 0 : -223001);
    }
  }
}

TEST(DriverClients, AMissingSubRecordAnswersNullAndASecondAttachIsRefused) {
  // Attached to classes that are not its own: the loader has neither TEDS nor a calibration
  // manager for them to offer, and they must answer null without raising an error.
  const tTestBoard loader("USB-830x Loader");
  for (const char* className : {kClientClasses[1], kClientClasses[2]}) {
    tStatus2 status;
    const auto client = newInstanceAs<iDriverClient>(className, status);
    client->attachDevice(loader.proxy(), status);
    EXPECT_FALSE(serves<iTEDSCommunicator>(*client, status));
    EXPECT_EQ(castTo<iCalibrationManagerBroker>(client.get())->getCalibrationManager(status), nullptr);
    EXPECT_OK(status);
    // A client takes one device for its lifetime; even the same proxy is refused the second time.
    client->attachDevice(loader.proxy(), status);
    EXPECT_STATUS(status, kStatusStateTransitionNotAllowed);
  }
}

TEST(DriverClients, AnUnknownProductStopsTheAttach) {
  const tUnknownProduct device;
  tStatus2 status;
  EXPECT_EQ(nKVRTL120::tDriverBroker::attachDriverClient(device.guid(), "", status), nullptr);
  EXPECT_STATUS(status, -223091);
  // The attach stops after its first request; the 22 that follows for a known board is not sent.
  EXPECT_EQ(device.codes(), tCodes{12});
}

TEST(DriverClients, ReportEveryFailureAndLeakNothing) {
  const tTestBoard board("USB-8301");
  board->setHostName("a host whose name needs a block of its own");
  const auto job = [&](tStatus2& status) {
    const auto client = nKVRTL120::tDriverBroker::attachDriverClient(board.guid(), board->getHostName(), status);
    if (!client) return;
    runOperations(*client, status);
    auto* teds = getInterfaceAs<iTEDSCommunicator>(*client, status);
    uint8_t block[8] = {};
    if (teds) teds->get8ByteIDBlock(1, block, status);
    // The block starts out as zeros, so its last byte is 0xA5 only after a complete read. The
    // comparison works both ways: neither a failure that goes unreported nor an error after a good
    // read would pass.
    EXPECT_EQ(block[7] == 0xA5, status.isNotFatal());
  };
  sweepAllocationFailures(job);
  sweepRequestFailures(board, job);
}

TEST(DriverClients, KeepOneTEDSCommunicatorButNoneThatFailed) {
  const tTestBoard board("PCI-8311");
  tStatus2 status;
  auto client = board.attachClient(status);
  for (const uint64_t n : {1, 2}) {  // the communicator, then its proxy
    // Counts allocations from here and makes the nth fail. Neither pass may leave a communicator
    // behind, so that the request after the loop can still succeed.
    const tFailingAllocation failure(n);
    EXPECT_FALSE(serves<iTEDSCommunicator>(*client, status.clear()));
    EXPECT_STATUS(status, kStatusOutOfMemory);
  }
  auto* teds = getInterfaceAs<iTEDSCommunicator>(*client, status.clear());
  ASSERT_OK(status);
  teds->readStatusWord(1, status);
  EXPECT_EQ(getInterfaceAs<iTEDSCommunicator>(*client, status), teds);
  client.reset();
  EXPECT_OK(status);
  // Read after the client is gone, so that requests sent at its end are included. After the 12 and
  // 22 of the attach there is a single run of 20, 19 and 21, so neither the failed attempts nor
  // the repeated request added to it.
  EXPECT_EQ(board.takeCodes(), (tCodes{12, 22, 20, 19, 21}));
}

}  // namespace
