/*
 * Checks the settings records, the environment ID and the parameter blocks that carry data as raw
 * bytes. Records are written to a stream, read into a new object and cloned, and their text
 * description shows values and order at once. Blocks are compared byte by byte, and access beyond
 * their size must fail without changing any data.
 */
#include "kvdrvfu/describeValues.h"
#include "kvdrvfu/parameterBlocks.h"
#include "kvdrvfu/tEnvironmentID.h"
#include "kvobmu/tObjectStream.h"
#include "tests/support/status.h"
#include "tests/support/tSampleSettings.h"

namespace {

using namespace nKVRTL100;
using tBytes = std::vector<uint8_t>;

tBytes bytesOf(const iControlParameterBlock& block) { return {block.bytes().begin(), block.bytes().end()}; }

tSampleSettings filledRecord(tStatus2& status) {
  tSampleSettings record(tGUID({1, 2, 3, 4}), 77, 1125899907, status);
  record.codes = {-5, 6};
  record.other = tGUID({9, 9, 9, 9});
  return record;
}

TEST(SettingsRecord, KeepsItsValuesInOrderThroughStreamAndClone) {
  sweepAllocationFailures([](tStatus2& status) {
    const tSampleSettings record = filledRecord(status);
    nKVOBM100::tObjectStream stream;
    record.writeExternal(stream, status.code());
    tSampleSettings read;
    read.readExternal(stream, status.code());
    const auto copy = cloneAs<iPrimitiveSettings>(read, status);
    if (status.isFatal()) {
      // Running out of memory is the one error accepted here, and it must not leave a half-made
      // clone.
      EXPECT_STATUS(status, kStatusOutOfMemory);
      EXPECT_FALSE(copy);
      return;
    }
    EXPECT_EQ(describeValues(*copy, status), "1125899907 2 -5 6 9 9 9 9 1 2 3 4 \"nTest::tSamplePrimitive\" 0 0.1 77");
    EXPECT_EQ(copy->findDevice()->words(), (nKVOBM100::tGUIDWords{1, 2, 3, 4}));
  });
}

TEST(SettingsRecord, WithAMarkedFieldIsNeitherWrittenNorCloned) {
  tSampleSettings record;
  {
    const tFailingAllocation failure(1);
    // The assignment cannot report its failure itself. The field keeps a mark, which writing and
    // cloning must turn into an error.
    record.codes = {1};
  }
  nKVOBM100::tObjectStream stream;
  int32_t written = 0;
  int32_t cloned = 0;
  record.writeExternal(stream, written);
  EXPECT_EQ(record.clone(cloned), nullptr);
  EXPECT_EQ(written, kStatusOutOfMemory);
  EXPECT_EQ(cloned, kStatusOutOfMemory);
  EXPECT_TRUE(stream.bytes().empty());
}

TEST(EnvironmentID, ReadsBackWhatItWrites) {
  tStatus2 status;
  nKVOBM100::tObjectStream stream;
  tEnvironmentID(tEnvironmentID::kUserMode, "rack7", status).writeExternal(stream, status.code());
  // Built with another mode and a number in place of the name, so that a match proves that the
  // stream replaced both.
  tEnvironmentID read(tEnvironmentID::kKernelMode, 10, status);
  read.readExternal(stream, status.code());
  EXPECT_EQ(describeValues(read, status), "1 0 \"rack7\"");
}

TEST(ParameterBlock, PacksFieldsLittleEndianWithoutGaps) {
  tStatus2 status;
  const tFieldBlock header(uint8_t{1}, uint32_t{0x05040302}, int16_t{-2}, 1.0);
  const tBytes payload = {0xAA, 0xBB};
  tFixedSizeControlParameterBlock block(header, payload, status);
  // The fields take 1 + 4 + 2 + 8 = 15 bytes and the payload follows at once. A plain struct would
  // normally have padding after the first byte. The -2 appears as FE FF, low byte first.
  EXPECT_EQ(bytesOf(block), (tBytes{1, 2, 3, 4, 5, 0xFE, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0xAA, 0xBB}));
  EXPECT_EQ(header.values(), std::tuple(1, 0x05040302U, -2, 1.0));
  // Each read moves on by the size of its type, so the reads must follow the order of the fields.
  EXPECT_EQ(block.read<uint8_t>(status), 1);
  EXPECT_EQ(block.read<uint32_t>(status), 0x05040302U);
  EXPECT_OK(status);
}

TEST(ParameterBlock, RefusesWhatDoesNotFit) {
  tBytes buffer = {1, 2, 3};
  tBytes out(4, 9);
  const auto codeOf = [&](auto access) {
    tStatus2 status;
    tFixedSizeControlParameterBlock block(buffer, status);
    access(block, status);
    return status.getCode();
  };
  EXPECT_EQ(codeOf([](auto& block, auto& status) { block.write(uint32_t{0}, status); }), kStatusParameterBlockOverrun);
  EXPECT_EQ(codeOf([&](auto& block, auto& status) { block.copyTo(out, status); }), kStatusParameterBlockOverrun);
  // A block reached through a pointer to const refuses writes, even of a single byte.
  EXPECT_EQ(codeOf([](const iControlParameterBlock& constant, auto& status) {
              tDelegatingControlParameterBlock(&constant).write(uint8_t{0}, status);
            }),
            kStatusParameterBlockOverrun);
  // A four-byte write into three bytes must be refused as a whole and not store the part that
  // fits.
  EXPECT_EQ(buffer, (tBytes{1, 2, 3}));
  EXPECT_EQ(out, tBytes(4, 9));

  tStatus2 status;
  // The size is 2 to the power of 32, one more than 32 bits can hold. It must give an error and an
  // empty block, not a truncated size.
  EXPECT_EQ(tFixedSizeControlParameterBlock(0x100000000, status).getSize(), 0U);
  EXPECT_STATUS(status, kStatusIntegerOverflow);
}

TEST(ParameterBlock, CarriesATextAndDistrustsItsCount) {
  tStatus2 status;
  // Exactly enough room: four bytes for the count and two for each of the two characters.
  tFixedSizeControlParameterBlock block(8, status);
  block.writeWString(u"A\u03A9", status);
  EXPECT_EQ(bytesOf(block), (tBytes{2, 0, 0, 0, 0x41, 0, 0xA9, 0x03}));
  const iControlParameterBlock* received = &block;
  EXPECT_TRUE(tDelegatingControlParameterBlock(received).readWString(status) == u"A\u03A9");
  EXPECT_OK(status);

  // Twice 0x80000001 is 2 in 32-bit arithmetic, which is just the number of bytes that follow. A
  // size check that lets the product wrap would accept this count.
  const tFieldBlock lying(uint32_t{0x80000001}, uint16_t{0x41});
  EXPECT_TRUE(tDelegatingControlParameterBlock(&lying).readWString(status).empty());
  EXPECT_STATUS(status, kStatusParameterBlockOverrun);
}

}  // namespace
