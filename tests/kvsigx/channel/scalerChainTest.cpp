/*
 * Checks how channel experts linked from the device outward to the user pass on values, interface
 * requests and attribute requests, and how errors found in device units are reported in the
 * user's. The chain tests use links that append or remove a digit, so the result spells out the
 * path taken. The range tests put a linear scale on an input and compare whole reports. The last
 * test covers the unit prefixes, which need no chain.
 */
#include "tests/kvsigx/channel/tTestChannel.h"

namespace nKVSIGX100 {
namespace {

using enum tScaleDirection;

// A link whose step appends its digit outward and takes it off inward, so that a result shows the way it went.
class tDigitExpert : public tScalingChannelExpert {
  KV_CLASS(tDigitExpert, tScalingChannelExpert);
  explicit tDigitExpert(double digit) : digit_(digit) {}

  tObject* unsupportedOperation2(tStatus2&) override { return nullptr; }
  tAttributeBase* getAttribute(tAttributeID, tStatus2&) override { return nullptr; }
  void exportAttributes(iObjectWriter&, tStatus2&) override {}
  double scaleOutward(double value, tScaleSelector, bool, bool*, tStatus2&) override { return value * 10 + digit_; }
  double scaleInward(double value, tScaleSelector, bool, bool*, tStatus2&) override { return (value - digit_) / 10; }

  double run(double value, tScaleDirection direction) {
    tStatus2 status;
    return scale(value, tScaleSelector::kUpperEnd, direction, false, nullptr, status);
  }

