/*
 * Tests the building blocks that experts share: settings managers, routes, attribute tables, the
 * choice of environment, initializers run by name, conversions and error reports. Managers and
 * routes follow one pattern, in which they are first bound or created, then hand something to the
 * broker, and contribute control operations only while the broker holds it. The tests therefore
 * look at both sides, the broker's records and the text that steps makes of the operations.
 */
#include <cmath>

#include "kvacqfu/iAttributeRangeInitializer.h"
#include "kvobmu/tObjectStream.h"
#include "kvsigr/settings/tAIDecimationFilterSettings.h"
#include "kvsigr/support/numericConversions.h"
#include "kvsigx/support/attributeErrors.h"
#include "kvsigx/support/expertSupport.h"
#include "kvsigx/support/tAttributeTable.h"
#include "kvsigx/support/tExpertRoute.h"
#include "kvsigx/support/tSettingsManager.h"
#include "tests/support/tExpertBench.h"

namespace nKVSIGX100 {
namespace {

using namespace nKVSMV100;
using nKVRTL100::tEnvironmentID;
using nKVSIGR100::tAIDecimationFilterSettings;
using tFilterManager = tSettingsManager<tAIDecimationFilterSettings>;

// The supervisor name comes from the capabilities of the bench's model, so the same call gives a
// working manager for a PXI-8311 and an idle one for a USB-8301.
void bind(tFilterManager& manager, const tExpertBench& bench, tStatus2& status) {
  manager.bind(bench.context, environmentIDFromCapability(kEnvironmentCapabilityKernelMode, status),
               bench.context.caps->aiCaps->supervisorNames->decimationFilter, status);
}

// Collects the operations in the order of the arguments and writes each as a name and a code, such
// as "AIDecimationFilter:4" for an uncommit. A route's name starts with ">", and the text is empty
// if nobody contributes.
std::string steps(const tExpertBench& bench, uint32_t code, const auto&... contributors) {
  nKVEXL200::tItemCollector<nKVRTL100::tControlOperation> collector;
  tStatus2 status;
  addOperations(collector, code, status, contributors...);
  EXPECT_OK(status);
  return bench.describe(collector.items);
}

TEST(SettingsManager, AddsThenUpdatesAndAddsAgainAfterRemoval) {
  // Declared first so that its destructor runs last, after the manager and the bench have gone.
  const tRuntimeCheck idsAreReleased;
  tExpertBench bench("PXI-8311");
  tFilterManager manager;
  tStatus2 status;
  bind(manager, bench, status);
  EXPECT_EQ(steps(bench, kPrimitiveControlCommit, manager), "");

  manager.submit(status);
  // A change to the manager's settings stays local until the next submit, so the broker's record
  // still shows 1 here.
  manager.settings.decimationFactor = 8;
  EXPECT_EQ(bench.record<tAIDecimationFilterSettings>()->decimationFactor, 1u);
  manager.submit(status);
  const auto* held = bench.broker.findSettings(manager.getSettingsID());
  ASSERT_NE(held, nullptr);
  // The second submit updated the held entry instead of adding another.
  EXPECT_EQ(held->updateCount, 1u);
  EXPECT_EQ(held->supervisorClassName, "nKVSIGR100::tAIDecimationFilterPrimitiveSupervisor");
  EXPECT_EQ(held->environment.getKind(), tEnvironmentID::kKernelMode);
  const auto& record = *bench.record<tAIDecimationFilterSettings>();
  EXPECT_EQ(record.decimationFactor, 8u);
  EXPECT_EQ(record.identifier.getPrimitiveName(), "nKVSIGR100::tAIDecimationFilter");
  EXPECT_EQ(record.identifier.getDeviceGUID().words(), bench.board.guid().words());
  EXPECT_EQ(steps(bench, kPrimitiveControlUncommit, manager), "AIDecimationFilter:4");

  manager.remove(status);
  // Removing twice is no error, as the status checked at the end confirms, and the manager can be
  // submitted again afterwards.
  manager.remove(status);
  EXPECT_TRUE(bench.broker.heldSettings().empty());
  manager.submit(status);
  EXPECT_EQ(bench.broker.heldSettings().size(), 1u);
  EXPECT_OK(status);
}

TEST(SettingsManager, StaysIdleOnAModelWithoutThePrimitive) {
  tExpertBench bench("USB-8301");
  tFilterManager manager;
  tStatus2 status;
  bind(manager, bench, status);
  // With no primitive to hold, submit succeeds without reaching the broker, so callers need not
  // ask about the model first.
  manager.submit(status);
  EXPECT_OK(status);
  EXPECT_EQ(manager.getSettingsID(), kNoPrimitiveID);
  EXPECT_TRUE(bench.broker.heldSettings().empty());
}

TEST(SettingsManager, FlagChangesOnlyWhenTheBrokerAgreed) {
  tExpertBench bench("PXI-8311");
  tFilterManager manager;
  tStatus2 status;
  bind(manager, bench, status);
  {
    // The failure is limited to this block; the submit after it must succeed with the same
    // manager.
    const tFailingAllocation failure(1);
    manager.submit(status);
  }
  EXPECT_STATUS(status, kStatusOutOfMemory);
  EXPECT_FALSE(manager.isAdded());
  manager.submit(status.clear());
  EXPECT_OK(status);

  // Takes the settings away behind the manager's back. The broker then refuses the manager's own
  // removal, and the manager must go on counting as added.
  bench.broker.removeSettings(manager.getSettingsID(), {tEnvironmentID::kKernelMode, 0, status}, status);
  manager.remove(status);
  EXPECT_STATUS(status, kStatusUnknownPrimitive);
  EXPECT_TRUE(manager.isAdded());
}

TEST(SettingsManager, LeavesNothingBehindWithoutMemory) {
  sweepAllocationFailures([](tStatus2& status) {
    // Stands inside the sweep so that every pass is checked by itself, after its own broker and
    // manager are destroyed.
    const tRuntimeCheck idsAreReleased;
    nKVEXL200::tTaskBroker broker("", status);
    tFilterManager manager;
    manager.bind({.broker = &broker}, {}, nKVSIGR100::kPrimitiveAIDecimationFilter, status);
    manager.submit(status);
    // Holds in both directions: a failed pass must not claim to be added, and a successful one
    // must.
    EXPECT_EQ(manager.isAdded(), status.isSuccess());
  });
}

TEST(Environment, FollowsTheCapabilityOfTheDevice) {
  struct tCase {
    int32_t capability;
    tEnvironmentID::tEnvironment kind;
    int32_t code;
  };
  tExpertBench bench("PXI-8311");
  for (const auto& [capability, kind, code] :
       {tCase{16040, tEnvironmentID::kKernelMode, 0}, tCase{16041, tEnvironmentID::kUserMode, 0},
        tCase{16039, tEnvironmentID::kNone, -50256}}) {
    const tLeakCheck leakCheck;
    const tEnvironmentCapabilityOverride override(capability);
    tStatus2 status;
    EXPECT_EQ(queryEnvironmentCapability(bench.context.storageHandle, &bench.broker, status), capability);
    EXPECT_EQ(environmentIDFromCapability(capability, status).getKind(), kind);
    EXPECT_STATUS(status, code);
  }
}

TEST(Environment, IsUnknownWhenItCannotBeAsked) {
  tExpertBench bench("PXI-8311");
  tStatus2 status;
  const auto deviceClass = getRelatedStorage(bench.context.storageHandle, status.code());
  const auto codeOf = [&](const nKVDCFG100::tStorageHandle& device, iPrimitiveSettingsBroker* broker) {
    // Each failure also returns 16039, the value that has no environment, so a caller that passes
    // it on without a look at the status gets kNone.
    EXPECT_EQ(queryEnvironmentCapability(device, broker, status.clear()), 16039);
    return status.getCode();
  };
  EXPECT_EQ(codeOf({}, &bench.broker), -50004);
  // A valid handle is not enough: the storage related to the device is refused with a code of its
  // own.
  EXPECT_EQ(codeOf(deviceClass, &bench.broker), -50401);
  EXPECT_EQ(codeOf(bench.context.storageHandle, nullptr), -89000);
}

struct tSmallExpert : iAttributeProvider {
  tAttributeBase* getAttributeVariant(tAttributeID, uint32_t, tStatus2& status) override {
    return refuse(kStatusNotImplemented, status);
  }
  tAttributeBase* getAttribute(tAttributeID id, tStatus2& status) override { return table.find(id, status); }

