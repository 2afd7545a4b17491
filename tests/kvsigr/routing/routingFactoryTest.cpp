/*
 * Drives route and terminal operation specifiers made by one factory and looks at the records they
 * leave in a route table. A specifier fills its record as terminals are set, compiling makes the
 * route active, and the control operations it then hands out are played into the table by the test
 * itself. Terminal utilities come from the same factory and are checked for name handling and for
 * the host they are created for. Most calls share one status, so an error left in it affects the
 * calls that follow until it is cleared.
 */
#include "kvdcfgu/installedDevices.h"
#include "kvrtu2u/iPrimitiveSettingsManager.h"
#include "kvrtu2u/terminalUtilities.h"
#include "kvsigr/routing/tRTURoutingFactory.h"
#include "tests/support/status.h"

namespace nKVPATHR000 {
namespace {

using nKVRTL100::tControlOperation;
using nKVRTU220::tRoute;
using nKVRTU230::tTerminalOperationFlavor;

// Plays the settings manager for the factory. The table it returns is its own public member, so a
// test can inspect and control the same records the specifiers write to, and can change host and
// remote flag between calls.
struct tBroker : nKVRTU220::iPrimitiveSettingsManager {
  KV_CLASS(tBroker, iPrimitiveSettingsManager);
  uint32_t isRemoteHost(tStatus2&) const override { return remote; }
  void getHostName(tCaseInsensitiveBasicString& name, tStatus2&) const override { name = host; }
  nKVRTU220::tRouteTable& getRouteTable() override { return routes; }

  bool remote = false;
  std::u16string_view host;
  nKVRTU220::tRouteTable routes;
};

class Routing : public testing::Test {
 protected:
  // This body runs before the members are destroyed, so the devices are unregistered while the
  // route and the factory still exist.
  ~Routing() override {
    nKVDCFG100::removeDevice(own);
    nKVDCFG100::removeDevice(other);
  }

  // Finds the record by the primitive ID in the commit operation, which works even before
  // compiling. The result is dereferenced unchecked, so the specifier must have a record. It
  // refers into the table, so later setter calls show through it. A separate status keeps the
  // lookup apart from the one under test.
  template <class Specifier>
  const tRoute& recordOf(const tOwned<Specifier>& specifier) {
    tStatus2 local;
    return *broker.routes.find(specifier->getCommitControlOperation(local).primitiveID);
  }

  // The code of compiling; the status is clean again afterwards.
  int32_t compile() {
    route->compile(status);
    const int32_t code = status.getCode();
    // The report has to be taken before the clear, which would empty the status it is built from.
    report = reportOf(status);
    status.clear();
    return code;
  }

  // Declared first and therefore destroyed last, after the route, the factory and the broker have
  // given back their memory. The order below matters too: the factory needs the broker and the
  // status, and both products need the factory.
  tLeakCheck leakCheck;
  tStatus2 status;
  const tGUID own = nKVDCFG100::installDevice("Dev1", 1, status);
  const tGUID other = nKVDCFG100::installDevice("Dev2", 1, status);
  tBroker broker;
  tRTURoutingFactory factory{&broker, status};
  tOwned<iRouteSpecifierImpl> route = factory.createRouteSpecifier(status);
  tOwned<iTerminalUtilities> utilities = factory.createTerminalUtilities(status);
  std::string report;
};

TEST_F(Routing, ARouteIsCompiledCommittedAndReleased) {
  route->setSource(other, "SyncPulse", status);
  route->setDestination(own, "SyncPulse", status);
  EXPECT_FALSE(route->expectsControlOperations(status));
  ASSERT_EQ(compile(), 0);
  EXPECT_TRUE(route->expectsControlOperations(status) && route->expectsCommitControlOperation(status) &&
              route->expectsUncommitControlOperation(status));
  // The lookup by destination ignores case, while the record keeps the spelling that was set.
  const tRoute* record = broker.routes.findActiveTo("syncpulse");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->toString(), "/Dev2/SyncPulse -> /Dev1/SyncPulse");

