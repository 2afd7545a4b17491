/*
 * Array readers and writers are driven through their virtual wrappers, in blocks and one element
 * at a time. Both directions must stop at the end of the array, report how much they moved and
 * leave the right status.
 */
#include <array>

#include "kvserl/arrayStreams.h"
#include "tests/support/status.h"

namespace {

using namespace nKVSERL100;
using tBytes = std::array<uint8_t, 6>;

constexpr tBytes kSource = {1, 2, 3, 4, 5, 6};

TEST(ArrayStreams, StopAtTheEndOfTheArray) {
  struct tCase {
    int32_t entry;
    uint64_t size, count, moved;
    int32_t code;
  };
  // A short transfer still moves what fits: 5 elements into 4 places move 4 and give 88800. The
  // warning 50202 lets the transfer go on and is not replaced, whereas 88800 or an error on entry
  // moves nothing.
  constexpr tCase kCases[] = {{0, 4, 4, 4, 0},     {0, 4, 3, 3, 0},         {0, 4, 5, 4, 88800},
                              {0, 0, 1, 0, 88800}, {50202, 4, 5, 4, 50202}, {88800, 4, 1, 0, 88800},
                              {-1, 4, 1, 0, -1}};
  for (const tCase& test : kCases) {
    SCOPED_TRACE(&test - kCases);
    tBytes expected{};
    std::copy_n(kSource.begin(), test.moved, expected.begin());
    tStatus2 writeStatus;
    raise(writeStatus, test.entry);
    // Copied before the writer runs, so that the reader starts from the same entry status.
    tStatus2 readStatus = writeStatus;

    tBytes written{};
    tArrayWriter2<uint8_t> writer(written.data(), test.size);
    tVirtualWriter2 sink(writer);
    EXPECT_EQ(sink.writeElements(kSource.data(), test.count, writeStatus), test.moved);
    // Compares all six bytes, so a write past test.size would show.
    EXPECT_EQ(written, expected);
    EXPECT_EQ(sink.getRemaining(), test.size - test.moved);
    EXPECT_STATUS(writeStatus, test.code);

    tBytes read{};
    tArrayReader2<uint8_t> reader(kSource.data(), test.size);
    tVirtualReader2 source(reader);
    EXPECT_EQ(source.readElements(read.data(), test.count, readStatus), test.moved);
    EXPECT_EQ(read, expected);
    EXPECT_EQ(source.getRemaining(), test.size - test.moved);
    EXPECT_STATUS(readStatus, test.code);
  }
}

TEST(ArrayStreams, SingleElementsContinueWhereTheLastEnded) {
  tBytes written{};
  tArrayWriter2<uint8_t> writer(written.data(), 3);
  tArrayReader2<uint8_t> reader(kSource.data(), kSource.size());
  tVirtualWriter2 sink(writer);
  tVirtualReader2 source(reader);
  tStatus2 status;
  uint8_t byte = 0;
  // The fourth byte is read before the writer finds itself full, which is why 2 of the 6 remain
  // and not 3.
  while (source.readElement(byte, status) == 1 && sink.writeElement(byte, status) == 1) {
  }
  EXPECT_EQ(written, (tBytes{1, 2, 3}));
  EXPECT_EQ(source.getRemaining(), 2U);
  EXPECT_STATUS(status, kStatusWarningEndOfData);
}

}  // namespace
