/*
 * Checks the provider for the PXIe-8342, 8347 and 8349, whose steps vary by gain, coupling, sample
 * rate and channel. Self-calibration advances one stage per accepted request, so those tests
 * depend on the order of calls. External adjustments are ticked off a checklist of gain and
 * coupling pairs, and storing in mode 14694 after an adjustment is refused until that list is
 * empty. The builders below assemble the expected records from partial ones, and one test drives
 * the checklist directly.
 */
#include "kvsigcaps/tCapsList.h"
#include "kvsigr/calibration/providers/t8347ExternalCalStepChecklist.h"
#include "tests/kvsigr/calibration/providers/fixtures.h"

namespace {

struct tPath {
  int32_t coupling;
  double rate;
};

// This is the order in which storage steps and onboard reference measurements appear, AC before
// DC. Self-calibration runs DC first and so has its own list in its test.
constexpr tPath kPaths[] = {{kAC, 102400}, {kAC, 204800}, {kDC, 102400}, {kDC, 204800}};

// The range in volts follows from the gain: 10 V divided by 10^(dB/20), so 20 dB gives 1 V and 10
// dB gives about 3.162 V. Each window holds the lowest and highest accepted reference, and the AC
// window lies below the DC one.
struct tGain {
  double decibels;
  double volts;
  double dcWindow[2];
  double acWindow[2];
};

constexpr tGain k30dB{30, 0.31622776601683794, {0.255, 0.282}, {0.185, 0.217}};
constexpr tGain k20dB{20, 1.0, {0.808, 0.893}, {0.585, 0.687}};
constexpr tGain k10dB{10, 3.162277660168379, {2.55, 2.82}, {1.85, 2.17}};
constexpr tGain k0dB{0, 10.0, {8.08, 8.93}, {5.85, 6.87}};

const struct tModel {
  const char* name;
  int channels;
  std::vector<tGain> gains;
  // Written out as numbers to check the expected lists themselves. For the PXIe-8342, 2 gains x 4
  // paths x 8 channels make 64 offsets; with 32 gain constants, 3 string steps and 2 closing
  // records that is 101.
  size_t selfStorageSteps;
  // Here every gain has its constants, not just 0 dB: 64 offsets, 64 gain constants and 5 other
  // records make 133 for the PXIe-8342.
  size_t externalStorageSteps;
} kModels[] = {{"PXIe-8342", 8, {k20dB, k0dB}, 101, 133},
               {"PXIe-8347", 16, {k20dB, k0dB}, 197, 261},
               {"PXIe-8349", 16, {k30dB, k20dB, k10dB, k0dB}, 325, 517}};

// Entry 8962 must not be 15850, which this provider refuses with -200445 although the Tessera
// provider takes it.
tRequestEntries adjustment(double decibels, int32_t coupling, double volts, int32_t type = 14830) {
  return {{10757, type}, {6271, 10100}, {8962, 15949}, {6168, decibels}, {100, coupling}, {8960, volts}};
}

tRecord flags(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  return {{10765, u32(a)}, {10766, u32(b)}, {12217, u32(c)}, {10748, u32(d)}, {12221, u32(1)}};
}

tRecord measurement(const std::string& channels, double volts, const tPath& path, const std::string& processor) {
  return inputMeasurement(channels, volts, path.rate) |
         tRecord{{100, i32(path.coupling)}, {10763, names({"tChannelSeperatingDataProcessor", processor})}};
}

tRecord offset(const std::string& channels, double volts, const tPath& path) {
  return measurement(channels, volts, path, "tAveragingDataProcessor") | flags(1, 0, 0, 1) |
         tRecord{{10757, i32(14744)}, {10747, i32(14742)}};
}

// The flags are left to the callers, because the same gain measurement appears with different ones
// in self-calibration, adjustment and onboard reference steps.
tRecord gain(const std::string& channels, double volts, const tPath& path) {
  const bool dc = path.coupling == kDC;
  return measurement(channels, volts, path, dc ? "tAveragingDataProcessor" : "tACEstimatorDataProcessor") |
         tRecord{{10757, i32(dc ? 15953 : 14745)}, {10747, i32(14741)}};
}

tRecord storageKey(const std::string& channel, const tPath& path) {
  return {{6389, text(channel)}, {100, i32(path.coupling)}, {4932, f64(path.rate)}};
}

const tRecord kOffsetStorage{{10717, i32(14685)},
                             {10751, name("tBaseScalingStorageStrategy")},
                             {10752, name("tPassThroughFormattingStorageStrategy")},
                             {10754, f64s({-0.00390625})},
                             {10755, i32(14702)},
                             {10757, i32(14744)}};
const tRecord kACGainStorage{{10717, i32(14684)},
                             {10751, name("tBaseScalingStorageStrategy")},
                             {10752, name("tDivideActualByMeasuredStorageStrategy")},
                             {10754, f64s({8388608.0})},
                             {10755, i32(14701)},
                             {10757, i32(14745)}};
// In a merge the right-hand record wins, so this takes over the AC entries and replaces two of
// them. It must stay below kACGainStorage, since these constants are initialized in the order of
// their definition.
const tRecord kDCGainStorage =
    kACGainStorage | tRecord{{10752, name("tRemoveOffsetFromMeasuredStorageStrategy")}, {10757, i32(15953)}};

tRecords stringsAndConstants(const tModel& model, bool everyGain) {
  tRecords records = stringSteps();
  for (const tGain& range : model.gains) {
    for (const tPath& path : kPaths) {
      for (int channel = 0; channel < model.channels; ++channel) {
        const tRecord key = storageKey("ai" + std::to_string(channel), path) | inputRange(range.volts);
        records.push_back(key | kOffsetStorage);
        // Without an external adjustment, gain constants are stored for the 0 dB range alone,
        // while offsets are stored for every range.
        if (everyGain || range.decibels == 0) {
          records.push_back(key | (path.coupling == kDC ? kDCGainStorage : kACGainStorage));
        }
      }
    }
  }
  return records;
}

// One stage is the reference input, one offset per range, and a gain at 10 V: four records on a
// model with two gains and six on the PXIe-8349.
tRecords selfCalibrationStage(const tModel& model, const std::string& group, const tPath& path, double reference) {
  tRecords records{referenceInput(gain(group, 10, path) | flags(0, 0, 0, 0), reference)};
  for (const tGain& range : model.gains) records.push_back(offset(group, range.volts, path));
  records.push_back(gain(group, 10, path) | flags(1, path.coupling == kAC, path.coupling == kDC, 1));
  return records;
}

TEST(Provider8347, SelfCalibratesStageByStageAndThenStartsOver) {
  for (const tModel& model : kModels) {
    SCOPED_TRACE(model.name);
    tTestProvider provider(model.name);
    double reference = 2.5;
    // The second run shows that the request after the last stage begins again with the first one.
    for (int run = 0; run < 2; ++run) {
      for (const tPath& path : {tPath{kDC, 102400}, {kDC, 204800}, {kAC, 102400}, {kAC, 204800}}) {
        // Each path takes one stage per group of eight channels, so a run has four stages with 8
        // channels and eight with 16.
        for (int first = 0; first < model.channels; first += 8) {
          // A refused request is not a stage.
          EXPECT_RECORDS(provider.measure({{10757, 14734}, {8960, std::nan("")}}, -200153), {});
          // Every stage gets a different reference, so a value kept from an earlier stage would
          // show in the records.
          reference += 0.001;
          EXPECT_RECORDS(provider.measure({{10757, 14734}, {8960, reference}}),
                         selfCalibrationStage(model, first ? "ai8:15" : "ai0:7", path, reference));
        }
      }
    }
  }
}

TEST(Provider8347, AdjustsOneGainAndCouplingAtBothRates) {
  const struct {
    const char* model;
    const char* channels;
    int32_t type;
    tGain range;
    int32_t coupling;
    double reference;
  } cases[] = {{"PXIe-8349", "ai0:15", 14830, k30dB, kAC, 0.2}, {"PXIe-8342", "ai0:7", 14841, k20dB, kDC, 0.85}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const tPath low{c.coupling, 102400};
    const tPath high{c.coupling, 204800};
    const tRecord lowGain = gain(c.channels, c.range.volts, low) | flags(0, 0, 0, 1);
    const tRecord highGain = gain(c.channels, c.range.volts, high) | flags(0, 0, 0, 1);
    tTestProvider provider(c.model);
    // Both offsets come before either gain. The second gain step also carries the reference in
    // entry 8960, which the first does not.
    EXPECT_RECORDS(provider.measure(adjustment(c.range.decibels, c.coupling, c.reference, c.type)),
                   {offset(c.channels, c.range.volts, low), offset(c.channels, c.range.volts, high), lowGain,
                    referenceInput(lowGain, c.reference), highGain | tRecord{{8960, f64(c.reference)}},
                    referenceInput(highGain, c.reference)});
  }
}

TEST(Provider8347, KeepsEachReferenceWindowWithinItsTolerance) {
  for (const auto& [end, outward] : {std::pair{0, -1.0}, {1, 1.0}}) {
    // Each end of the windows needs a new provider, because a gain and coupling pair can be
    // adjusted only once.
    tTestProvider provider("PXIe-8349");
    for (const tGain& range : {k0dB, k10dB, k20dB, k30dB}) {
      for (const int32_t coupling : {kAC, kDC}) {
        const double volts = (coupling == kDC ? range.dcWindow : range.acWindow)[end];
        SCOPED_TRACE(volts);
        // The refused attempt must leave its pair on the checklist, or the accepted one below
        // would fail with -201387. At the lower end for 0 dB and DC, 8.0799998 is refused and
        // 8.07999991 accepted.
        provider.measure(adjustment(range.decibels, coupling, volts + outward * 2e-7), -200153);
        // The gain is moved off its nominal value too, by just under 1e-7, so both tolerances are
        // tested in one request.
        const double nearGain = range.decibels + outward * 0.999e-7;
        EXPECT_EQ(provider.measure(adjustment(nearGain, coupling, volts + outward * 0.9e-7)).size(), 6U);
      }
    }
  }
}

TEST(Provider8347, RefusesRequestsButCountsARefusedAdjustment) {
  const struct {
    tRequestEntries request;
    int32_t code;
    bool countsAsAdjustment = false;
    // The refusal names the coupling where it matters. A reference of 0.85 at 20 dB would fit the
    // DC window of 0.808 to 0.893, but not the AC window of 0.585 to 0.687.
    const char* report = "";
  } cases[] = {
      {adjustment(20.0000002, kDC, 0.85), -200749, true, "43=#6168; 83=20.0000002"},
      {adjustment(10, kDC, 2.7), -200749, true, "43=#6168; 83=10"},
      {adjustment(NAN, kDC, 8.5), -200749, true, "43=#6168; 83=nan"},
      {adjustment(0, 10066, 8.5), -223000, true},
      {adjustment(20, kAC, 0.85), -200153, true, "43=#100; 83=#100:10045; 43=#6168; 83=20; 204=0.85"},
      {adjustment(0, kDC, NAN), -200153, true, "43=#100; 83=#100:10050; 43=#6168; 83=0; 204=nan"},
      {{{10757, 14830}, {6271, 10100}, {100, kDC}, {8960, 8.5}}, -50150, true},
      {{{10757, 14830}, {6271, 10100}, {6168, 0.0}, {8960, 8.5}}, -50150, true},
      {{{10757, 14830}, {6271, 10100}, {6168, 0.0}, {100, kDC}}, -50150, true},
      {{{10757, 14830}, {6271, 10100}, {8962, 15850}}, -200445},
      {{{10757, 14830}, {6271, 10102}}, -50003},
      {{{10757, 14841}, {6271, 10102}}, -50003},
      {{{10757, 14830}}, -50150},
      {{{10757, 14734}}, -50150},
      {{{10757, 14735}}, -200445},
      {{}, -50150},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    tTestProvider provider("PXIe-8347");
    EXPECT_RECORDS(provider.measure(c.request, c.code), {});
    EXPECT_EQ(provider.report(), c.report);
    // A request refused before it counts as an adjustment leaves storage as it was, and the
    // checklist is not consulted.
    if (!c.countsAsAdjustment) {
      EXPECT_RECORDS(provider.store(14694), {tRecord{{6245, kNoValue}}});
      continue;
    }
    provider.store(14694, -201391);
    // Each outstanding step ends in one slash. Two gains with two couplings each make four, so
    // nothing was ticked off.
    EXPECT_EQ(std::ranges::count(provider.report(), '/'), 4) << "a refused adjustment stays on the checklist";
  }
}

TEST(Provider8347, TakesEachAdjustmentOnceAndListsTheMissingOnes) {
  tTestProvider provider("PXIe-8347");
  provider.measure(adjustment(20, kDC, 0.85));
  EXPECT_RECORDS(provider.measure(adjustment(20, kDC, 0.85), -201387), {});
  EXPECT_EQ(provider.report(), "166=#100; 83=#100:10050; 166=#6168; /; 83=20");

  // One of four steps is done, so three are listed, 20 dB before 0 dB and DC before AC within a
  // gain.
  EXPECT_RECORDS(provider.store(14694, -201391), {});
  EXPECT_EQ(provider.report(),
            "166=#100; 83=#100:10045; 166=#6168; 83=20; /; "
            "166=#100; 83=#100:10050; 166=#6168; 83=0; /; "
            "166=#100; 83=#100:10045; 166=#6168; 83=0; /");
  // An incomplete checklist does not hold back the storage of a self-calibration.
  EXPECT_EQ(provider.store(14693).size(), 197U);
}

TEST(Provider8347, TheChecklistRefusesStepsThatTheModelDoesNotHave) {
  tStatus2 status;
  nKVSIGR100::t8347ExternalCalStepChecklist checklist;
  // Null capabilities give an empty list and no error, since the same status must still be good
  // after the second build.
  checklist.build(nullptr, status);
  EXPECT_TRUE(checklist.outstanding().empty());
  checklist.build(nKVSIGR100::getCapsByProductID(0x7528, status), status);
  ASSERT_OK(status);

  // The first argument is not in decibels: 9 is reported as a gain of -10, which is a valid gain
  // that this model lacks, while 10 is refused with another code as out of range.
  checklist.checkOff(9, kDC, status);
  EXPECT_STATUS(status, -201387);
  EXPECT_EQ(reportOf(status), "166=#100; 83=#100:10050; 166=#6168; /; 83=-10");
  checklist.checkOff(10, kDC, status.clear());
  EXPECT_STATUS(status, -223092);
  // Two gains with two couplings are still open, so neither refusal changed the list.
  EXPECT_EQ(checklist.outstanding().size(), 4U);
}

TEST(Provider8347, MeasuresAndStoresTheOnboardReferencesOnlyAfterAnAdjustment) {
  tRecords storage;
  // Constants are stored for both channels even on the PXIe-8342 with its eight channels, so one
  // expected list of eight records serves both models.
  for (const char* channel : {"ai0", "ai8"}) {
    for (const tPath& path : kPaths) {
      storage.push_back(storageKey(channel, path) | tRecord{{6165, f64(10)},
                                                            {6166, f64(-10)},
                                                            {10717, i32(14685)},
                                                            {10751, name("tPassThroughFormattingStorageStrategy")},
                                                            {10754, f64s({1.0})},
                                                            {10755, i32(14703)},
                                                            {10757, i32(14748)}});
    }
  }
  for (const auto& [model, channels] : {std::pair{"PXIe-8342", "ai0"}, {"PXIe-8347", "ai0:8"}}) {
    SCOPED_TRACE(model);
    tRecords measurements;
    for (const tPath& path : kPaths) {
      // The item 14748 replaces the one that gain() chose by coupling, while the processor for
      // that coupling stays.
      measurements.push_back(gain(channels, 10, path) | flags(1, path.coupling == kAC, path.coupling == kDC, 0) |
                             tRecord{{10757, i32(14748)}});
    }
    tTestProvider provider(model);
    // Before an adjustment both calls succeed with nothing to do, rather than being refused.
    EXPECT_RECORDS(provider.measure({{10757, 14748}}), {});
    EXPECT_RECORDS(provider.store(15957), {});
    // One accepted adjustment is enough here, although three steps are still on the checklist.
    // Mode 15957 does not wait for them as 14694 does.
    provider.measure(adjustment(0, kAC, 6.0));
    EXPECT_RECORDS(provider.measure({{10757, 14748}}), measurements);
    EXPECT_RECORDS(provider.store(15957), storage);
  }
}

TEST(Provider8347, StoresTheConstantsOfEveryRangePathAndChannel) {
  for (const tModel& model : kModels) {
    SCOPED_TRACE(model.name);
    tTestProvider provider(model.name);
    tRecords expected = stringsAndConstants(model, false);
    // Mode 0 is refused only at the end, when the strings and constants are already in the list
    // and just the closing records are lacking.
    EXPECT_RECORDS(provider.store(0, -223000), expected);
    expected.insert(expected.end(), {tRecord{{6242, kNoValue}}, tRecord{{6244, kNoValue}}});
    EXPECT_EQ(expected.size(), model.selfStorageSteps);
    EXPECT_RECORDS(provider.store(14693), expected);

    // Every gain must be adjusted in both couplings before mode 14694 is accepted. The order is
    // free: here all AC steps precede the DC steps, unlike on the checklist.
    for (const tGain& range : model.gains) provider.measure(adjustment(range.decibels, kAC, range.acWindow[0]));
    for (const tGain& range : model.gains) provider.measure(adjustment(range.decibels, kDC, range.dcWindow[1]));
    expected = stringsAndConstants(model, true);
    expected.insert(expected.end(), {tRecord{{6245, kNoValue}}, tRecord{{6247, kNoValue}}});
    EXPECT_EQ(expected.size(), model.externalStorageSteps);
    EXPECT_RECORDS(provider.store(14694), expected);
  }
}

TEST(Provider8347, ScalesARawOffsetByTheLimitsOfTheRequest) {
  tTestProvider provider("PXIe-8347");
  // The coefficient is proportional to the limit, so a range of 1 V gives a tenth of the value for
  // 10 V.
  for (const auto& [limit, coefficient] : {std::pair{10.0, 5.3551048040390015e-9}, {1.0, 5.355104804039001e-10}}) {
    tRequestEntries request{{6109, limit}, {6110, -limit},   {6165, 3.0},     {6166, -2.0},
                            {100, kDC},    {4932, 204800.0}, {6389, u"AI11"}, {10757, 15953}};
    tStatus2 status;
    tCalibrationContext record = makeRequest({{8960, 1.0}});
    // Type 14734 has no additional step and leaves the record alone. The call with 14735 replaces
    // its content, so entry 8960 is gone afterwards.
    provider->getAdditionalStorageSteps(makeRequest(request), 14734, record, status);
    EXPECT_EQ(show(record), (tRecord{{8960, f64(1)}}));

    provider->getAdditionalStorageSteps(makeRequest(request), 14735, record, status);
    EXPECT_OK(status);
    // The item is 14744 although the request said 15953, while 6165 and 6166 keep the requested 3
    // and -2.
    EXPECT_EQ(show(record), kOffsetStorage | storageKey("AI11", {kDC, 204800}) | inputRange(limit) |
                                (tRecord{{6165, f64(3)}, {6166, f64(-2)}, {10754, f64s({coefficient})}}));

    // The sample rate is part of the key under which the constant is stored, so a request without
    // it is refused.
    request.erase(4932);
    provider->getAdditionalStorageSteps(makeRequest(request), 14735, record, status);
    EXPECT_STATUS(status, -50150);
  }
}

}  // namespace