  tAttribute<uint64_t> bufferSize{kAttributeAIBufferSize};
  tAttribute<double> interval{kAttributeAIWaitModeInterval};
  tAttribute<uint32_t> option{kAttributeHeldDeviceOption};
  // The first list is exported, the second is only owned and found. The first names interval
  // before bufferSize, against the order of declaration, so that the export test can tell which
  // order counts.
  tAttributeTable table{{&interval, &bufferSize}, {&option}};
};

TEST(RangeInitializer, RunsByNameAndLeavesNoInstance) {
  // A null or empty name means that there is nothing to run and is no error. The last class exists
  // but is no range initializer, which gives a different code from an unknown name.
  const std::pair<const char*, int32_t> cases[] = {{nullptr, 0},
                                                   {"", 0},
                                                   {"nowhere::tNothing", kStatusClassNotFound},
                                                   {"nKVSIGR100::tSupervisorStateTracker", -89000}};
  const tLeakCheck leakCheck;
  tSmallExpert expert;
  tStatus2 status;
  for (const auto& [name, code] : cases) {
    applyAttributeRangeInitializer(expert, name, status.clear());
    EXPECT_STATUS(status, code);
  }
  EXPECT_FALSE(expert.option.isDefault());
  // The expert has only three of the six attributes that this initializer asks for; the others are
  // skipped without an error.
  applyAttributeRangeInitializer(expert, "nKVSIGX100::n831x::tAIDataTransferAttributeRangeInitializer", status.clear());
  EXPECT_OK(status);
  EXPECT_EQ(expert.bufferSize.actualValue, 10000u);
  EXPECT_EQ(expert.option.actualValue, 1u);
}

TEST(AttributeTable, OwnsAllAndExportsTheFirstListInOrder) {
  tExpertBench bench("PXI-8311");
  tSmallExpert expert, loaded;
  tStatus2 status;
  expert.table.setOwner(&bench.broker, status);
  EXPECT_EQ(expert.option.owner, &bench.broker);
  // An unknown id gives null and leaves the status alone, which is what lets initializers skip it.
  EXPECT_EQ(expert.getAttribute(kAttributeSampleRate, status), nullptr);

  expert.bufferSize.setUserValue(512, status);
  nKVOBM100::tObjectStream stream;
  expert.table.exportTo(stream, status);
  // The values must be read in the order of the first list. Reaching the end after two of them
  // shows that option was not written.
  loaded.interval.importUserDesiredValue(stream, status);
  loaded.bufferSize.importUserDesiredValue(stream, status);
  EXPECT_OK(status);
  EXPECT_TRUE(stream.atEnd());
  EXPECT_EQ(loaded.bufferSize.actualValue, 512u);
}

TEST(ExpertRoute, ContributesOnlyWhileConnected) {
  tExpertBench bench("PXI-8311");
  tExpertRoute route, neverCreated;
  tStatus2 status;
  route.create(bench.context, {.source = kAttributeStartTriggerDigitalSource, .errorOnIdenticalTerminals = true},
               status);
  // Creating a route does not connect it, so there is nothing to commit yet.
  EXPECT_EQ(steps(bench, kPrimitiveControlCommit, route), "");

  for (tExpertRoute* each : {&route, &neverCreated})
    each->connect("UIO0", "ai/StartTrigger", status, nKVPATHR000::kSignalModifierInvert);
  ASSERT_OK(status);
  const auto* told = bench.broker.getRouteTable().findActiveTo("ai/StartTrigger");
  ASSERT_NE(told, nullptr);
  // The terminals were given without a device, and the route completes them with the one from its
  // context.
  EXPECT_EQ(told->toString(), "/Dev1/UIO0 -> /Dev1/ai/StartTrigger inverted");
  EXPECT_EQ(told->sourceAttribute, 0x1407);
  EXPECT_TRUE(told->errorOnIdenticalTerminals);
  EXPECT_EQ(steps(bench, kPrimitiveControlCommit, neverCreated, route), ">ai/StartTrigger:1");
  EXPECT_EQ(steps(bench, kPrimitiveControlUncommit, route), ">ai/StartTrigger:4");

  route.release(status);
  EXPECT_EQ(steps(bench, kPrimitiveControlCommit, route), "");
}

TEST(Conversions, MicrosecondWordsRoundAndNeverWrap) {
  using nKVSIGR100::toMicrosecondWord;
  // 39 / 51200 s is 761.72 microseconds, which rounds up to 762. The largest word is 4294967295
  // microseconds; one more, a negative time or a NaN gives no value instead of a wrapped one.
  EXPECT_EQ(toMicrosecondWord(39.0 / 51200), 762u);
  EXPECT_EQ(toMicrosecondWord(4294.967295), 0xFFFFFFFFu);
  for (const double seconds : {4294.967296, -1.0, std::nan("")}) EXPECT_EQ(toMicrosecondWord(seconds), std::nullopt);
}

TEST(Conversions, NarrowingKeepsTheLowBytes) {
  tStatus2 status;
  tString narrow = "a longer text";
  // Of U+0173 only the low byte 0x73 remains, which is "s". The longer text that was there before
  // is replaced as a whole.
  convertWideToNarrow(u"ho\u0173t", narrow, status);
  EXPECT_EQ(narrow, "host");
}

TEST(AttributeErrors, ValuesAreReportedByTheirType) {
  tStatus2 status;
  raiseRateNeedsDecimation(status, 999.0);
  EXPECT_STATUS(status, -201001);
  EXPECT_EQ(reportOf(status), "43=#4932; 36=999; /; 43=#8852; 36=#8852:0");
  EXPECT_EQ(
      tAttributeReport().addProperty(100, kCouplingAC).addProperty(7, uint32_t{3}).addProperty(8, u"ai0").toString(),
      "43=#100; 83=#100:10045; 43=#7; 83=3; 43=#8; 83=ai0");
}

}  // namespace
}  // namespace nKVSIGX100
