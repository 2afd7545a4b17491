/*
 * Checks which calibration manager and info provider a driver client creates, how long it keeps
 * them and in which order they end. Spies are registered under the class names that the client
 * asks for, so creation by name yields objects that write their beginning and end to a shared log.
 * The fixture empties that log and resets the result which the spies raise from initialize(), then
 * registers them for the length of one test. The tests compare class names to see what was chosen,
 * pointers to see what was kept, and the log to see the order of events.
 */
#include "kvacqfu/calibration/iCalibrationInfoProvider.h"
#include "kvacqfu/calibration/iCalibrationManager.h"
#include "kvacqfu/calibration/iCalibrationManagerBroker.h"
#include "tests/kvsigr/driver/fixtures.h"

namespace {

using nKVOBM100::tClassID;
using nKVRTL120::getInterfaceAs;
using nKVTRM100::iCalibrationManagerBroker;
using nKVTRM100::tCodeUnits;
using nKVTRM110::iCalibrationInfoProvider;
using nKVTRM110::tCalibrationSteps;
using tEvents = std::vector<std::string>;

constexpr std::string_view kSimulated = "nKVSIGR100::tSimulatedCalibrationManager";
constexpr std::string_view kRemoting = "nKVSIGR100::tRemotingCalibrationManager";
constexpr std::string_view k832x = "nKVSIGR100::tCalibrationManager832x";
constexpr std::string_view k831x = "nKVSIGR100::tCalibrationManager831x";
constexpr std::string_view kLumabox = "nKVSIGR100::tSIGLumaboxCalibrationManager";
constexpr std::string_view kFramework = "nKVTRMP100::tCalibrationManagerWithReferenceVoltage";
constexpr std::string_view kTesseraProvider = "nKVSIGR100::tTesseraCalInfoProvider";
constexpr std::string_view k8347Provider = "nKVSIGR100::t8347CalInfoProvider";

// Global, like the result below, because the spies are created through the registry, where a test
// cannot hand them anything. It also outlives them, so their destructors can still write to it.
tEvents events;
// Raised by each spy's initialize(): a negative value is a failure, a positive one a warning.
int32_t initializeResult = 0;

// Answers to a class's name in the registry, but to casts only as the interface.
template <class Interface>
class tSpy : public Interface {
 public:
  explicit tSpy(std::string_view className) : className_(className) {}
  // Casting follows the interface and not the registered name. A provider registered under a
  // manager's name is therefore still no manager, which the last test relies on.
  const void* ___KOBXDynamicCast(const tClassID& id) const override { return Interface::___KOBXCast(id); }
  // Tells the name the spy was registered under; classOf() reads it to find out what the client
  // chose.
  tClass getClass(int32_t&) const override { return tClass(tClassID(className_)); }

 private:
  // A view is enough, since the names are constants that last as long as the program.
  std::string_view className_;
};

struct tSpyManager : tSpy<nKVTRM110::iCalibrationManager> {
  using tSpy::tSpy;
  // The proxy must still be there.
  ~tSpyManager() override { events.push_back("manager ends on '" + std::string(proxy->getHostName()) + "'"); }

  void initialize(const nKVRTL120::tDriverProxy& given, tStatus2& status) override {
    // Keeps the address, not a copy, so that the destructor reads the very proxy the client passed
    // in and notices if it ended too early.
    proxy = &given;
    // Logged before the result is raised, so a manager that fails to initialize leaves its
    // beginning in the log as well.
    events.emplace_back("manager begins");
    raise(status, initializeResult);
  }
  // This and the overrides after it do nothing; they are here to make the class concrete.
  tObject* getInterface(const tClass&, tStatus2&) override { return nullptr; }
  void openExternalCalibration(const tWString&, uint32_t&, tStatus2&) override {}
  void closeExternalCalibration(int32_t, uint32_t&, tStatus2&) override {}
  tHBTimeAbsolute getCalibrationDate(uint32_t, tStatus2&) override { return {}; }
  double getCalibrationTemperature(uint32_t, tStatus2&) override { return 0; }
  void changePassword(const tWString&, const tCodeUnits&, tStatus2&) override {}
  tWString getUserString(tStatus2&) override { return {}; }
  void setUserString(const tCodeUnits&, tStatus2&) override {}
  uint32_t getUserStringMaxLength(tStatus2&) override { return 0; }
  bool isSelfCalibrationSupported(tStatus2&) override { return false; }
  void selfCalibrate(tStatus2&) override {}
  uint32_t getCalibrationInterval(tStatus2&) override { return 0; }
  void restoreExternalCalibration(tStatus2&) override {}