  // Both operations are fetched before the release, because afterwards the route has nothing but
  // the empty operation {0xFFFFFFFF, 0} to give.
  const tControlOperation commit = route->getCommitControlOperation(status);
  const tControlOperation uncommit = route->getUncommitControlOperation(status);
  EXPECT_EQ(commit, (tControlOperation{record->primitiveID, 1}));
  EXPECT_FALSE(broker.routes.owns({0, 1}) || broker.routes.owns({0xFFFFFFFF, 0}));
  broker.routes.control(commit, status);
  EXPECT_TRUE(record->committed);

  route->release(status);
  EXPECT_FALSE(route->expectsControlOperations(status));
  // A committed record outlives the release of its route, so the saved uncommit operation still
  // works. Once it has run, the saved commit operation is refused.
  broker.routes.control(uncommit, status);
  EXPECT_FALSE(record->committed);
  EXPECT_OK(status);
  broker.routes.control(commit, status);
  EXPECT_STATUS(status, kStatusInvalidRouteOperation);
  EXPECT_EQ(route->getCommitControlOperation(status), (tControlOperation{0xFFFFFFFF, 0}));
}

TEST_F(Routing, EveryFormOfNamingTerminalsReachesTheRoute) {
  const tRoute& record = recordOf(route);
  // The default device completes names without a leading slash, even those that contain one:
  // "ai/SampleClock" becomes /Dev2/ai/SampleClock. A name such as "/Dev1/PXI_Trig0" keeps its own
  // device.
  route->setDefaultDevice(u"dev2", status);
  route->setSource(u"ai/SampleClock", status);
  route->setDestinations(tVector<tCaseInsensitiveBasicString>{u"/Dev1/PXI_Trig0", u"PXI_Trig1"}, status);
  EXPECT_EQ(record.toString(), "/Dev2/ai/SampleClock -> /Dev1/PXI_Trig0, /Dev2/PXI_Trig1");
  route->setDefaultDevice(own, status);
  route->setSource("A", status);
  route->setDestinations(tVector<tString>{"B", "/Dev2/C"}, status);
  EXPECT_EQ(record.toString(), "/Dev1/A -> /Dev1/B, /Dev2/C");
  // The two lists are paired by index: other with "D", own with "E". Each destination setter
  // replaces the whole previous list instead of adding to it.
  route->setDestinations(tVector<tGUID>{other, own}, tVector<tString>{"D", "E"}, status);
  EXPECT_EQ(record.toString(), "/Dev1/A -> /Dev2/D, /Dev1/E");
  route->setDestination(u"F", status);
  EXPECT_EQ(record.toString(), "/Dev1/A -> /Dev1/F");
  route->setDestination("/Dev2/G", status);
  EXPECT_OK(status);
  // An unknown device raises the error and leaves the record with its last good destination,
  // /Dev2/G.
  route->setDestination("/Dev3/H", status);
  EXPECT_STATUS(status, kStatusDeviceNotFound);
  EXPECT_EQ(record.toString(), "/Dev1/A -> /Dev2/G");
}

TEST_F(Routing, OnlyKnownSignalModifiersArePassedOn) {
  // Bits 31 and 1 survive and the others are dropped: all ones become 0x80000002, 1 becomes 0 and
  // 2 stays 2.
  for (const auto& [given, passed] : {std::pair{0xFFFFFFFFU, 0x80000002U}, {1, 0}, {2, 2}}) {
    route->setSignalModifiers(given, status);
    EXPECT_EQ(recordOf(route).signalModifiers, passed);
  }
}

TEST_F(Routing, CompileRefusesWhatCannotBeRouted) {
  EXPECT_EQ(compile(), kStatusRouteIncomplete);
  route->setSource(own, "SyncPulse", status);
  // A source without a destination compiles without error but yields no route, unlike the wholly
  // empty specifier above.
  EXPECT_EQ(compile(), 0);
  EXPECT_FALSE(route->expectsControlOperations(status)) << "no destination";
  route->setDestination(tGUID(), "SyncPulse", status);
  EXPECT_EQ(compile(), kStatusDeviceNotFound);
  // Differs from the source just in case, so both ends are the same terminal. That is accepted
  // until errors on identical terminals are switched on below.
  route->setDestination(own, "SYNCPULSE", status);
  EXPECT_EQ(compile(), 0);

  route->setErrorOnIdenticalTerminals(1, status);
  route->attachAttributeToSource(100, status);
  route->attachAttributeToDestination(200, status);
  route->attachAttributeToPolarity(300, status);
  EXPECT_EQ(compile(), kStatusRouteTerminalsIdentical);
  // The attributes attached to source and destination are named, the one attached to polarity is
  // not. Detaching the source's attribute removes its entry from the next report.
  EXPECT_EQ(report, "43=#100; 43=#200; 83=/Dev1/SyncPulse");
  EXPECT_FALSE(route->expectsControlOperations(status));
  route->detachAttributeFromSource(status);
  compile();
  EXPECT_EQ(report, "43=#200; 83=/Dev1/SyncPulse");
  // With compiling disabled the same identical terminals no longer raise an error.
  route->setCompileEnabled(0, status);
  EXPECT_EQ(compile(), 0);
}

TEST_F(Routing, TerminalOperationsAreTranslatedOrRefused) {
  using enum tTerminalOperationFlavor;
  const auto operation = factory.createTerminalOperationSpecifier(status);
  uint32_t kind = 0;
  // The numbers 0 to 3 map to the flavors in this order; 4 is the first one refused.
  for (const auto flavor : {kReserve, kTristate, kDriveLow, kDriveHigh}) {
    operation->setWhatToDo(kind++, status);
    EXPECT_EQ(recordOf(operation).terminalOperation, flavor);
  }
  operation->setTerminal(own, "UIO0", status);
  operation->compile(status);
  EXPECT_TRUE(operation->expectsCommitControlOperation(status));
  broker.routes.control(operation->getCommitControlOperation(status), status);
  EXPECT_OK(status);
  operation->setWhatToDo(4, status);
  EXPECT_STATUS(status, -50003);
}

TEST_F(Routing, NamesAreQualifiedAndResolvedOverSeveralDevices) {
  // Each name is qualified and resolved relative to own. A first part counts as a device if one of
  // that name is installed, so "Dev2/ai3" goes to Dev2 but "ai/StartTrigger" stays on Dev1, and
  // "Dev2" alone is a terminal name. The device takes its installed spelling while the rest keeps
  // its case. The narrow local name escapes what is not ASCII and spells NONE as "None".
  const struct {
    std::u16string_view name, qualified;
    const tGUID& owner;
    std::string_view local;
  } cases[] = {
      {u"UIO0", u"/Dev1/UIO0", own, "UIO0"},
      {u"ai/StartTrigger", u"/Dev1/ai/StartTrigger", own, "ai/StartTrigger"},
      {u"/DEV2/ai/starttrigger", u"/Dev2/ai/starttrigger", other, "ai/starttrigger"},
      {u"Dev2/ai3", u"/Dev2/ai3", other, "ai3"},
      {u"Dev2", u"/Dev1/Dev2", own, "Dev2"},
      {u"NONE", u"/Dev1/NONE", own, "None"},
      {u"T\u00FCr", u"/Dev1/T\u00FCr", own, "T\\u00FCr"},
      {u"", u"", own, ""},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(narrowASCII(expected.name));
    tCaseInsensitiveBasicString qualified;
    tGUID owner;
    tString local;
    EXPECT_TRUE(utilities->qualifyTerminalName(expected.name, own, qualified, status).view() == expected.qualified);
    utilities->resolveTerminal(expected.name, own, owner, local, status);
    EXPECT_EQ(owner.words(), expected.owner.words());
    EXPECT_EQ(local.view(), expected.local);
  }
  EXPECT_TRUE(utilities->isSameTerminal(u"/dev1/pxi_clk10", u"PXI_Clk10", own, status));
  EXPECT_FALSE(utilities->isSameTerminal(u"/Dev2/PXI_Clk10", u"PXI_Clk10", own, status));
  EXPECT_OK(status);

  tCaseInsensitiveBasicString untouched = u"before";
  utilities->qualifyTerminalName("/Dev3/UIO0", own, untouched, status);
  EXPECT_STATUS(status, kStatusDeviceNotFound);
  // The status still holds the error, so a valid name leaves the output as it was, and comparing a
  // name with itself gives false.
  EXPECT_TRUE(utilities->qualifyTerminalName("UIO0", own, untouched, status) == u"before");
  EXPECT_FALSE(utilities->isSameTerminal(u"UIO0", u"UIO0", own, status));
}

TEST_F(Routing, TerminalUtilitiesAreMadeForTheTasksHost) {
  const struct {
    bool remoteTask;
    std::u16string_view host, passedHost;
    uint32_t passedFlag;
  } cases[] = {
      {false, u"rack7", u"", 0},
      {true, u"rack7", u"rack7", 1},
      {true, u"", u"", 0},
      {true, u"localhost", u"localhost", 0},
      {true, u"127.0.0.1", u"127.0.0.1", 0},
      {true, u"LOCALHOST", u"LOCALHOST", 1},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(narrowASCII(expected.host));
    broker.remote = expected.remoteTask;
    broker.host = expected.host;
    EXPECT_NE(factory.createTerminalUtilities(status), nullptr);
    const auto request = nKVRTU220::tTerminalUtilitiesFactory::lastRequest();
    EXPECT_EQ(request.remote, expected.passedFlag);
    EXPECT_TRUE(request.hostName == expected.passedHost);
  }
}

TEST_F(Routing, AFactoryWithoutAManagerMakesOnlyTerminalUtilities) {
  tGUID notABroker;
  // A null object and an object of another class are refused alike with -89000. The factory stays
  // usable for terminal utilities, which do not need the manager.
  for (tObject* object : std::initializer_list<tObject*>{nullptr, &notABroker}) {
    tRTURoutingFactory lame(object, status.clear());
    EXPECT_STATUS(status, -89000);
    EXPECT_NE(lame.createTerminalUtilities(status.clear()), nullptr);
    EXPECT_EQ(lame.createTerminalOperationSpecifier(status), nullptr);
    EXPECT_STATUS(status, -50004);

    route = factory.createRouteSpecifier(status.clear());
    // Under an error the replacement does nothing and the old specifier stays. With a clean status
    // the old one is given up even though this factory cannot make a new one, so the route ends up
    // null.
    raise(status, kStatusGenericFailure);
    replaceRouteSpecifier(route, lame, status);
    EXPECT_NE(route, nullptr);
    replaceRouteSpecifier(route, lame, status.clear());
    EXPECT_EQ(route, nullptr);
    EXPECT_STATUS(status, -50004);
  }
}

TEST_F(Routing, ReplacingASpecifierDropsItsRoute) {
  route->setSource(own, "Software", status);
  route->setDestination(own, "ai/StartTrigger", status);
  compile();
  EXPECT_EQ(broker.routes.activeRoutes().size(), 1U);
  replaceRouteSpecifier(route, factory, status);
  EXPECT_TRUE(broker.routes.activeRoutes().empty());
}

TEST_F(Routing, AProductIsNullExactlyWhenMemoryRanOut) {
  broker.remote = true;
  broker.host = u"a-host-with-a-long-name";
  sweepAllocationFailures([&](tStatus2& run) {
    const auto specifier = factory.createRouteSpecifier(run);
    EXPECT_EQ(specifier == nullptr, run.isFatal());
    const auto names = factory.createTerminalUtilities(run);
    EXPECT_EQ(names == nullptr, run.isFatal());
    // Without utilities there is nothing to call. Otherwise qualifying may still run out of
    // memory, and the name is complete exactly when it did not.
    if (!names) return;
    tCaseInsensitiveBasicString name;
    names->qualifyTerminalName("ai/ReferenceTrigger", own, name, run);
    EXPECT_EQ(name == u"/Dev1/ai/ReferenceTrigger", run.isNotFatal());
  });
}

}  // namespace
}  // namespace nKVPATHR000
