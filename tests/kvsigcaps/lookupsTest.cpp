/*
 * Exercises the functions that pick a front-end range, a gain code, a rate band or a calibration
 * limit out of a capability record. The tests take records by product id and compare the answer
 * and, where there is one, the status. Together they fix how failures look: a request that no
 * range holds gives the widest range without an error, an unknown gain raises one, and a lookup
 * entered with an error returns a fallback and leaves that error alone.
 */
#include <limits>

#include "tests/kvsigcaps/models.h"
#include "tests/support/status.h"

namespace nKVSIGR100 {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Preset for the gain code. No expected code is 99, so finding it afterwards shows that nothing
// was written.
constexpr uint32_t kUntouched = 99;

const tFrontEndCaps& inputOf(uint32_t productID) { return *capsOf(productID).aiCaps->channels->frontEnd; }
const tFrontEndCaps& outputOf(uint32_t productID) { return *capsOf(productID).aoCaps->channels->frontEnd; }

TEST(FrontEnd, FindsTheNarrowestRangeThatHoldsTheRequest) {
  // The end with the larger magnitude decides: -2.0 to 0.1 needs 3.16, as 1.0 is too small. The
  // limit gives a little, so 10.00000001 still fits 10 while 10.00001 moves on to 31.6. A request
  // that is too wide, or NaN, raises nothing, so a caller has to compare the returned range with
  // what it asked for.
  const struct {
    const tFrontEndCaps& frontEnd;
    tInterval requested;
    double maximum;
    uint32_t gainCode;
  } cases[] = {
      {inputOf(kProductPXI8311), {-0.5, 0.5}, 1.0, 5},
      {inputOf(kProductPXI8311), {0.0, 0.0}, 0.31622776601683794, 3},
      {inputOf(kProductPXI8311), {-2.0, 0.1}, 3.162277660168379, 7},
      {inputOf(kProductPXI8311), {-10.00000001, 10.00000001}, 10.0, 8},
      {inputOf(kProductPXI8311), {-10.0, 10.00001}, 31.622776601683793, 9},
      {inputOf(kProductPXI8311), {-100.0, 100.0}, 100.0, 11},
      {inputOf(kProductPXI8311), {-200.0, 200.0}, 100.0, kUntouched},
      {inputOf(kProductPXI8311), {kNaN, kNaN}, 100.0, kUntouched},
      {inputOf(kProductPXI8315), {-0.5, 0.5}, 0.7071100340112008, 4},
      {inputOf(kProductPXI8315), {-1.0, 1.0}, 1.4142200821420488, 6},
      {inputOf(kProductPXI8345), {-2.0, 2.0}, 10.0, 8},
      {inputOf(kProductUSB8302), {-1.0, 1.0}, 40.0, 11},
      {outputOf(kProductPXI8311), {0.0, 0.0}, 0.1, 14},
      {outputOf(kProductPXI8311), {-0.5, 0.5}, 1.0, 11},
      {outputOf(kProductPXI8311), {-11.0, 11.0}, 10.0, kUntouched},
      {outputOf(kProductUSB8301), {-1.0, 1.0}, 3.5, 8},
  };
  for (const auto& [frontEnd, requested, maximum, gainCode] : cases) {
    SCOPED_TRACE(testing::Message() << requested.minimum << " to " << requested.maximum);
    tStatus2 status;
    uint32_t code = kUntouched;
    EXPECT_EQ(frontEnd.findFrontEndRange(requested, code, status), (tInterval{-maximum, maximum}));
    EXPECT_EQ(code, gainCode);
    EXPECT_OK(status);
  }
}

TEST(FrontEnd, NeverChoosesAnEmptySlotEvenIfItIsMarkedValid) {
  // Works on copies, so the shared records keep their flags. With all slots marked, the widest
  // input becomes 10000 instead of 100 and the narrowest output 0.01 instead of 0.1, yet a slot
  // without a range must not answer even a zero-width request.
  tFrontEndCodes codes = *inputOf(kProductPXI8311).codes;
  codes.valid.fill(true);
  tFrontEndCaps input = inputOf(kProductPXI8311);
  tFrontEndCaps output = outputOf(kProductPXI8311);
  input.codes = output.codes = &codes;

  tStatus2 status;
  uint32_t code = kUntouched;
  EXPECT_EQ(input.getWidestFrontEndRange(), (tInterval{-10000.0, 10000.0}));
  EXPECT_EQ(output.findFrontEndRange({0.0, 0.0}, code, status), (tInterval{-0.01, 0.01}));
}

TEST(GainCodes, ConvertToAndFromDecibels) {
  const std::pair<uint32_t, int32_t> gains[] = {{3, 30}, {4, 23},  {5, 20},   {6, 17},  {7, 10},
                                                {8, 0},  {9, -10}, {11, -20}, {14, -40}};
  tStatus2 status;
  for (const auto& [code, decibels] : gains) {
    EXPECT_EQ(tFrontEndCaps::gainCodeToDecibels(code, status), decibels);
    EXPECT_EQ(tFrontEndCaps::decibelsToGainCode(decibels, status), code);
  }
  // Decibels are rounded to a whole number first, halves away from zero: 22.5 becomes 23, which is
  // code 4, and -9.5 becomes -10, code 9.
  EXPECT_EQ(tFrontEndCaps::decibelsToGainCode(19.6, status), 5U);
  EXPECT_EQ(tFrontEndCaps::decibelsToGainCode(22.5, status), 4U);
  EXPECT_EQ(tFrontEndCaps::decibelsToGainCode(-9.5, status), 9U);
  EXPECT_OK(status);
}

TEST(GainCodes, RefuseWhatNoFrontEndHas) {
  // 0.5 must not pass as 0, and 2^32 + 20 must not wrap to 20, which would be code 5. The fallback
  // 8 is also the code for 0 dB, so the status alone tells a refusal from an answer.
  for (const double decibels : {12.0, 0.5, kNaN, 1e300, 4294967296.0 + 20.0}) {
    tStatus2 status;
    EXPECT_EQ(tFrontEndCaps::decibelsToGainCode(decibels, status), 8U);
    EXPECT_STATUS(status, kStatusUnknownGainCode) << decibels;
  }
  tStatus2 status;
  EXPECT_EQ(tFrontEndCaps::gainCodeToDecibels(10, status), 0);
  EXPECT_STATUS(status, kStatusUnknownGainCode);
}

TEST(RateBands, FollowTheOversamplingFactor) {
  // A smaller factor has the next band up, which starts where the one before ends. The lowest band
  // starts at the model's minimum rate: at factor 256 that is 31.25 for PXI-8311 but 1000 for
  // PXI-8322.
  const struct {
    uint32_t productID;
    uint32_t factor;
    tInterval band;
  } cases[] = {
      {kProductPXI8322, 256, {1000, 51200}},
      {kProductPXI8322, 128, {51200, 102400}},
      {kProductPXI8311, 256, {31.25, 51200}},
      {kProductPXI8311, 128, {51200, 102400}},
      {kProductPXI8311, 64, {102400, 204800}},
      {kProductPXI8348, 256, {100, 51200}},
      {kProductUSB8301, 512, {1000, 51199.99952148646}},
      {kProductUSB8301, 256, {51199.99952148646, 102400}},
  };
  tStatus2 status;
  for (const auto& [productID, factor, band] : cases) {
    const tDeviceCaps& caps = capsOf(productID);
    EXPECT_EQ(caps.timingCaps->aiTiming->getAITimingPair(caps.aiCaps->oversampling, factor, status), band)
        << caps.modelName << " at " << factor;
  }
  EXPECT_OK(status);

  EXPECT_EQ(capsOf(kProductQRT5531).timingCaps->aiTiming->getAITimingPair(nullptr, 256, status).maximum, 25600);
  EXPECT_STATUS(status, kStatusTimingRecordMissing);
}

TEST(RateBands, OfTheInterpolationFactorsCoverEveryOutputRateOnce) {
  tStatus2 status;
  for (const uint32_t productID : {kProductPXI8311, kProductUSB8301}) {
    const tAOTimingCaps& timing = *capsOf(productID).timingCaps->aoTiming;
    // Walks the table from the largest factor to the smallest. A band must begin exactly where the
    // last one ended, which rules out gaps and overlaps, and the walk must finish at the full
    // maximum rate, which takes a last factor of 1.
    double reached = timing.minimumRate;
    for (const tFactorDelay& entry : timing.interpolationTable) {
      const tInterval band = getRateRangeForFactor(timing, entry.factor, status);
      EXPECT_EQ(band, (tInterval{reached, timing.maximumRate / entry.factor})) << entry.factor;
      reached = band.maximum;
    }
    EXPECT_EQ(reached, timing.maximumRate);
  }
  EXPECT_EQ(getRateRangeForFactor(*capsOf(kProductUSB8301).timingCaps->aoTiming, 128, status),
            (tInterval{51200, 102400}));
  EXPECT_OK(status);
}

TEST(Lookups, GiveTheirFallbacksUnderAnEarlierError) {
  const tDeviceCaps& caps = capsOf(kProductPXI8311);
  tStatus2 status;
  // The arguments below are good ones, so the fallbacks come from the error alone: without it,
  // both -1 to 1 and 20 dB would give code 5.
  raise(status, kStatusNullPointer);
  uint32_t code = kUntouched;

  EXPECT_EQ(getCapsByProductID(kProductPXI8311, status), nullptr);
  EXPECT_EQ(inputOf(kProductPXI8311).findFrontEndRange({-1, 1}, code, status), (tInterval{-100, 100}));
  EXPECT_EQ(code, kUntouched);
  EXPECT_EQ(tFrontEndCaps::decibelsToGainCode(20, status), 8U);
  EXPECT_EQ(tFrontEndCaps::gainCodeToDecibels(5, status), 0);
  EXPECT_EQ(caps.timingCaps->aiTiming->getAITimingPair(caps.aiCaps->oversampling, 256, status),
            (tInterval{102400, 204800}));
  EXPECT_EQ(getRateRangeForFactor(*capsOf(kProductUSB8301).timingCaps->aoTiming, 2, status),
            (tInterval{102400, 204800}));
  EXPECT_STATUS(status, kStatusNullPointer);
}

TEST(CalibrationLimits, AreFoundByGainCodeAndAreZeroForAnUnlistedOne) {
  const tCalibrationLimitTable& limits = capsOf(kProductPXI8312).calibrationDescriptor->aiParameters->firstPassLimits;
  EXPECT_EQ(limits.find(11).offsetLimit, 0.029F);
  EXPECT_EQ(limits.find(11).gainTolerance, 17.4F);
  // Code 0 has limits although PXI-8312 does not let it be selected, so a table may list more than
  // the front end offers.
  EXPECT_EQ(limits.find(0).offsetLimit, 0.1003F);
  EXPECT_EQ(limits.find(10).offsetLimit, 0.0F);
  EXPECT_EQ(limits.find(10).gainTolerance, 0.0F);
}

}  // namespace
}  // namespace nKVSIGR100
