/*
 * Checks the provider for the PXI and PXIe models 8345, 8346 and 8348, which measures at one
 * sample rate and stores constants per range and channel. Self-calibration alternates between two
 * groups of eight channels, so consecutive requests give different steps. A single external
 * request covers every range, and it also unlocks the onboard reference measurements and the full
 * storage list. The helpers build the expected records, and the tests compare them or their number
 * with what the provider returns.
 */
#include "tests/kvsigr/calibration/providers/fixtures.h"

namespace {

const std::vector kTwoRanges{1.0, 10.0};
const std::vector kFourRanges{0.31622776601683794, 1.0, 3.162277660168379, 10.0};

// Entry 8962 may be absent, but the value 15949, which the 8347 provider accepts, is refused here
// with -200445.
tRequestEntries adjustment(double volts) { return {{10757, 14830}, {6271, 10100}, {8962, 15850}, {8960, volts}}; }
tRequestEntries selfCalibration(double volts) { return {{10757, 14734}, {8960, volts}}; }

tRecord flags(uint32_t a, uint32_t b, uint32_t c) { return {{10765, u32(a)}, {10766, u32(b)}, {10748, u32(c)}}; }

// Offsets are measured on all sixteen channels together, one step per range, even where the gain
// is taken for one group at a time.
tRecords offsets(const std::vector<double>& ranges) {
  tRecords records;
  for (const double volts : ranges) {
    records.push_back(inputMeasurement("ai0:15", volts, 204800) | flags(1, 0, 1) |
                      tRecord{{10757, i32(14744)},
                              {10747, i32(14742)},
                              {10763, names({"tChannelSeperatingDataProcessor", "tAveragingDataProcessor"})}});
  }
  return records;
}

tRecord gain(const std::string& channels, double volts) {
  return inputMeasurement(channels, volts, 204800) |
         tRecord{{10757, i32(14745)},
                 {10747, i32(14741)},
                 {10763, names({"tChannelSeperatingDataProcessor", "tACEstimatorDataProcessor"})}};
}

// With two ranges this gives 3 string steps and 2 x 16 offsets, 35 records, to which the tests add
// gains and closing records.
tRecords stringsAndOffsets(const std::vector<double>& ranges) {
  tRecords records = stringSteps();
  for (const double volts : ranges) {
    for (int channel = 0; channel < 16; ++channel) {
      records.push_back(inputRange(volts) | tRecord{{6389, text("ai" + std::to_string(channel))},
                                                    {10717, i32(14685)},
                                                    {10751, name("tPassThroughFormattingStorageStrategy")},
                                                    {10754, f64s({0.0, -0.00390625})},
                                                    {10755, i32(14702)},
                                                    {10757, i32(14744)}});
    }
  }
  return records;
}

TEST(TesseraProvider, SelfCalibratesTheTwoChannelGroupsInTurn) {
  const tRecord low = gain("ai0:7", 10) | flags(1, 1, 1);
  const tRecord high = gain("ai8:15", 10) | flags(1, 1, 1);
  // The first turn also measures the offsets of all channels, so it has 4 + 2 = 6 steps, and the
  // second turn has only its gain and reference.
  tRecords first = offsets(kFourRanges);
  first.insert(first.end(), {low, referenceInput(low, 2.49)});

  tTestProvider provider("PXI-8348");
  // The second run proves that the turn goes back to the first group, offsets included.
  for (int run = 0; run < 2; ++run) {
    EXPECT_RECORDS(provider.measure(selfCalibration(2.49)), first);
    // A refused request is not a turn.
    EXPECT_RECORDS(provider.measure(selfCalibration(NAN), -200153), {});
    EXPECT_RECORDS(provider.measure(selfCalibration(2.51)), {high, referenceInput(high, 2.51)});
  }
}

TEST(TesseraProvider, TakesNoTurnsOnEightChannels) {
  tTestProvider provider("PXI-8346");
  tStatus2 status;
  // Initializing again gives the same provider a model with eight channels, which has no second
  // group to alternate with.
  provider->initialize(0x752A, status);  // the PXIe-8342
  const tRecord step = gain("ai0:7", 10) | flags(1, 1, 1);
  for (int run = 0; run < 2; ++run) {
    const tRecords records = provider.measure(selfCalibration(2.5));
    // The count is asserted because the next line indexes the list. Two offsets, one gain and its
    // reference make four, on each request alike.
    ASSERT_EQ(records.size(), 4U);
    EXPECT_EQ(records[2], step);
  }
  provider.measure(adjustment(0.2));
  EXPECT_EQ(provider.measure({{10757, 14748}}).size(), 1U);
  // These are 3 string steps, 2 x 8 offsets, 2 x 8 gains, one onboard reference instead of two,
  // and 2 closing records: 38 in all.
  EXPECT_EQ(provider.store(14694).size(), 3U + 16 + 16 + 1 + 2);
}

TEST(TesseraProvider, AdjustsEveryRangeAndThenMeasuresTheOnboardReferences) {
  tTestProvider provider("PXIe-8348");
  EXPECT_RECORDS(provider.measure({{10757, 14748}}), {});

  tRecords expected = offsets(kFourRanges);
  // The same reference voltage serves all four ranges, so it has to fit the smallest one, about
  // 0.316 V.
  for (const double volts : kFourRanges) {
    const tRecord step = gain("ai0:15", volts) | flags(0, 0, 1);
    expected.insert(expected.end(), {step, referenceInput(step, 0.22)});
  }
  EXPECT_RECORDS(provider.measure(adjustment(0.22)), expected);
  // Type 10102 gives the same steps as 10100. An adjustment may also be repeated, which the 8347
  // provider refuses.
  EXPECT_RECORDS(provider.measure({{10757, 14830}, {6271, 10102}, {8960, 0.22}}), expected);
  // Together with 0.22 above, this is the other end of the accepted range: 4 offsets and 4 pairs
  // of gain and reference make 12 steps.
  EXPECT_EQ(provider.measure(adjustment(0.175)).size(), 12U);

  // Merged over a gain record, this replaces the item and leaves the estimator as the only
  // processor, since each step here measures a single channel.
  const tRecord reference =
      flags(1, 1, 0) | tRecord{{10757, i32(14748)}, {10763, names({"tACEstimatorDataProcessor"})}};
  EXPECT_RECORDS(provider.measure({{10757, 14748}}), {gain("ai0", 10) | reference, gain("ai8", 10) | reference});
}

TEST(TesseraProvider, RefusesRequestsButCountsARefusedAdjustment) {
  const struct {
    tRequestEntries request;
    int32_t code;
    // As soon as the request is recognised as an adjustment it is noted, so a bad or absent
    // voltage still opens the full list of 71 steps.
    bool countsAsAdjustment = false;
  } cases[] = {
      {adjustment(0.2201), -200153, true},
      {adjustment(0.1749), -200153, true},
      {adjustment(NAN), -200153, true},
      {{{10757, 14830}, {6271, 10100}}, -50150, true},
      {{{10757, 14830}, {6271, 10101}, {8960, 0.2}}, -50003},
      {{{10757, 14830}, {6271, 10100}, {8962, 15949}, {8960, 0.2}}, -200445},
      {{{10757, 14830}, {8960, 0.2}}, 0},
      {{{6271, 10100}, {8960, 0.2}}, 0},
      {{{10757, 14734}}, -50150},
      {{{10757, 14841}, {6271, 10100}}, -201289},
      {{{10757, 14735}}, -200445},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    tTestProvider provider("PXI-8346");
    EXPECT_RECORDS(provider.measure(c.request, c.code), {});
    EXPECT_EQ(provider.store(14694).size(), c.countsAsAdjustment ? 71U : 1U);
  }
}

TEST(TesseraProvider, StoresOneGainRangeAfterASelfCalibration) {
  tRecords expected = stringsAndOffsets(kTwoRanges);
  // After a self-calibration only the 10 V range has gains to store: 35 + 16 + 2 = 53 records.
  for (int channel = 0; channel < 16; ++channel) expected.push_back(inputGainStorage(channel, 10));
  expected.insert(expected.end(), {tRecord{{6242, kNoValue}}, tRecord{{6244, kNoValue}}});
  ASSERT_EQ(expected.size(), 53U);

  tTestProvider provider("PXI-8345");
  EXPECT_RECORDS(provider.store(14693), expected);
  // Mode 0 is treated like 14693 here, whereas the 8347 provider refuses it with -223000.
  EXPECT_RECORDS(provider.store(0), expected);
}

TEST(TesseraProvider, StoresEverythingAfterAnAdjustmentAndOnlyTheDateWithout) {
  tRecords expected = stringsAndOffsets(kTwoRanges);
  for (const double volts : kTwoRanges) {
    for (int channel = 0; channel < 16; ++channel) expected.push_back(inputGainStorage(channel, volts));
  }
  // Each group of eight channels has one onboard reference, stored under its first channel. With
  // 35 strings and offsets, 32 gains and 2 closing records the total is 71.
  for (const char* channel : {"ai0", "ai8"}) {
    expected.push_back({{6165, f64(10)},
                        {6166, f64(-10)},
                        {6389, text(channel)},
                        {10717, i32(14685)},
                        {10751, name("tPassThroughFormattingStorageStrategy")},
                        {10754, f64s({0.0, 1.0})},
                        {10755, i32(14703)},
                        {10757, i32(14748)}});
  }
  expected.insert(expected.end(), {tRecord{{6245, kNoValue}}, tRecord{{6247, kNoValue}}});
  ASSERT_EQ(expected.size(), 71U);

  tTestProvider provider("PXIe-8346");
  EXPECT_RECORDS(provider.store(14694), {tRecord{{6245, kNoValue}}});
  // Without an adjustment this mode has nothing to store, not even the 6245 record that 14694
  // gives.
  EXPECT_RECORDS(provider.store(15957), {});
  provider.measure(adjustment(0.2));
  EXPECT_RECORDS(provider.store(14694), expected);
  // The adjustment is still remembered after the first store, so the second mode gives the same
  // full list.
  EXPECT_RECORDS(provider.store(15957), expected);
}

}  // namespace
