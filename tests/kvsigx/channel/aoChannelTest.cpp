/*
 * Checks the analog output channel expert: the names it accepts, its choice of gain, range and
 * limits, the settings it refuses, and the conversion of volts into codes. As with the inputs, a
 * test sets attributes on a tTestOutput, verifies, and reads the actual values back. Once
 * verified, the expert also supplies the expression that writes a sample into a scan and the
 * scaling in both directions.
 */
#include <bit>

#include "tests/kvsigx/channel/tTestChannel.h"

namespace nKVSIGX100 {
namespace {

using enum tScaleDirection;

TEST(AOChannel, KnowsOnlyTheOutputsOfItsModel) {
  // The PXI-8311 has ao0 and ao1, so ao2 is refused with the same code as the name of an input.
  // The PXI-8312 has no outputs at all and gives another code. A refused expert answers index 0.
  const struct {
    const char* model;
    const char16_t* name;
    int32_t code;
    uint32_t index = 0;
  } cases[] = {{"PXI-8311", u"AO1", 0, 1},
               {"PXI-8311", u"ao2", -223064},
               {"PXI-8311", u"ai0", -223064},
               {"USB-8301", u"ao1", -223064},
               {"PXI-8312", u"ao0", -223061}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const tExpertBench bench(c.model);
    tStatus2 status;
    const auto expert = newInstanceAs<tAOChannelExpert831x>("nKVSIGX100::tAOChannelExpert831x", status);
    initializeChannel(*expert, bench.context, c.name, status);
    EXPECT_STATUS(status, c.code);
    EXPECT_EQ(expert->getChannelIndex(status), c.index);
  }
}

TEST(AOChannel, AnswersAndExportsItsAttributes) {
  {
    tTestOutput output("USB-8301");
    output.expectExportOrder({0x187F, 0x1926, 0x1108, 0x1187, 0x1186, 0x1184, 0x188E, 0x182B, 0x182C, 0x182D, 0x182E,
                              0x1834, 0x118, 0x134, 0x183C, 0x2240, 0x183A, 0x29FC});
    EXPECT_TRUE(output.find(0x1931)->isDefault());
    EXPECT_TRUE(output.find(0x3105)->isDefault());
  }
  EXPECT_EQ(tTestOutput("PXI-8311").find(kAttributeAOExtraFlag), nullptr);
}

// The range times codesPerVolt is 1717986918 in each row, for example 10 * 171798691.8 or 3.5 *
// 3435973836 / 7. The sign of the gain is opposite to that of the inputs: -20 gives the narrower
// range of 1 V.
TEST(AOChannel, ChoosesTheRangeAndClipsTheLimitsIntoIt) {
  const struct {
    const char* model;
    tSettings settings;
    double range, gain, codesPerVolt;
    // The user's limits stay as they are unless they leave the range: with a gain of -20, limits
    // of -50 and 0.5 become -1 and 0.5. On the USB-8301 the lower limit is 0 although the range
    // starts at -3.5.
    tInterval limits;
  } cases[] = {
      {"PXI-8311", {{kAttributeAOMinimum, -5.0}, {kAttributeAOMaximum, 5.0}}, 10, 0, 171798691.8, {-5, 5}},
      {"PXI-8311", {{kAttributeAOMinimum, -1.0}, {kAttributeAOMaximum, 1.0}}, 1, -20, 1717986918, {-1, 1}},
      {"PXI-8311", {{kAttributeAOMinimum, -0.05}, {kAttributeAOMaximum, 0.05}}, 0.1, -40, 17179869180, {-0.05, 0.05}},
      {"PXI-8311",
       {{kAttributeAOMinimum, -50.0}, {kAttributeAOMaximum, 0.5}, {kAttributeAOGain, -20.0}},
       1,
       -20,
       1717986918,
       {-1, 0.5}},
      {"PXI-8311", {{kAttributeAORangeLow, -0.5}, {kAttributeAORangeHigh, 0.5}}, 1, -20, 1717986918, {-1, 1}},
      {"USB-8301", {}, 3.5, 0, 3435973836.0 / 7, {0, 3.5}},
      {"USB-8301", {{kAttributeAORangeHigh, 5.0}}, 3.5, 0, 3435973836.0 / 7, {0, 3.5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    tTestOutput output(c.model);
    // Verifying the defaults first makes sure that the range chosen for them does not stick once
    // the user's settings arrive.
    ASSERT_TRUE(output.verify().isSuccess());
    output.set(c.settings);
    const tStatus2 status = output.verify();
    ASSERT_OK(status);
    EXPECT_EQ(output.get(kAttributeAORangeLow), -c.range);
    EXPECT_EQ(output.get(kAttributeAORangeHigh), c.range);
    EXPECT_EQ(output.get(kAttributeAOGain), c.gain);
    EXPECT_EQ((tInterval{output.get(kAttributeAOMinimum), output.get(kAttributeAOMaximum)}), c.limits);
    EXPECT_EQ(output.get<std::vector<double>>(kAttributeAOScalingCoefficients), (std::vector{0.0, c.codesPerVolt}));
  }
}

// Limits that lie wholly outside the chosen range cannot be clipped into it. A gain of -40 leaves
// 0.1 V, below limits of 0.5 to 0.8, and the report names the gain; in the last row a minimum of 2
// lies above the high end of 1, and the report names both ends of the range.
TEST(AOChannel, RefusesLimitsThatLeaveNoRoom) {
  const struct {
    tSettings settings;
    int32_t code;
    const char* report;
  } cases[] = {
      {{{kAttributeAOMaximum, 10.5}}, -200077, "43=#4486; 36=10.5; 115=10; 116=-10; 0=probe"},
      {{{kAttributeAORangeLow, 2.0}, {kAttributeAORangeHigh, 1.0}}, -200082, "43=#6189; 83=2; 43=#6190; 83=1; 0=probe"},
      {{{kAttributeAOMinimum, 0.5}, {kAttributeAOMaximum, 0.8}, {kAttributeAOGain, -40.0}},
       -200760,
       "0=probe; [86]; 43=#4486; 83=0.8; 43=#4487; 83=0.5; 166=#4484; 83=#4484:10348; 43=#280; 83=-40"},
      {{{kAttributeAOMinimum, 2.0}, {kAttributeAORangeLow, -0.5}, {kAttributeAORangeHigh, 1.0}},
       -200759,
       "0=probe; [86]; 43=#4486; 83=10; 43=#4487; 83=2; 166=#4484; 83=#4484:10348; 43=#6190; 83=1; 43=#6189; 83=-0.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    tTestOutput output("PXI-8311");
    output.set(c.settings);
    output.expectRefusal(c.code, c.report);
  }
}

TEST(AOChannel, PutsVoltsIntoItsSampleOfAScan) {
  tTestOutput output("PXI-8311", u"ao1");
  output.set({{kAttributeAOMinimum, -5.0}});
  // Byte 4 is the place of the second 32 bit sample, so the first one must stay 0 in the results
  // below.
  tStatus2 status = output.verify(4);
  auto* provider = castTo<nKVSMVEL200::iOutputProviderExpert>(
      output.expert.getInterface(tClass::of<nKVSMVEL200::iOutputProviderExpert>(), status));
  ASSERT_OK(status);

  const auto codesOf = [&](double volts) {
    std::array<uint8_t, 8> scan{};
    provider->getOutputExpression()->write(volts, scan, status);
    return std::bit_cast<std::array<int32_t, 2>>(scan);
  };
  // -5 V times 171798691.8 codes per volt gives -858993459.
  EXPECT_EQ(codesOf(-5), (std::array{0, -858993459}));
  EXPECT_EQ(codesOf(10), (std::array{0, 1717986713}));  // 9.999998807907104 V
  EXPECT_OK(status);
  // The range reaches down to -10 V, but the user's minimum of -5 is what bounds the written
  // values.
  codesOf(-5.1);
  EXPECT_STATUS(status, -200077);
}

// Coercion clips to 10 V, but a value a hair above passes unclipped: 10.000004 V gives
// 1717987605.19 codes, more than the 1717986918 of full scale. Without coercion 10.1 V is
// converted all the same and the error is raised beside it. Outward, -3435973836 codes would be
// -20 V and are clipped to -10.
TEST(AOChannel, ScalesVoltsInwardToCodesAndCodesOutwardToVolts) {
  const struct {
    tScaleDirection direction;
    double value;
    bool coerce;
    double result;
    int32_t code = 0;
  } cases[] = {
      {kInwardToHere, 5, false, 858993459},
      {kInwardToHere, 10.000004, true, 1717987605.1947672},
      {kInwardToHere, 10.1, true, 1717986918},
      {kInwardToHere, 10.1, false, 1735166787.18, -200077},
      {kOutwardToHere, -858993459, false, -5},
      {kOutwardToHere, -3435973836, true, -10},
      {kOutwardToHere, 3435973836, false, 20, -200077},
  };
  tTestOutput output("PXI-8311");
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    tStatus2 status;
    EXPECT_DOUBLE_EQ(output.scale(c.value, c.direction, c.coerce, status), c.result);
    EXPECT_STATUS(status, c.code);
    EXPECT_EQ(reportOf(status), c.code ? "0=probe" : "");
  }
}

}  // namespace
}  // namespace nKVSIGX100
