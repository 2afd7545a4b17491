/*
 * Tests how the analog hardware trigger turns levels in volts into codes, how it maps comparator
 * modes to condition codes, and when its steps enter the control lists. tTriggerBench builds the
 * sub-expert that fits the model's family and reads back the settings record it submitted. The two
 * families submit different record types, so the helpers look up whichever one is there. A record
 * exists only after a configure that succeeded or a call of setEnabled.
 */
#include <limits>

#include "kvsigx/clock/tAnalogHWTriggerSubExpert831x.h"
#include "kvsigx/clock/tAnalogHWTriggerSubExpert8322.h"
#include "tests/support/tExpertBench.h"

namespace nKVSIGX100 {
namespace {

using namespace nKVSIGR100;

constexpr tTriggerSourceRange kTenVolts{-10, 10};

// The model's comparator.
class tTriggerBench : public tExpertBench {
 public:
  explicit tTriggerBench(std::string_view model) : tExpertBench(model) {
    tStatus2 status;
    if (context.caps->family == kFamily832x) {
      trigger = std::make_unique<tAnalogHWTriggerSubExpert8322>(context, status);
    } else {
      trigger = std::make_unique<tAnalogHWTriggerSubExpert831x>(context, status);
    }
    EXPECT_OK(status);
  }

  // The mode is a plain number so that a test can also pass one outside the enumeration, such as
  // 6. The source channel is fixed at 1, which the record checks below expect.
  int32_t configure(uint32_t mode, double first, double second, const tTriggerSourceRange& range = kTenVolts) {
    tStatus2 status;
    trigger->configureTrigger(1, static_cast<tComparatorMode>(mode), first, second, range, true, status);
    return status.getCode();
  }

  // Needs a submitted record: if the first lookup finds none, the second is dereferenced
  // unchecked.
  std::pair<int32_t, int32_t> levelCodes() const {
    if (const auto* held = record<tAnalogHWTrigger8322Settings>()) return {held->firstLevelCode, held->secondLevelCode};
    const auto* held = record<tAnalogHWTrigger831xSettings>();
    return {held->firstLevelCode, held->secondLevelCode};
  }

  // Joins the commit, start, stop and uncommit steps with bars, so a bench without steps gives
  // "|||".
  std::string lists() const {
    return list(*trigger, &iAnalogHWTriggerSubExpert::addCommitOperations) + "|" +
           list(*trigger, &iAnalogHWTriggerSubExpert::addStartOperations) + "|" +
           list(*trigger, &iAnalogHWTriggerSubExpert::addStopOperations) + "|" +
           list(*trigger, &iAnalogHWTriggerSubExpert::addUncommitOperations);
  }

  std::unique_ptr<iAnalogHWTriggerSubExpert> trigger;
};

TEST(AnalogHWTrigger, LevelsAreCutTowardZero) {
  constexpr double kStep8322 = 20.0 / 16777216;
  // For the 8311 and 8322 rows a code is half the level counted in steps of range / 2^24. On ±10
  // V, 5 V is 4194304 steps and gives 2097152, and -0.1 V gives -41943.04, cut to -41943 where
  // rounding down would give -41944. The range {3, 3} has no width and must give 0 instead of a
  // division by zero.
  const struct {
    const char* model;
    double first, second;
    std::pair<int32_t, int32_t> codes;
    tTriggerSourceRange range = kTenVolts;
  } cases[] = {
      {"PXI-8311", 5, -5, {2097152, -2097152}},
      {"PXI-8311", -0.1, 0.1, {-41943, 41943}},
      {"PXI-8311", 5, -5, {0, 0}, {3, 3}},
      {"PXIe-8349", 5, -5, {3647220, -3647220}},
      {"USB-8301", 5, 0, {2024277, 0}},
      {"PXI-8322", 5, -5, {2097152, -2097152}},
      {"PXI-8322", 3.9 * kStep8322, -1.5 * kStep8322, {1, 0}},
      {"PXI-8322", 5, -5, {0, 0}, {3, 3}},
  };
  for (const auto& test : cases) {
    tTriggerBench bench(test.model);
    ASSERT_EQ(bench.configure(2, test.first, test.second, test.range), 0);
    EXPECT_EQ(bench.levelCodes(), test.codes) << test.model << " at " << test.first;
    EXPECT_EQ(bench.trigger->getCodeCount(), 16777216U);
  }
}

TEST(AnalogHWTrigger, EachFamilyHasItsOwnConditionCodes) {
  // The index is the mode. The 831x swaps the codes of modes 4 and 5, while the 8322 uses code 2
  // for both mode 2 and mode 3.
  constexpr int32_t kCodes831x[] = {0, 1, 2, 3, 5, 4};
  constexpr int32_t kCodes8322[] = {0, 1, 2, 2, 3, 4};
  for (uint32_t mode = 0; mode < 6; ++mode) {
    {
      tTriggerBench bench("PXI-8311");
      ASSERT_EQ(bench.configure(mode, 1, 0), 0);
      const auto& record = *bench.record<tAnalogHWTrigger831xSettings>();
      EXPECT_EQ(std::tuple(record.enable, record.sourceChannel, record.conditionCode),
                std::tuple(1, 1U, kCodes831x[mode]));
    }
    tTriggerBench bench("PXI-8322");
    ASSERT_EQ(bench.configure(mode, 1, 0), 0);
    const auto& record = *bench.record<tAnalogHWTrigger8322Settings>();
    EXPECT_EQ(std::tuple(record.enable, record.sourceChannel, record.conditionCode),
              std::tuple(1U, 1U, kCodes8322[mode]));
    // The flag is what tells mode 3 from mode 2, as their condition codes are equal.
    EXPECT_EQ(record.windowFlag, mode == 3 ? 1 : 0);
  }
}

TEST(AnalogHWTrigger, StepsAppearWithTheFirstSubmission) {
  const std::pair<const char*, const char*> cases[] = {
      {"PXI-8311", "AnalogHWTrigger831x:1|||AnalogHWTrigger831x:4"},
      {"PXI-8322", "AnalogHWTrigger8322:1|||AnalogHWTrigger8322:4"},
      {"USB-8301", "AnalogHWTrigger831x:1|AnalogHWTrigger831x:2|AnalogHWTrigger831x:3|AnalogHWTrigger831x:4"},
  };
  for (const auto& [model, lists] : cases) {
    SCOPED_TRACE(model);
    tTriggerBench bench(model);
    EXPECT_EQ(bench.configure(6, 1, 0), kStatusUnsupportedSelector);
    EXPECT_EQ(bench.configure(1, std::numeric_limits<double>::quiet_NaN(), 0), kStatusValueOutOfRange);
    // Here the second level is at fault: -1e5 V on a ±10 V range would be a code near -4.2e10, far
    // beyond int32_t.
    EXPECT_EQ(bench.configure(4, 1, -1e5), kStatusValueOutOfRange);
    EXPECT_EQ(bench.lists(), "|||");

    tStatus2 status;
    // Even switching the trigger off submits a record, and that alone brings the steps into the
    // lists.
    bench.trigger->setEnabled(false, status);
    EXPECT_EQ(bench.lists(), lists);
    // Zero levels show that nothing of the three refused calls was kept.
    EXPECT_EQ(bench.levelCodes(), std::pair(0, 0));
  }
}

}  // namespace
}  // namespace nKVSIGX100