 private:
  double digit_;
};

// The directions ending in FromHere start with the link's own step and go on to the neighbour;
// those ending in ToHere end with it. From the middle, 9 goes outward through 2 and 3 to 923,
// while outward to the middle it passes 1 and 2 and becomes 912. An unknown direction returns the
// value unchanged.
TEST(ScalerChain, CarriesAValueInFourDirections) {
  tStatus2 status;
  tDigitExpert inner(1), middle(2), outer(3);
  middle.initialize(u"probe", nullptr, &inner, status);
  middle.setOuterExpert(&outer, status);
  EXPECT_EQ(middle.run(9, kOutwardFromHere), 923);
  EXPECT_EQ(middle.run(912, kInwardFromHere), 9);
  EXPECT_EQ(middle.run(9, kOutwardToHere), 912);
  EXPECT_EQ(middle.run(923, kInwardToHere), 9);
  EXPECT_EQ(middle.run(9, tScaleDirection{5}), 9);

  // The inner link has scaled already, and found nothing outside it then.
  inner.setOuterExpert(&middle, status);
  // The result is 91 and not 9123: an outer neighbour set after the first scaling no longer takes
  // part in it.
  EXPECT_EQ(inner.run(9, kOutwardFromHere), 91);
}

TEST(ScalerChain, WhatALinkDoesNotServeIsAskedOfItsNeighbours) {
  tTestInput input("PXI-8311");
  tStatus2 status;
  tDigitExpert link(1);
  link.initialize(u"probe", nullptr, &input.expert, status);
  const tClass provider = tClass::of<nKVSMVEL200::iInputProviderExpert>();
  EXPECT_EQ(link.getInterfaceOrInner(provider, status), &input.expert);
  // Nothing has been set on the outer side yet, so the request ends there with null; the same
  // request succeeds once the neighbour is set below.
  EXPECT_EQ(link.getInterfaceOrOuter(provider, status), nullptr);
  link.setOuterExpert(&input.expert, status);
  EXPECT_EQ(link.getInterfaceOrOuter(provider, status), &input.expert);

  tAOChannelExpert831x output;
  output.initialize(input.bench.context, &input.expert, u"probe", tPhysicalChannelConfiguration(u"ao0"), status);
  // The output has no input gain of its own and passes the request to its inner neighbour, which
  // returns its own attribute and not a copy.
  EXPECT_EQ(output.getAttribute(kAttributeAIGain, status), &input.expert.aiGain);
  EXPECT_OK(status);
}

// The device's 10 V under a slope of 2 and an offset of 1 become 21 and -19. A slope of -2 gives
// the same bounds with the ends swapped, and the report must still name the attribute that the
// user set. A slope of 1e-7 squeezes the whole range into 0.999999 to 1.000001 and gets the same
// code as equal limits.
TEST(ScaledRange, ErrorsAreWordedInTheUsersUnits) {
  const struct {
    double slope;
    tSettings settings;
    int32_t code;
    const char* report;
  } cases[] = {
      {2, {{kAttributeAIMaximum, 30.0}}, -200077, "43=#6109; 36=30; 115=21; 116=-19; 0=probe"},
      // The user's maximum is the device's minimum.
      {-2, {{kAttributeAIMaximum, 30.0}}, -200077, "43=#6109; 36=30; 115=21; 116=-19; 0=probe"},
      {1e-7, {{kAttributeAIMaximum, 30.0}}, -200357, "0=probe"},
      {2, {{kAttributeAIMinimum, 7.0}, {kAttributeAIMaximum, 5.0}}, -200082, "43=#6110; 83=7; 43=#6109; 83=5; 0=probe"},
      {-2,
       {{kAttributeAIMinimum, 7.0}, {kAttributeAIMaximum, 5.0}},
       -200082,
       "43=#6110; 83=7; 43=#6109; 83=5; 0=probe"},
      {2, {{kAttributeAIMinimum, 5.0}, {kAttributeAIMaximum, 5.0}}, -200357, "0=probe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    tTestInput input("PXI-8346");
    input.addScale(c.slope, 1);
    input.set(c.settings);
    input.expectRefusal(c.code, c.report);
  }
}

TEST(ScaledRange, ALimitThatTheUserLeftAloneIsGivenTheOffendingValue) {
  tTestInput input("PXI-8346");
  input.addScale(2, 1);
  tStatus2 status;
  // Sets the device's limit behind the scale while the user's stays unset. The report then carries
  // 2 * 15 + 1 = 31, and the user's attribute takes that value as a coerced one.
  input.expert.aiMaximum.setUserValue(15, status);
  input.expectRefusal(-200077, "43=#6109; 36=31; 115=21; 116=-19; 0=probe");
  EXPECT_TRUE(input.find(kAttributeAIMaximum)->isCoerced());
}

// The user's limit lies within the scaled range while the device's does not, as under a scale that is not monotonic.
TEST(ScaledRange, TheScaleIsBlamedForALimitThatLooksRight) {
  const struct {
    double slope;
    const char16_t* scaleName;
    tAttributeID userLimit;
    int32_t code;
    const char* report;
  } cases[] = {
      {2, u"bar", kAttributeAIMaximum, -200537, "43=#6109; 36=4; 115=20; 116=-20; 145=bar; 0=probe"},
      {2, u"", kAttributeAIMaximum, -200535, "43=#6109; 83=4; 0=probe"},
      {-2, u"", kAttributeAIMinimum, -200535, "43=#6110; 83=4; 0=probe"},
      {0.5, u"", kAttributeAIMaximum, -200536, "43=#6109; 83=4; 0=probe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    tTestInput input("PXI-8346");
    input.addScale(c.slope, 0, c.scaleName);
    input.set({{c.userLimit, 4.0}});
    tStatus2 status;
    // The user's 4 lies within the scaled range, but the device's 15 exceeds its 10 V, so the
    // limits on the two sides of the scale disagree. With a slope of -2 the device's maximum
    // corresponds to the user's minimum, which is why that row sets the minimum.
    input.expert.aiMaximum.setUserValue(15, status);
    input.expectRefusal(c.code, c.report);
  }
}

TEST(ScaledRange, WithoutAnythingToReportThroughTheErrorIsPlain) {
  tDigitExpert withoutAttributes(1);
  for (iChannelExpert* outermost : std::initializer_list<iChannelExpert*>{nullptr, &withoutAttributes}) {
    tTestInput input("PXI-8346");
    input.addScale(2, 1);
    input.set({{kAttributeAIMaximum, 30.0}});
    // The outermost expert is where the user's attribute is looked up. With none, or with one that
    // returns null for it, the refusal must still be reported in scaled values.
    input.bench.broker.setChannelExpert(u"probe", outermost);
    input.expectRefusal(-200077, "43=#6109; 36=30; 115=21; 116=-19; 0=probe");
  }

  tStatus2 status;
  tAttribute<double> limit(kAttributeAIMaximum);
  limit.setDefaultValue(3, status);
  // Without a context there is no broker to ask for an outermost expert, so the report gives the
  // limit and its bounds as passed in.
  withoutAttributes.initialize(u"brokerless", nullptr, nullptr, status);
  withoutAttributes.verifyRangeAttribute(limit, {-1, 1}, kAttributeAIMinimum, status);
  EXPECT_EQ(reportOf(status), "43=#6109; 36=3; 115=1; 116=-1; 0=brokerless");
}

TEST(UnitPrefixes, ConvertBothWaysEvenAfterAnError) {
  tStatus2 status;
  // A unit outside the known ones returns the value unchanged with an error. The status is not
  // cleared afterwards, so the conversions below run with that error pending and must still
  // calculate, for example 1.5 to 1500 for unit 10347.
  EXPECT_EQ(convertToUnitPrefix(1.5, 10350, status), 1.5);
  EXPECT_STATUS(status, -50003);
  for (const auto& [unit, value] :
       {std::pair{10344, 1.5e12}, {10345, 1.5e9}, {10346, 1.5e6}, {10347, 1500.0}, {10348, 1.5}, {10349, 0.0015}}) {
    EXPECT_EQ(convertToUnitPrefix(1.5, unit, status), value);
    EXPECT_EQ(convertFromUnitPrefix(value, unit, status), 1.5);
  }
}

}  // namespace
}  // namespace nKVSIGX100
