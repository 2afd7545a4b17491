/*
 * Checks that the items added to a status description appear in the report in the expected order
 * and format, and that running out of memory for them does not hide the error itself. Each
 * description is raised with one fixed code and read back as text.
 */
#include "kvsigr/support/statusDescriptions.h"
#include "tests/support/status.h"

namespace nKVSIGR100::nKVQUOKKA_1_0 {
namespace {

std::string reportAfterRaising(const nKVDIAG100::tStatus2Description& description) {
  tStatus2 status;
  raise(status, kStatusValueOutOfRange, description);
  return reportOf(status);
}

TEST(StatusDescriptions, CarryTheirItemsInOrder) {
  tStatus2 status;
  const double rates[] = {800, 1250.5};
  // The attribute leads although it is the second argument, and the limits 1 and 10 come out with
  // the upper one first.
  EXPECT_EQ(reportAfterRaising(tContinuousRangeErrorDescription<double>(12.0, 4932, 1.0, 10.0, status)),
            "43=#4932; 36=12; 115=10; 116=1");
  EXPECT_EQ(reportAfterRaising(tDiscreteRangeErrorDescription<double>(900, 4932, rates, status)),
            "43=#4932; 36=900; 19=800, 1250.5");
  EXPECT_EQ(reportAfterRaising(tConflictingAttributesStatusDescription()
                                   .addConflictingAttributeWString(4872, u"UIO0")
                                   .addConflictingAttributeF64(4867, 1e7)),
            "43=#4872; 25=UIO0; 43=#4867; 25=10000000");
  EXPECT_EQ(reportAfterRaising(tGenericStatusDescription()
                                   .addHeader(304)
                                   .addEnumItem(83, 100, 10045)
                                   .addLineBreak()
                                   .addRangeItem(236, -10, 10)
                                   .addDeviceItem(tGUID({1, 2, 3, 0xAB}))),
            "[304]; 83=#100:10045; /; 236=-10..10; 1={00000001-00000002-00000003-000000AB}");
  // The enum form is used up to 0x7FFFFFFF, the largest int32_t; one more is reported as a plain
  // value without the 5189.
  EXPECT_EQ(reportAfterRaising(tGenericStatusDescription()
                                   .addEnumOrValueItem(83, 5189, 0x7FFFFFFF)
                                   .addEnumOrValueItem(83, 5189, 0x80000000)),
            "83=#5189:2147483647; 83=2147483648");
}

TEST(StatusDescriptions, AnItemThatCannotBeStoredNeverReplacesTheError) {
  // The sweep's own status is ignored. A fresh one is raised on each pass, so a lost item may
  // shorten the report but must not change the code.
  sweepAllocationFailures([](tStatus2&) {
    tStatus2 status;
    raise(status, kStatusValueOutOfRange, tGenericStatusDescription().addPropertyF64ValueItems(4932, 2.0));
    EXPECT_EQ(status.getCode(), -200077);
  });
}

}  // namespace
}  // namespace nKVSIGR100::nKVQUOKKA_1_0
