/*
 * Puts the three provider classes through the behaviour they share, by creating them by class name
 * or reaching them through a test board. A provider refuses every call until it has a device,
 * answers properties by id, and appends steps to lists that the caller owns. Errors travel in a
 * status that outlives the single call, so the tests clear it wherever a later refusal must be
 * proved afresh. The allocation sweeps then check that a shortened list is never returned without
 * an error.
 */
#include "tests/kvsigr/calibration/providers/fixtures.h"

namespace {

using nKVTRM110::iCalibrationInfoProvider;
using nKVTRM110::tCalibrationSteps;

constexpr const char* kTessera = "nKVSIGR100::tTesseraCalInfoProvider";
constexpr const char* k8347 = "nKVSIGR100::t8347CalInfoProvider";
constexpr const char* kLumabox = "nKVSIGR100::tLumaboxCalInfoProvider";

// The value, or the code of the refusal.
std::string propertyOf(iCalibrationInfoProvider& provider, uint32_t id) {
  tStatus2 status;
  nKVVALL100::tAnyValue value;
  provider.getProperty(nullptr, id, value, status);
  // Both outcomes become text, so one table can expect a value for one id and a code such as
  // "-50003" for another.
  return status.isSuccess() ? show(&value) : std::to_string(status.getCode());
}

// A provider whose initialization fails is still returned, with the error in the status, so that
// callers can test how it behaves without a device.
tInstance<iCalibrationInfoProvider> makeProvider(const char* className, uint32_t productID, tStatus2& status) {
  auto provider = newInstanceAs<iCalibrationInfoProvider>(className, status);
  if (provider) provider->initialize(productID, status);
  return provider;
}

void expectNoDevice(iCalibrationInfoProvider& provider) {
  tStatus2 status;
  tCalibrationSteps steps;
  tCalibrationContext record;
  EXPECT_EQ(propertyOf(provider, 6240), "-223001");
  provider.getMeasurementSteps(makeRequest({{10757, 14734}, {8960, 2.5}}), steps, status);
  EXPECT_STATUS(status, -223001);
  // The status is cleared before each further call. A provider does nothing under an error, so the
  // old -223001 would otherwise satisfy the next check by itself.
  provider.getStorageSteps(14694, steps, status.clear());
  EXPECT_STATUS(status, -223001);
  provider.getAdditionalStorageSteps(record, 14735, record, status.clear());
  EXPECT_STATUS(status, -223001);
  EXPECT_TRUE(steps.empty());
}

TEST(InfoProviders, AnswerTheirProperties) {
  for (const auto& [model, selfCalibrates] : {std::pair{"PXI-8345", 1}, {"PXIe-8342", 1}, {"USB-8302", 0}}) {
    SCOPED_TRACE(model);
    const tTestProvider provider(model);
    const tRecord answers{{6240, u32(selfCalibrates)},     {6248, u32(12)}, {6428, u32(4)}, {10720, u32(1)},
                          {10750, name("tDataCollector")}, {6249, "-50003"}};
    for (const auto& [id, answer] : answers) EXPECT_EQ(propertyOf(*provider, id), answer) << id;
  }
}

TEST(InfoProviders, RefuseEverythingWithoutADevice) {
  for (const char* className : {kTessera, k8347, kLumabox}) {
    SCOPED_TRACE(className);
    tStatus2 status;
    const auto provider = newInstanceAs<iCalibrationInfoProvider>(className, status);
    ASSERT_OK(status);
    expectNoDevice(*provider);
    // The USB devices' provider does not even look at a product id.
    provider->initialize(0x1234, status);
    // Comparing pointers is enough here, because the loop copies the same constants. The accepted
    // id still gives the Lumabox provider no device, so the checks after this line are the same
    // for all three classes.
    EXPECT_STATUS(status, className == kLumabox ? 0 : -223091);
    expectNoDevice(*provider);
  }
}

TEST(InfoProviders, The8347ProviderIsUnusableWithoutItsWholeChecklist) {
  sweepAllocationFailures([&](tStatus2& status) {
    const auto provider = makeProvider(k8347, 0x7529, status);
    // Only a provider that exists but failed to initialize is of interest. It must refuse like one
    // that was never initialized, not work with part of its checklist.
    if (provider && status.isFatal()) expectNoDevice(*provider);
  });
}

TEST(InfoProviders, HaveNoStepsForAModelThatTheProcedureDoesNotCalibrate) {
  constexpr uint32_t kPXI8311 = 0x28A0;
  constexpr uint32_t kFirmwareLoader = 0x7317;
  for (const char* className : {kTessera, k8347}) {
    for (const uint32_t productID : {kPXI8311, kFirmwareLoader}) {
      tStatus2 status;
      const auto provider = makeProvider(className, productID, status);
      tCalibrationSteps steps;
      for (const int32_t type : {14734, 14830, 14748}) {
        // The requests carry no entry 8960, which a calibrated model refuses with -50150 for types
        // 14734 and 14830. Here they succeed with no steps, and one check of the shared status
        // after the loop covers all the calls.
        provider->getMeasurementSteps(makeRequest({{10757, type}, {6271, 10100}}), steps, status);
        EXPECT_TRUE(steps.empty());
      }
      provider->getStorageSteps(14694, steps, status);
      EXPECT_TRUE(steps.empty());
      EXPECT_OK(status);
      EXPECT_EQ(propertyOf(*provider, 6428), productID == kPXI8311 ? "-50003" : "-223001");
    }
  }
}

TEST(InfoProviders, DoNothingUnderAnError) {
  for (const char* model : {"PXI-8346", "PXIe-8347", "USB-8301"}) {
    SCOPED_TRACE(model);
    tTestProvider provider(model);
    tStatus2 status;
    raise(status, kStatusGenericFailure);
    // The list and the record start with one entry each, so that clearing them shows as well as
    // appending to them.
    tCalibrationSteps steps(1);
    tCalibrationContext record = makeRequest({{100, kAC}});
    provider->initialize(0x1234, status);
    provider->getMeasurementSteps(makeRequest({{10757, 14830}, {6271, 10100}}), steps, status);
    provider->getStorageSteps(14694, steps, status);
    provider->getAdditionalStorageSteps({}, 14735, record, status);
    EXPECT_STATUS(status, kStatusGenericFailure);
    EXPECT_EQ(steps.size(), 1U);
    EXPECT_EQ(record.size(), 1U);
    // The single record shows two things: the provider kept its device despite the second
    // initialization, and the 14830 request under the error did not count as an adjustment.
    EXPECT_RECORDS(provider.store(14694), {tRecord{{6245, kNoValue}}});
  }
}

// The storage would otherwise skip a constant, or store one under the wrong key.
TEST(InfoProviders, NeverPassOffADamagedListAsComplete) {
  const struct {
    const char* model;
    tRequestEntries request;
    uint32_t mode;
  } cases[] = {
      {"PXI-8346", {{10757, 14734}, {8960, 2.5}}, 14693},
      {"PXIe-8342", {{10757, 14830}, {6271, 10100}, {6168, 0.0}, {100, kDC}, {8960, 8.5}}, 15957},
      {"USB-8301", {{10757, 14830}, {6271, 10102}, {280, 0.0}, {10724, std::vector{1.0, 2.0, 3.0, 4.0}}}, 14694},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const tCalibrationContext request = makeRequest(c.request);
    tRecords expected;
    {
      tTestProvider provider(c.model);
      // The reference lists come from an undisturbed run, measurement steps first and storage
      // steps after them. The comparison below joins its two lists in the same order.
      expected = provider.measure(c.request);
      std::ranges::copy(provider.store(c.mode), std::back_inserter(expected));
    }
    const tTestBoard board(c.model);
    board->stopLogging();
    sweepAllocationFailures([&](tStatus2& status) {
      const auto client = board.attachClient(status);
      auto* provider = client ? nKVRTL120::getInterfaceAs<iCalibrationInfoProvider>(*client, status) : nullptr;
      if (!provider) return;
      tCalibrationSteps lists[2];
      provider->getMeasurementSteps(request, lists[0], status);
      provider->getStorageSteps(c.mode, lists[1], status);
      // Either the failure is reported as -50352 or both lists must be complete. A short list with
      // a good status fails the comparison below.
      if (status.isFatal()) {
        EXPECT_STATUS(status, -50352);
        return;
      }
      tRecords records;
      for (const tCalibrationSteps& list : lists) {
        for (const tCalibrationContext& step : list) records.push_back(show(step));
      }
      EXPECT_RECORDS(records, expected);
    });
  }
}

TEST(InfoProviders, RefuseAListThatHasLostContent) {
  tTestProvider provider("PXI-8346");
  tCalibrationSteps steps;
  {
    // The failing allocation lasts only for the resize. The -50352 below therefore comes from the
    // state of the list that was handed in, not from a new failure inside the provider.
    const tFailingAllocation failure(1);
    steps.resize(1);
  }
  tStatus2 status;
  provider->getStorageSteps(15957, steps, status);
  EXPECT_STATUS(status, -50352);
}

}  // namespace