  // The destructor reads through this pointer, so a manager spy has to be initialized before it
  // ends.
  const nKVRTL120::tDriverProxy* proxy = nullptr;
};

struct tSpyProvider : tSpy<iCalibrationInfoProvider> {
  using tSpy::tSpy;
  ~tSpyProvider() override { events.emplace_back("provider ends"); }

  void initialize(uint32_t productID, tStatus2& status) override {
    events.push_back("provider begins for " + std::to_string(productID));
    raise(status, initializeResult);
  }
  void getProperty(const void*, uint32_t, nKVVALL100::iValue&, tStatus2&) override {}
  void getMeasurementSteps(tCalibrationContext, tCalibrationSteps&, tStatus2&) override {}
  void getStorageSteps(uint32_t, tCalibrationSteps&, tStatus2&) override {}
  void getAdditionalStorageSteps(const tCalibrationContext&, uint32_t, tCalibrationContext&, tStatus2&) override {}
};

// With the name as a template argument the lambda needs no capture, so each registered class gets
// a creator without state of its own. A reference argument of this kind must refer to an object
// with static storage, as the constants above do.
template <class Spy, const std::string_view& className>
constexpr nKVOBM100::tClassImplementation spy() {
  // release() gives up ownership: from here on the object is ended through the delete function
  // registered beside the creator.
  return {tClassID(className), [](int32_t& status) -> tObject* { return create<Spy>(status, className).release(); },
          nKVOBM100::deleteInstanceVirtual};
}

constexpr nKVOBM100::tClassImplementation kSpies[] = {spy<tSpyManager, kSimulated>(),
                                                      spy<tSpyManager, kRemoting>(),
                                                      spy<tSpyManager, k832x>(),
                                                      spy<tSpyManager, k831x>(),
                                                      spy<tSpyManager, kLumabox>(),
                                                      spy<tSpyManager, kFramework>(),
                                                      spy<tSpyProvider, kTesseraProvider>(),
                                                      spy<tSpyProvider, k8347Provider>()};

std::string_view classOf(const tObject* object) {
  int32_t status = 0;
  // Null gives an empty name, so "" in a table of cases means that no object is expected.
  return object ? object->getClass(status).getName() : "";
}

class CalibrationBroker : public testing::Test {
 protected:
  CalibrationBroker() {
    // Both globals outlive a test, so what the last one left has to go before this one creates a
    // client.
    events.clear();
    initializeResult = 0;
  }

  tObject* getManager(nKVRTL120::iDriverClient& client) {
    return castTo<iCalibrationManagerBroker>(&client)->getCalibrationManager(status);
  }
  tObject* getProvider(nKVRTL120::iDriverClient& client) {
    return client.getInterface(tClass::of<iCalibrationInfoProvider>(), status);
  }

  // Lasts as long as the fixture, and so longer than the clients, which are local to the test
  // bodies.
  const nKVOBM100::tClassRegistrations spies{kSpies};
  tStatus2 status;
};

TEST_F(CalibrationBroker, ChoosesTheManagerBySimulationFamilyAndHost) {
  const struct {
    const char* model;
    const char* host;
    std::string_view manager;
  } cases[] = {{"QRT-5531", "", k832x},
               {"PXI-8322", "127.0.0.1", k832x},
               {"PXI-8322", "LOCALHOST", kRemoting},
               {"PXI-8315", "localhost", k831x},
               {"PCI-8311", "bench", kRemoting},
               {"PXI-8346", "", kFramework},
               {"PXIe-8347", "bench", kFramework},
               {"USB-8301", "", kLumabox},
               {"USB-8302", "bench", kLumabox}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " on " + c.host);
    const tTestBoard board(c.model);
    board->setHostName(c.host);
    const auto client = board.attachClient(status);
    EXPECT_EQ(classOf(getManager(*client)), c.manager);

    // The flag is read afresh for each manager.
    board->setSimulated(true);
    // Without the release the client would hand out the manager it already has, and the new flag
    // would have no effect.
    castTo<iCalibrationManagerBroker>(client.get())->releaseCalibrationManager(status);
    EXPECT_EQ(classOf(getManager(*client)), kSimulated);
    EXPECT_OK(status);
  }
}

