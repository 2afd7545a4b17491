/*
 * Checks the conversion between value types and the calibration context, which maps IDs to such
 * values. Values enter a context through typed setters or as ready pointers, and typed getters
 * convert them on the way out. Failures show up as status codes together with fixed results, and
 * running out of memory must be reported and not lose a value unnoticed.
 */
#include <cmath>

#include "kvacqfu/values/tCalibrationContext.h"
#include "tests/support/status.h"

namespace {

using namespace nKVVALL100;
using tText = tCaseInsensitiveBasicString;
using tTexts = tVector<tText>;

constexpr const char16_t* kLongText = u"nKVTRMP100::tAveragingDataProcessor";

// Fractions are cut towards zero, so -1.9 becomes -1. A number beyond the target's range gives
// kStatusNotAvailable: 4294967296 is one more than a uint32_t can hold. A different kind, such as
// text for a number or a list for a single value, gives kStatusInterfaceCastFailed. One bad
// element, like 3e9 for int32_t, leaves the whole target list as it was.
TEST(Values, ConvertIntoTheTargetsTypeOrLeaveItAlone) {
  struct tCase {
    tValueContent source, target;
    int32_t code;
    // Rows that omit this expect the target to keep its old value. It must be declared after
    // target, from which it is initialised.
    tValueContent result = target;
  };
  const tCase cases[] = {
      {14830, 0U, 0, 14830U},
      {8388608.9, 0U, 0, 8388608U},
      {-1.9, 0, 0, -1},
      {4294967295U, 0.0, 0, 4294967295.0},
      {0.1, 0.0F, 0, 0.1F},
      {tVector<float>{2.5F, 5.0F}, tVector<double>{7.0}, 0, tVector<double>{2.5, 5.0}},
      {tHBTimeAbsolute{1, 2}, tHBTimeAbsolute{}, 0, tHBTimeAbsolute{1, 2}},
      {-1, 7U, kStatusNotAvailable},
      {2147483648U, 7, kStatusNotAvailable},
      {4294967296.0, 7U, kStatusNotAvailable},
      {std::nan(""), 7, kStatusNotAvailable},
      {1e39, 7.0F, kStatusNotAvailable},
      {tVector<double>{1.0, 3e9}, tVector<int32_t>{7}, kStatusNotAvailable},
      {tText(u"1"), 7, kStatusInterfaceCastFailed},
      {tVector<double>{1.0}, 7.0, kStatusInterfaceCastFailed},
  };
  for (const tCase& test : cases) {
    SCOPED_TRACE(&test - cases);
    tStatus2 status;
    tValueContent target = test.target;
    convertContent(test.source, target, status);
    EXPECT_STATUS(status, test.code);
    EXPECT_TRUE(target == test.result);
  }
}

TEST(Values, ATypedReceiverConvertsAndAnUntypedOneFollows) {
  tStatus2 status;
  tValue<double> typed;
  tAnyValue untyped;
  assignValue(typed, 12U, status);
  assignValue(untyped, tTexts{u"ai0", u"ai1"}, status);
  EXPECT_EQ(typed.get(), 12.0);
  EXPECT_TRUE(valueAs<tTexts>(*untyped.clone(status), status) == (tTexts{u"ai0", u"ai1"}));
  EXPECT_OK(status);
}

TEST(CalibrationContext, KeepsOneValueForEachIDAndCopiesDeeply) {
  tStatus2 status;
  tCalibrationContext context(status);
  context.setI32Value(100, 7, status);
  // Replaces the integer under the same ID although the type differs, which is why three entries
  // remain after four calls.
  context.setF64Value(100, 2.5, status);
  context.setI32Value(0xFFFFFFFF, 14830, status);
  context.setStringValue(6389, u"ai0:7", status);
  EXPECT_EQ(context.size(), 3U);

  const tCalibrationContext copy = context;
  context.clear(status);
  EXPECT_FALSE(context.hasValue(100, status));
  EXPECT_EQ(copy.getF64Value(100, status), 2.5);
  // As a 32-bit key, -1 is the same as 0xFFFFFFFF, and the stored int32_t is converted to the type
  // asked for.
  EXPECT_EQ(copy.getU32Value(-1, status), 14830U);
  EXPECT_TRUE(copy.getStringValue(6389, status) == u"AI0:7");
  EXPECT_OK(status);
}

TEST(CalibrationContext, WithoutAValueEachGetterGivesItsFixedResult) {
  constexpr int32_t kMissing = 1;
  constexpr int32_t kKeyOnly = 6242;
  tStatus2 status;
  tCalibrationContext context;
  // An entry without a value exists for hasValue(), but the getters treat it like a missing one.
  context.setValue(kKeyOnly, {}, status);
  EXPECT_TRUE(context.hasValue(kKeyOnly, status));

  for (const int32_t id : {kMissing, kKeyOnly}) {
    // One status for each getter, since an error left by the first would decide the result of the
    // others.
    tStatus2 statuses[5];
    tVector<double> list{1.0};
    EXPECT_EQ(context.getI32Value(id, statuses[0]), -1);
    EXPECT_EQ(context.getU32Value(id, statuses[1]), 0xFFFFFFFFU);
    EXPECT_EQ(context.getF64Value(id, statuses[2]), 0.0);
    EXPECT_TRUE(context.getStringValue(id, statuses[3]).empty());
    context.getF64VectorValue(id, list, statuses[4]);
    EXPECT_EQ(list, tVector<double>{1.0});
    for (const tStatus2& each : statuses) EXPECT_STATUS(each, kStatusNotAvailable);
  }
}

TEST(CalibrationContext, OnlyClearWorksUnderAnError) {
  tStatus2 status;
  tStatus2 failed;
  raise(failed, -1);
  tCalibrationContext context;
  context.setI32Value(100, 7, status);

  context.setI32Value(100, 8, failed);
  context.setValue(100, {}, failed);
  // The entry is there, but under an error the answer is false, and the getter gives its fixed -1.
  EXPECT_FALSE(context.hasValue(100, failed));
  EXPECT_EQ(context.getI32Value(100, failed), -1);
  EXPECT_EQ(context.getI32Value(100, status), 7);
  context.clear(failed);
  EXPECT_EQ(context.size(), 0U);
}

TEST(CalibrationContext, AMapThatCouldNotGrowReportsItFromThenOn) {
  tCalibrationContext context;
  tStatus2 statuses[3];
  {
    // The failure ends with this block. The two calls after it have memory again and must still
    // report the loss, because the map remembers it.
    const tFailingAllocation failure(1);
    context.setValue(1, {}, statuses[0]);
  }
  context.clear(statuses[1]);
  context.setI32Value(2, 0, statuses[2]);
  for (const tStatus2& each : statuses) EXPECT_STATUS(each, kStatusOutOfMemory);
}

// Builds a step, copies it into a list and reads it back. Each run must either deliver both values
// intact or report that memory ran out.
TEST(CalibrationContext, AStepListNeverLosesAValueSilently) {
  sweepAllocationFailures([](tStatus2& status) {
    tCalibrationContext step;
    tValuePtr coefficients;
    assignF64VectorValue(coefficients, {0.0, 1.5}, status);
    step.insertValue({10754, coefficients}, status);
    step.setStringVectorValue(10763, {kLongText}, status);
    tVector<tCalibrationContext> steps;
    steps.push_back(step);

    tVector<double> numbers;
    tTexts texts;
    // The copy into the list may have failed, so its first element is touched only after this
    // check.
    if (checkAllocation(steps, status)) {
      steps[0].getF64VectorValue(10754, numbers, status);
      steps[0].getStringVectorValue(10763, texts, status);
    }
    if (status.getCode() == kStatusOutOfMemory) return;
    EXPECT_OK(status);
    EXPECT_TRUE(numbers.size() == 2 && numbers[1] == 1.5);
    EXPECT_TRUE(texts.size() == 1 && texts[0] == kLongText);
  });
}

}  // namespace
