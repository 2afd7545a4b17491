/*
 * Checks the memory image that each emulated 831x and 832x board starts with: its size, checksum,
 * texts, references, dates and the gains of the last channel. The two families lay out the same
 * facts at different offsets, so most addresses are chosen by family.
 */
#include "emulator/tEEPROM.h"
#include "tests/support/tTestBoard.h"
#include "tests/support/wire.h"

namespace {

using namespace nKVEMU100;

TEST(FactoryContents, Every831xAnd832xLeavesTheFactoryCalibrated) {
  for (const tModel& model : allModels()) {
    if (model.family != tFamily::k831x && model.family != tFamily::k832x) continue;
    SCOPED_TRACE(model.name);
    const bool is831x = model.family == tFamily::k831x;
    const tTestBoard board(model.name);
    const auto& chip = board->part<tEEPROM>();
    const std::span bytes(chip.storedBytes());
    ASSERT_EQ(bytes.size(), 512U);
    EXPECT_TRUE(chip.hasValidChecksum());
    EXPECT_EQ(hexOf(bytes.subspan(is831x ? 12 : 130, 10)), "57005100000000000000");
    EXPECT_EQ(hexOf(bytes.subspan(is831x ? 22 : 246, 10)), "4B005200560041000000");
    for (const uint32_t reference : is831x ? std::vector{60U, 272U, 504U} : std::vector{162U}) {
      EXPECT_EQ(chip.stored<float>(reference), 5.0F);
    }
    for (const uint32_t date : {is831x ? 44 : 118, is831x ? 256 : 230}) {
      EXPECT_EQ(chip.stored<int64_t>(date), 3660681600);
    }
    // Channel records are 48 bytes apart on an 831x and 4 on an 832x. With two channels, the first
    // 831x gain read is at 84 + 48 = 132.
    const uint32_t lastChannel = (model.aiChannelCount - 1) * (is831x ? 48 : 4);
    for (const uint32_t gain : {is831x ? 84 : 54, is831x ? 296 : 166}) {
      EXPECT_EQ(chip.stored<uint32_t>(gain + lastChannel), 0x800000U);
      // The value that goes with the gain lies 24 bytes further on an 831x, inside the same
      // channel record, and 32 bytes further on an 832x.
      EXPECT_EQ(chip.stored<uint32_t>(gain + lastChannel + (is831x ? 24 : 32)), 0U);
    }
  }
}

}  // namespace