TEST_F(CalibrationBroker, KeepsItsManagerUntilItIsReleased) {
  const tTestBoard board("PXI-8312");
  const auto client = board.attachClient(status);
  auto* broker = getInterfaceAs<iCalibrationManagerBroker>(*client, status);
  const tObject* manager = getManager(*client);

  // With a failure already in the status, both calls leave things as they are: no manager is
  // handed out, and the release does not end the one that is kept. After the clear() the same
  // pointer comes back.
  raise(status, kStatusGenericFailure);
  EXPECT_EQ(getManager(*client), nullptr);
  broker->releaseCalibrationManager(status);
  status.clear();
  EXPECT_EQ(getManager(*client), manager);
  // The attach accounts for 12 and 22. One more 22 goes with the single manager created here; the
  // refused and the repeated calls send nothing.
  EXPECT_EQ(board.takeCodes(), (tCodes{12, 22, 22}));

  broker->releaseCalibrationManager(status);
  EXPECT_OK(status);
  EXPECT_EQ(events, (tEvents{"manager begins", "manager ends on ''"}));
}

TEST_F(CalibrationBroker, KeepsNothingThatFailedAndReleasesTheManagerFirst) {
  const tTestBoard board("PXIe-8349");
  board->setHostName("the bench at the far end of the hall");
  auto client = board.attachClient(status);
  // A failure must leave nothing behind, so the second pass creates both objects again. The
  // warning of that pass is reported too, but the objects are kept and handed out.
  for (const int32_t result : {kStatusGenericFailure, kStatusWarningEndOfData}) {
    initializeResult = result;
    status.clear();
    EXPECT_EQ(getManager(*client) == nullptr, result < 0);
    EXPECT_STATUS(status, result);
    status.clear();
    EXPECT_EQ(getProvider(*client) == nullptr, result < 0);
    EXPECT_STATUS(status, result);
  }
  // Ended by hand, so that the log already holds the end of the kept objects when it is compared.
  client.reset();
  const std::string managerEnds = "manager ends on 'the bench at the far end of the hall'";
  // The product ID is logged in decimal, so this line ends in 29993.
  const std::string providerBegins = "provider begins for " + std::to_string(0x7529);
  // In the first pass each object ends right after its failed beginning. In the second both begin
  // and last until the client ends, which releases the manager before the provider.
  EXPECT_EQ(events, (tEvents{"manager begins", managerEnds, providerBegins, "provider ends",  //
                             "manager begins", providerBegins, managerEnds, "provider ends"}));
}

TEST_F(CalibrationBroker, CreatesTheInfoProviderThatTheModelNamesOnce) {
  // The empty name stands for a model without a provider: the answer is null both times, and the
  // status stays good.
  const std::pair<const char*, std::string_view> cases[] = {
      {"PXI-8345", kTesseraProvider}, {"PXIe-8342", k8347Provider}, {"PXI-8311", ""}};
  for (const auto& [model, className] : cases) {
    const tTestBoard board(model);
    const auto client = board.attachClient(status);
    const tObject* provider = getProvider(*client);
    EXPECT_EQ(classOf(provider), className);
    EXPECT_EQ(getProvider(*client), provider);
    EXPECT_OK(status);
  }
}

TEST_F(CalibrationBroker, RefusesAnObjectOfAnotherInterface) {
  static constexpr nKVOBM100::tClassImplementation kImpostor[] = {spy<tSpyProvider, kFramework>()};
  // The fixture has already registered a manager under this name; the test depends on the newer
  // registration being the one that is used.
  const nKVOBM100::tClassRegistrations impostor(kImpostor);
  const tTestBoard board("PXI-8348");
  EXPECT_EQ(getManager(*board.attachClient(status)), nullptr);
  EXPECT_STATUS(status, -89000);
  // The object was created and then deleted again. There is no "provider begins", so it was turned
  // away before anything called its initialize().
  EXPECT_EQ(events, tEvents{"provider ends"});
}

}  // namespace
