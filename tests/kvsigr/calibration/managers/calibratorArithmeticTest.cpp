/*
 * Checks three layers of the calibration arithmetic without a board: the limits on gain words and
 * offsets, the search for the best timebase code, and a calibrator's refusal to run without its
 * parts. The search runs against a scripted timebase whose error is a function of the code last
 * set. A case can therefore pin the exact sequence of codes tried as well as the code found or the
 * status raised.
 */
#include <cmath>

#include "kvsigcaps/tCapsList.h"
#include "kvsigr/calibration/calibrators/iBoardCalibrator831x.h"
#include "kvsigr/calibration/calibrators/limitChecks.h"
#include "kvsigr/calibration/calibrators/timebaseSearch.h"
#include "tests/support/status.h"

namespace {

using namespace nKVSIGR100;
using tCodes = std::vector<uint32_t>;

TEST(LimitChecks, AGainWordIsCheckedWholeAndWithoutItsFraction) {
  // 17.4 % of 8388608 is about 1459617.8, so the edges lie near 6928990.2 and 9848225.8. 6928990.9
  // is inside them, yet is refused because it is judged as 6928990. The two sums with 2^32 would
  // become exactly 8388608 if they were cut to 32 bits before the check.
  const std::pair<double, bool> cases[] = {{6928990.9, false}, {6928991, true},          {9848224.9, true},
                                           {9848225, false},   {0x1p32 + 0x1p23, false}, {0x1p23 - 0x1p32, false},
                                           {NAN, false},       {INFINITY, false}};
  for (const auto& [word, accepted] : cases) {
    tStatus2 status;
    EXPECT_EQ(checkAIGainWord(word, 8388608, {8, 0.029F, 17.4F}, 0, status), accepted) << word;
  }
}

TEST(LimitChecks, AnOffsetThatReachesItsLimitIsRefused) {
  const tCalibrationLimit limit{8, 0.029F, 17.4F};
  for (const float volts : {0.029F, -0.029F, NAN}) {
    tStatus2 status;
    EXPECT_FALSE(checkAIOffset(volts, limit, 0, status));
    EXPECT_FALSE(checkAOOffset(volts, limit, 0, status.clear()));
  }
  tStatus2 status;
  EXPECT_TRUE(checkAIOffset(std::nextafter(0.029F, 0.0F), limit, 0, status));
  // A limit that gives only its gain code refuses even 0 V.
  EXPECT_FALSE(checkAIOffset(0.0F, {.gainCode = 10}, 0, status));
}

// A tone of 1000 Hz whose error in ppm is a function of the code.
struct tScriptedTimebase final : iTunableTimebase {
  explicit tScriptedTimebase(double (*error)(double)) : errorPPM(error) {}
  void setCode(uint32_t code, tStatus2& status) override {
    if (status.isNotFatal()) tried.push_back(code);
  }
  // Answers for the last code that was set, so a code must be set before the first measurement. An
  // error of 2 ppm reads as 1000.002 Hz.
  double measure(tStatus2&) override { return 1000.0 * (1 + 1e-6 * errorPPM(tried.back())); }

  double (*errorPPM)(double code);
  tCodes tried;
};

TEST(TimebaseSearch, FindsTheBestCodeWithinTheSpanOfTheDAC) {
  // Codes 1003 and 20 give the slope. For "linear" the errors are -201.4 and 290.1 ppm, so -0.5
  // ppm per code and a zero at 600.2, which is tried as 600, followed by its neighbours. An error
  // that is still too large moves the code again: in "bent", -5.2 ppm at 600 is 10.4 codes, cut to
  // 10, hence 590. Moves stop at 0 and 1023, which is why those codes repeat. "never close" gives
  // up after twelve measurements beyond the first two.
  const struct {
    const char* name;
    double (*errorPPM)(double);
    int32_t status;
    tCodes tried;
    uint32_t code;
  } cases[] = {
      {"linear", [](double c) { return (600.2 - c) / 2; }, 0, {1003, 20, 600, 601, 599}, 600},
      {"the code above is better", [](double c) { return (600.8 - c) / 2; }, 0, {1003, 20, 600, 601, 599}, 601},
      {"bent",
       [](double c) { return ((c > 20 && c < 1003 ? 589.6 : 600.2) - c) / 2; },
       0,
       {1003, 20, 600, 590, 591, 589},
       590},
      {"the code below is better",
       [](double c) { return ((c > 20 && c < 1003 ? 599.2 : 600.2) - c) / 2; },
       0,
       {1003, 20, 600, 601, 599},
       599},
      {"equal neighbours",
       [](double c) { return c > 20 && c < 1003 ? (c == 600 ? 0.5 : 0.1) : (600.2 - c) / 2; },
       0,
       {1003, 20, 600, 601, 599},
       600},
      {"at the top",
       [](double c) { return c == 600   ? 400
                             : c > 1003 ? 1023 - c
                                        : (600.2 - c) / 2; },
       0,
       {1003, 20, 600, 1023, 1023, 1022},
       1023},
      {"at the bottom",
       [](double c) { return c == 600 ? -400
                             : c < 20 ? -c
                                      : (600.2 - c) / 2; },
       0,
       {1003, 20, 600, 0, 1, 0},
       0},
      {"never close",
       [](double c) { return c == 600   ? 1.1
                             : c == 602 ? -1.1
                                        : (600.2 - c) / 2; },
       -200722,
       {1003, 20, 600, 602, 600, 602, 600, 602, 600, 602, 600, 602, 600, 602}},
      {"too coarse", [](double c) { return (600 - c) * 1.01; }, -200721, {1003, 20}},
      {"rising", [](double c) { return (c - 600) / 2; }, -200508, {1003, 20}},
      {"deaf to the DAC", [](double) { return 0.0; }, -200508, {1003, 20}},
      {"out of reach", [](double c) { return (1010 - c) / 2; }, -200508, {1003, 20}},
      {"outside the window", [](double) { return -5001.0; }, -200508, {1003}},
      {"no number", [](double) -> double { return NAN; }, -200508, {1003}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tStatus2 status;
    const auto& parameters = *getCapsByProductID(kProductPXI8315, status)->calibrationDescriptor->timebaseParameters;
    tScriptedTimebase timebase(c.errorPPM);
    const uint32_t code = findTimebaseCode(timebase, parameters, 1000.0, status);
    EXPECT_STATUS(status, c.status);
    tCodes expected = c.tried;
    if (c.status == 0) {
      EXPECT_EQ(code, c.code);
      // On success the search sets the winning code once more at the end, because the neighbours
      // tried last would otherwise remain in force.
      expected.push_back(c.code);
    }
    EXPECT_EQ(timebase.tried, expected);
  }
}

TEST(Calibrator831x, RefusesToWorkWithoutItsParts) {
  tStatus2 status;
  const auto calibrator = newInstanceAs<iBoardCalibrator831x>("nKVSIGR100::t831xCalibrator", status);
  ASSERT_OK(status);
  calibrator->initializeCalibrator({}, status);
  EXPECT_STATUS(status, -223001);
  // The failed initialization leaves the calibrator unusable, so a cleared status does not help
  // the next call.
  calibrator->selfCalibrate(status.clear());
  EXPECT_STATUS(status, -223001);
}

}  // namespace
