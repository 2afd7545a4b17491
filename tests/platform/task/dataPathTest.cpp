/*
 * Checks the parts that samples pass between board and caller: the DMA parameter block, the expert
 * that picks a transfer's buffer size, and the expressions that convert between scan bytes and
 * volts. Expressions form a chain through pointers, which ends in a specification of where the raw
 * sample lies in the scan.
 */
#include "kvacqfu/experts/expressions.h"
#include "kvacqfu/task/tTaskBroker.h"
#include "kvstrmu/dataTransferExperts.h"
#include "kvstrmu/tDMATransferSettings.h"
#include "tests/support/tTestBoard.h"

namespace {

using namespace nKVSMVEL200;
using namespace nKVSTRMDR100;
using namespace nKVSTRMDX100;

TEST(DMABlock, AnIndexSelectsOneOfFourChannels) {
  tDMAConfigParamBlock block;
  tStatus2 status;
  block.setU32(0, 8, status);
  block.setIndexedDMAAttribute(0, status);
  block.setIndexedDMAAttribute(3, status);
  EXPECT_OK(status);
  block.setIndexedDMAAttribute(4, status);
  EXPECT_STATUS(status, -50000);
  // The refused index 4 must leave what index 3 stored.
  EXPECT_EQ(block.get(0x10006), 0x10017u);
  EXPECT_EQ(block.getU32(0), 8u);
  // The value that setU32 stored under 0 is not visible to get under 0.
  EXPECT_EQ(block.get(0), std::nullopt);
}

TEST(InputTransfer, ChoosesABufferUnlessOneWasGivenThisTime) {
  struct tCase {
    uint64_t count;
    bool continuous;
    uint32_t multiple, given, expected;
  };
  // Declared first, so it ends last, after expert and broker are gone.
  const tRuntimeCheck idsAreReleased;
  tStatus2 status;
  nKVEXL200::tTaskBroker broker("", status);
  const tOwnedDMAExpert<iInputDMADataTransferExpert> expert(tDMAExpertFactory::createInputExpert(status));
  expert->initialize(&broker, status);
  // A given 77 wins. Otherwise the count of 1000 serves, rounded up to a multiple: 16 * 64 = 1024.
  // A count of 0 leaves one multiple, 3. A continuous transfer takes a second's worth, 51200,
  // rounded up to 17067 * 3 = 51201.
  for (const tCase& each : {tCase{1000, false, 0, 77, 77},
                            {1000, false, 0, 0, 1000},
                            {1000, false, 64, 0, 1024},
                            {0, false, 3, 0, 3},
                            {1000, true, 3, 0, 51201}}) {
    expert->setSampleRate(51200, status);
    expert->setSampleCount(each.count, status);
    expert->setContinuousTransfer(each.continuous, status);
    expert->setBufferSizeMultiple(each.multiple, status);
    expert->setBufferSizeMultipleUsed(each.multiple != 0, status);
    // A given size holds for one applyConfiguration: the second case uses the same expert and gets
    // 1000, not 77.
    if (each.given != 0) expert->setBufferSize(each.given, status);
    expert->applyConfiguration(status);
    EXPECT_EQ(expert->getBufferSize(status), each.expected);
    EXPECT_EQ(broker.findRecord<tDMATransferSettings>()->bufferSize, each.expected);
  }
  expert->reset(status);
  EXPECT_OK(status);
  EXPECT_TRUE(broker.heldSettings().empty());
}

TEST(Expressions, InputReadsSignedSamplesWithinTheScan) {
  const uint8_t scan[] = {0x11, 0xFE, 0xFF, 0xFF, 0x00};
  tInputDataSpecification sample;
  tInputLinearScaleExpression volts;
  tStatus2 status;
  volts.setScalingValues(0.5, 3.0, status);
  volts.setInputPtr(&sample, status);
  sample.setByteOffset(1, status);
  EXPECT_EQ(volts.evaluate(scan, status), 0.5 * 0xFFFFFE + 3.0);
  sample.setDataKind(tRawDataKind::kI24, status);
  // From offset 1, lowest byte first, FE FF FF is -2 as a signed 24-bit number, and 0.5 * -2 + 3 =
  // 2.
  EXPECT_EQ(volts.evaluate(scan, status), 2.0);
  // Three bytes from offset 3 would need a sixth byte, but the scan has five.
  sample.setByteOffset(3, status);
  volts.evaluate(scan, status);
  EXPECT_STATUS(status, kStatusValueOutOfRange);
}

TEST(Expressions, OutputChecksClampsAndScales) {
  tOutputDataSpecification sample;
  tOutputLinearScaleExpression codes;
  tOutputLimitVerifyingExpression limits;
  tStatus2 status;
  sample.setByteOffset(4, status);
  codes.setScalingValues(1000, 0, status);
  codes.setOutputPtr(&sample, status);
  limits.setScaledLimits(-10, 10, status);
  limits.setCoercedScaledLimits(-10, 9.5, status);
  limits.setOutputPtr(&codes, status);

  nKVRTL100::tFieldBlock<int32_t, int32_t> scan;
  // -1.0006 * 1000 = -1000.6 is rounded to -1001, not cut to -1000. 10.0 is still allowed, but is
  // clamped to 9.5 and becomes 9500.
  for (const auto& [volts, code] : {std::pair{-1.0006, -1001}, {10.0, 9500}}) {
    limits.write(volts, scan.writableBytes(), status);
    // Byte offset 4 is the second 32-bit value, so the first stays 0.
    EXPECT_EQ(scan.values(), std::tuple(0, code));
  }
  EXPECT_OK(status);
  // Beyond the scaled limit of 10 a value is refused instead of clamped.
  limits.write(10.1, scan.writableBytes(), status);
  EXPECT_STATUS(status, kStatusValueOutOfRange);
}

}  // namespace
