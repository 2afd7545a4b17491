/*
 * Objects are created by class name, cast between their interfaces and deleted through class
 * descriptions, and values are written to and read from a typed byte stream. The fixture registers
 * the test classes and checks for leaks around each object test. Most calls take a status that is
 * already in error as a reason to do nothing.
 */
#include "kvobmu/tObjectStream.h"
#include "tests/support/status.h"

namespace nKVOBM100 {
namespace {

class iLeft : public virtual tObject {
  KV_INTERFACE(test::iLeft, tObject);
  int left = 1;
};

class iRight : public virtual tObject {
  KV_INTERFACE(test::iRight, tObject);
  int right = 2;
};

class tBoth : public iLeft, public iRight {
  KV_CLASS(test::tBoth, iLeft, iRight);
};

// iRight is not registered, yet a cast to it works, since it is reached through tBoth.
constexpr tClassImplementation kClasses[] = {abstractClass<iLeft>(), concreteClass<tBoth>()};

class ObjectModel : public testing::Test {
  // Declared first and so destroyed last, after the registrations have released their memory.
  tLeakCheck leakCheck_;
  tClassRegistrations registrations_{kClasses};
};

TEST_F(ObjectModel, CastsReachEveryPartAndNothingElse) {
  tStatus2 status;
  const auto right = newInstanceAs<iRight>("test::tBoth", status);
  ASSERT_OK(status);
  EXPECT_EQ(right->right, 2);
  EXPECT_EQ(castTo<iLeft>(right.get())->left, 1);
  EXPECT_EQ(castTo<tGUID>(right.get()), nullptr);
  EXPECT_EQ(right->getClass(status.code()), tClass::of<tBoth>());
}

// The classes are asked for as tGUID, which tBoth does not provide, so the object already created
// has to be released again. An error present on entry is kept and not replaced by that of the
// abstract class.
TEST_F(ObjectModel, AFailedCreationLeavesNothingBehind) {
  const struct {
    const char* name;
    int32_t before, after;
  } cases[] = {{"test::tBoth", 0, -89000},
               {"test::iLeft", 0, -88306},
               {"test::iLeft", -5, -5},
               {"test::tNone", 0, kStatusClassNotFound}};
  for (const auto& c : cases) {
    int32_t status = c.before;
    EXPECT_EQ(newInstanceAs<tGUID>(c.name, status), nullptr);
    EXPECT_EQ(status, c.after) << c.name;
  }
  tStatus2 status;
  // Makes the allocation fail for a class and interface that would otherwise succeed.
  const tFailingAllocation failure(1);
  EXPECT_EQ(newInstanceAs<iLeft>("test::tBoth", status), nullptr);
  EXPECT_STATUS(status, -50352);
}

TEST_F(ObjectModel, DeletingUnderAnErrorOrThroughAnAbstractClassLeavesTheObject) {
  int32_t status = 0;
  const auto object = newInstanceAs<tBoth>("test::tBoth", status);
  const uint64_t blocks = allocatorStatistics().liveBlocks;
  tClass::of<iLeft>().deleteInstance(object.get(), status);
  EXPECT_EQ(status, -88306);
  // The status still holds -88306, so this call must leave the object alone as well. The block
  // count confirms that neither attempt freed it.
  deleteInstanceThroughClass(object.get(), status);
  EXPECT_EQ(allocatorStatistics().liveBlocks, blocks);
}

TEST(ObjectStream, IsTypedAndLittleEndian) {
  tObjectStream stream;
  int32_t status = 0;
  writeValue(stream, tVector<uint16_t>{0x0102}, status);
  writeValue(stream, tWString(u"A"), status);
  // Each value starts with a type byte, 4 for the vector and 8 for the wide string, followed by a
  // count of four bytes, low byte first. 0x0102 is therefore stored as 2, 1.
  EXPECT_EQ(stream.bytes(), (std::vector<uint8_t>{4, 1, 0, 0, 0, 2, 2, 1, 8, 1, 0, 0, 0, 'A', 0}));

  tVector<uint16_t> words;
  readValue(stream, words, status);
  EXPECT_EQ(words, tVector<uint16_t>{0x0102});
  // A wide string comes next, so reading a narrow one must fail on the type byte.
  stream.readString(status);
  EXPECT_EQ(status, kStatusObjectStreamWrongType);
}

// The count claims 0xFFFFFFFF elements with no data behind it. It has to be compared with the
// bytes left before memory is requested.
TEST(ObjectStream, ACountBeyondTheStreamAllocatesNothing) {
  const uint8_t vector[] = {4, 0xFF, 0xFF, 0xFF, 0xFF};
  const uint8_t text[] = {8, 0xFF, 0xFF, 0xFF, 0xFF};
  const auto read = [](std::span<const uint8_t> bytes, auto value) {
    tObjectStream stream(bytes);
    int32_t status = 0;
    // If the reader did allocate, this failure would surface in place of the expected end of
    // stream.
    const tFailingAllocation failure(1);
    readValue(stream, value, status);
    return status;
  };
  EXPECT_EQ(read(vector, tVector<double>()), kStatusObjectStreamEnded);
  EXPECT_EQ(read(text, tWString()), kStatusObjectStreamEnded);
}

}  // namespace
}  // namespace nKVOBM100
