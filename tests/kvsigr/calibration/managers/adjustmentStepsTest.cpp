#include <cmath>

#include "kvacqfu/calibration/iCalibrationDataCollector.h"
#include "kvsigr/calibration/requestChecks.h"
#include "tests/support/tCalibrationBench.h"

namespace {

using nKVTRM110::iCalibrationDataCollector;

tCalibrationContext stepOf(std::initializer_list<std::pair<uint32_t, int32_t>> entries) {
  tStatus2 status;
  tCalibrationContext step;
  for (const auto& [id, value] : entries) step.setI32Value(id, value, status);
  return step;
}

TEST(AdjustmentSteps, AMalformedStepReachesNeitherTheBoardNorTheSession) {
  const std::pair<tCalibrationContext, int32_t> cases[] = {
      {stepOf({{10757, 14841}, {8962, 15850}, {8960, 5}}), -201289},
      {stepOf({{10757, 14734}, {8962, 15850}, {8960, 5}}), -200445},
      {stepOf({{10757, 14830}, {8962, 0}}), -200445},
      {stepOf({{10757, 14841}, {8960, 5}}), -50150},
      {stepOf({{8962, 15850}, {8960, 5}}), -50150},
      {stepOf({{10757, 14830}, {8962, 15850}}), -50150},
      {stepOf({{10757, 14830}, {8962, 15851}, {280, 0}}), -50150},
      {outputStep(u"0", 0, {-9, -9, 9}), -200077},
  };
  tCalibrationBench bench("PXI-8311");
  ASSERT_EQ(bench.open(), 0);
  bench.board.takeLog();
  for (const auto& c : cases) EXPECT_EQ(bench.adjust(c.first), c.second) << &c - cases;
  EXPECT_TRUE(bench.board.takeLog().empty());
  EXPECT_EQ(bench.close(), 0);
}

TEST(AdjustmentSteps, OutputStepsAreCheckedAgainstTheModel) {
  const struct {
    tCalibrationContext step;
    int32_t code;
    const char* report;
  } cases[] = {
      {outputStep(u"1", 0, {-10, -10, 10, 10}), 0, ""},
      {outputStep(u"0", -20.7, {-1, -1, 1, 1}), 0, ""},
      {outputStep(u"2", -30, {-11, -11, 11, 11}), -200087, ""},
      {outputStep(u"0", -19.5, {-1, -1, 1, 1}), -200749, "204=-19.5; 197=0, -20, -40"},
      {outputStep(u"0", NAN, {-1, -1, 1, 1}), -200749, nullptr},
      {outputStep(u"0", 0, {-10, -10, 10.5, 10.5}), -200750, "235=0; 61=10.5; 236=-10..10"},
      {outputStep(u"0", -40, {-0.2, -0.2, 0.3, 0.3}), -200750, "235=-40; 61=-0.2; 236=-0.1..0.1"},
      {outputStep(u"0", -20, {1.5, 1.5, -1, -1}), -200750, "235=-20; 61=1.5; 236=-1..1"},
      {outputStep(u"0", -20, {1, 1, -1.5, -1.5}), -200750, "235=-20; 61=-1.5; 236=-1..1"},
      {outputStep(u"0", 0, {NAN, 0, 9, 9}), -200750, nullptr},
  };
  tCalibrationBench bench("PXI-8311");
  ASSERT_EQ(bench.open(), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(bench.adjust(c.step), c.code);
    EXPECT_TRUE(!c.report || reportOf(bench.status) == c.report) << reportOf(bench.status);
  }
}

TEST(AdjustmentSteps, AModelWithoutOutputsRefusesAnOutputStepAndOwesNone) {
  tCalibrationBench bench("PXI-8312");
  ASSERT_EQ(bench.open(), 0);
  EXPECT_EQ(bench.adjust(outputStep(u"0", 0, {-9, -9, 9, 9})), -200445);
  EXPECT_EQ(bench.close(), 0);
}

TEST(AdjustmentSteps, TheChannelIsTheNumberThatItsTextBeginsWith) {
  const std::pair<const char16_t*, uint32_t> cases[] = {
      {u"1", 1}, {u" +12x3", 12}, {u"ao1", 0}, {u"", 0}, {u"-1", 0xFFFFFFFF}, {u"18446744073709551616", 0x7FFFFFFF}};
  for (const auto& [text, channel] : cases) EXPECT_EQ(nKVSIGR100::parseLeadingChannelNumber(text), channel);
}

TEST(AdjustmentSteps, TheCollectorServesNothingElse) {
  tCalibrationBench bench("PXI-8312");
  tStatus2 status;
  EXPECT_EQ(bench->getInterface(tClass::of<nKVTRM100::iCalibrationManager>(), status), nullptr);
  EXPECT_OK(status);
  auto* collector = castTo<iCalibrationDataCollector>(bench.operator->());
  for (const auto operation :
       {&iCalibrationDataCollector::reservedOperation0, &iCalibrationDataCollector::reservedOperation2,
        &iCalibrationDataCollector::reservedOperation3, &iCalibrationDataCollector::reservedOperation6,
        &iCalibrationDataCollector::reservedOperation7}) {
    (collector->*operation)(nullptr, status.clear());
    EXPECT_STATUS(status, -50150);
  }
  collector->reservedOperation5(status.clear());
  EXPECT_STATUS(status, -50150);
  EXPECT_EQ(bench->getInterface(tClass::of<iCalibrationDataCollector>(), status), nullptr);

  EXPECT_EQ(newInstanceAs<tObject>("nKVSIGR100::tBaseSIGCalibrationManager", status.clear()), nullptr);
  EXPECT_STATUS(status, -88306);
}

}  // namespace
