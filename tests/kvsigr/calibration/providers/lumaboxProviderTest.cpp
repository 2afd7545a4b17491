/*
 * Compares the steps for the USB-8301 and USB-8302 with records built here from a small model
 * table. Measuring requests go through a test provider, which also remembers whether an adjustment
 * was requested, and that memory decides how much a later store returns. Inputs take one reference
 * voltage, while the output, present on the USB-8301 alone, takes a list of four values. Each case
 * that depends on this memory starts with a new provider.
 */
#include "tests/kvsigr/calibration/providers/fixtures.h"

namespace {

constexpr struct tModel {
  const char* name;
  int channels;
  const char* allChannels;
  double volts;
  bool hasOutput;
  // Three string steps, two offsets and one gain per channel, two output steps if there is an
  // output, and two closing records: 3 + 8 + 4 + 2 + 2 = 19 for four channels, and 3 + 10 + 5 + 2
  // = 20 for five without an output.
  size_t storageSteps;
} kModels[] = {{"USB-8301", 4, "ai0:3", 10, true, 19}, {"USB-8302", 5, "ai0:4", 40, false, 20}};

const tRecord kOutput{{6389, text("ao0")}, {4486, f64(3.5)}, {4487, f64(-3.5)}, {6190, f64(3.5)}, {6189, f64(-3.5)}};

tRequestEntries inputAdjustment(double volts) { return {{10757, 14830}, {6271, 10100}, {8960, volts}}; }

tRequestEntries outputAdjustment(double decibels, const std::vector<double>& values) {
  return {{10757, 14830}, {6271, 10102}, {280, decibels}, {10724, values}};
}

tRecord measurement(const tModel& model, int32_t coupling, int32_t item, int32_t kind, const std::string& processor) {
  return inputMeasurement(model.allChannels, model.volts, 102400) |
         tRecord{{100, i32(coupling)},
                 {10748, u32(1)},
                 {10757, i32(item)},
                 {10747, i32(kind)},
                 {10763, names({"tChannelSeperatingDataProcessor", processor})}};
}

tRecords storageSteps(const tModel& model) {
  tRecords records = stringSteps();
  for (int channel = 0; channel < model.channels; ++channel) {
    const tRecord offset = inputRange(model.volts) | tRecord{{6389, text("ai" + std::to_string(channel))},
                                                             {10717, i32(14685)},
                                                             {10751, name("tPassThroughFormattingStorageStrategy")},
                                                             {10754, f64s({0.0, -0.0078125})},
                                                             {10755, i32(14702)}};
    // Each channel stores its offset twice, once per coupling and under a different item, whereas
    // the loop below adds a single gain per channel.
    records.push_back(offset | tRecord{{100, i32(kAC)}, {10757, i32(14744)}});
    records.push_back(offset | tRecord{{100, i32(kDC)}, {10757, i32(14841)}});
  }
  // The gains need a loop of their own, because they follow the offsets of all channels instead of
  // alternating with them.
  for (int channel = 0; channel < model.channels; ++channel) records.push_back(inputGainStorage(channel, model.volts));
  if (model.hasOutput) {
    const tRecord output = kOutput | tRecord{{10751, name("tBaseScalingStorageStrategy")},
                                             {10752, name("tLinearMeasuredVsCodesStorageStrategy")}};
    const tRecord gain{{10717, i32(14684)}, {10755, i32(14701)}, {10757, i32(14745)}, {10754, f64s({0.0, 8388608.0})}};
    const tRecord offset{
        {10717, i32(14685)}, {10755, i32(14702)}, {10757, i32(14744)}, {10754, f64s({0.0, -1917396.1142857142})}};
    records.insert(records.end(), {output | gain, output | offset});
  }
  records.insert(records.end(), {tRecord{{6245, kNoValue}}, tRecord{{6247, kNoValue}}});
  return records;
}

TEST(LumaboxProvider, AdjustsTheInputs) {
  for (const tModel& model : kModels) {
    SCOPED_TRACE(model.name);
    tTestProvider provider(model.name);
    const tRecord offset = measurement(model, kAC, 14744, 14742, "tACDCEstimatorDataProcessor");
    const tRecord gain = measurement(model, kAC, 14745, 14741, "tACEstimatorDataProcessor");
    // These are the two ends of the accepted range. The refusal test uses 5.49 and 7.0701, just
    // outside it.
    for (const double volts : {5.5, 7.07}) {
      EXPECT_RECORDS(provider.measure(inputAdjustment(volts)), {offset, gain, referenceInput(gain, volts)});
    }
    // The channel type must be there, but may be any.
    EXPECT_RECORDS(provider.measure({{10757, 14841}, {6271, 0}}),
                   {measurement(model, kDC, 14841, 14742, "tAveragingDataProcessor")});
  }
}

TEST(LumaboxProvider, SuppliesEachValueOfAnOutputAdjustmentForOffsetAndGain) {
  tRecords expected;
  // The values do not keep their order in the request. From {1, 2, 3, 4} the fourth and second
  // come first with one supplier, then the third and first with the other, and each gives an
  // offset and a gain step, eight in all.
  for (const auto& [volts, supplier] : {std::pair{4.0, "tCalInputDataSupplier"},
                                        {2.0, "tCalInputDataSupplier"},
                                        {3.0, "tCalUserMeasuredInputDataSupplier"},
                                        {1.0, "tCalUserMeasuredInputDataSupplier"}}) {
    for (const int32_t item : {14744, 14745}) {
      expected.push_back(kOutput | tRecord{{8960, f64(volts)},
                                           {10749, name(supplier)},
                                           {10757, i32(item)},
                                           {10763, names({"tDataDuplicatorDataProcessor"})},
                                           {10764, name("tAITaskFacade")}});
    }
  }
  tTestProvider provider("USB-8301");
  EXPECT_RECORDS(provider.measure(outputAdjustment(0, {1, 2, 3, 4})), expected);
  // A level of 0.4 gives the same steps as 0, and a fifth value is ignored, whereas three values
  // are refused with -200077.
  EXPECT_RECORDS(provider.measure(outputAdjustment(0.4, {1, 2, 3, 4, 5})), expected);
}

TEST(LumaboxProvider, RefusesRequestsButCountsARefusedAdjustment) {
  const struct {
    tRequestEntries request;
    int32_t code;
    // Marks the requests that are noted as an adjustment before their values are checked, so that
    // even a refusal changes what is stored later.
    bool countsAsAdjustment = false;
    // Rows that name no model run on the USB-8301. The output request on the second model is
    // refused with -200445, because that model has no output.
    const tModel& model = kModels[0];
  } cases[] = {
      {inputAdjustment(5.49), -200153, true},
      {inputAdjustment(7.0701), -200153, true},
      {inputAdjustment(NAN), -200153, true},
      {{{10757, 14830}, {6271, 10100}}, -50150, true},
      {outputAdjustment(0, {1, 2, 3, 4}), -200445, true, kModels[1]},
      {outputAdjustment(0, {1, 2, 3}), -200077, true},
      {outputAdjustment(0, {NAN, 2, 3, 4}), -200153, true},
      {outputAdjustment(NAN, {1, 2, 3, 4}), -200749, true},
      {outputAdjustment(-20, {1, 2, 3, 4}), -200749, true},
      {outputAdjustment(5, {1, 2, 3, 4}), -223092, true},
      {{{10757, 14830}, {6271, 10102}, {280, 0.0}}, -50150, true},
      {{{10757, 14830}, {6271, 10101}}, -50003},
      {{{10757, 14734}, {6271, 10100}}, -50256},
      {{{10757, 14841}}, 0},
      {{{6271, 10100}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    tTestProvider provider(c.model.name);
    EXPECT_RECORDS(provider.measure(c.request, c.code), {});
    // A counted request opens the full storage list of 19 or 20 steps. Otherwise the 6245 record
    // is all there is.
    EXPECT_EQ(provider.store(14694).size(), c.countsAsAdjustment ? c.model.storageSteps : 1);
  }
}

TEST(LumaboxProvider, StoresEverythingAfterAnAdjustmentAndOnlyTheDateWithout) {
  for (const tModel& model : kModels) {
    SCOPED_TRACE(model.name);
    tTestProvider provider(model.name);
    EXPECT_RECORDS(provider.store(14694), {tRecord{{6245, kNoValue}}});
    // The mode is refused only after the string steps are in the list, so they remain there beside
    // the error.
    EXPECT_RECORDS(provider.store(14693, -50003), stringSteps());
    // A request of type 14841 opens the full list just as one of type 14830 does.
    provider.measure({{10757, 14841}, {6271, 10100}});
    EXPECT_RECORDS(provider.store(14694), storageSteps(model));
    EXPECT_RECORDS(provider.store(15957, -50003), stringSteps());
  }
}

}  // namespace
