/*
 * Checks where each kind of calibration item lands in the image and on the device, and which
 * values are refused. A test typically opens a bench, stores or loads one item through the
 * storage, then compares the image, the EEPROM bytes and the board's log with what it worked out
 * itself. Constants stay in the image until a commit, while dates, strings and temperatures stored
 * with write-through reach the device at once. Bytes placed directly in the emulated EEPROM become
 * visible only after the next opening, so such tests store first and open afterwards.
 */
#include <cmath>
#include <numeric>

#include "emulator/factoryContents.h"
#include "emulator/tFPGARegisters.h"
#include "tests/kvsigr/calibration/storage/tStorageBench.h"

namespace {

using tText = tCaseInsensitiveBasicString;
using tReferences = tVector<float>;

// 30 dB below the 10 V range: 10 / 10^(30/20) = 0.3162.
constexpr double kRange30dB = 0.31622776601683794;
constexpr uint32_t kUnity = 8388608;

// Sums everything after the two checksum bytes; patch then keeps the low 16 bits of the total.
void patchChecksum(tBytes& image) { patch(image, 0, 2, std::accumulate(image.begin() + 2, image.end(), 0)); }

// With an expected error the result has to be empty, because the load starts from an empty list
// and must leave it alone.
std::vector<float> loadReferences(const tStorageBench& bench, int32_t expectedCode = 0) {
  const auto values = bench.load<tReferences>(markedItem({10718}), expectedCode);
  return {values.begin(), values.end()};
}

TEST(StoredConstants, LandOnTheirBytesInTheImageAlone) {
  // On the PXI layout, channels lie 48 bytes apart and the external area 788 bytes further on: the
  // offset of ai0 is at 96, so that of ai15 in external mode is at 96 + 15 * 48 + 788 = 1604.
  // References ignore the mode, and ai0 to ai7 share one word. A size of 0 marks a constant that
  // is accepted but stored nowhere. The two rates just above 102400 probe the tolerance: the
  // nearer one still counts as 102400, the other selects the word 384 bytes later.
  const struct {
    const char* model;
    uint32_t mode;
    tConstant item;
    double value;
    uint32_t address, size;
    // Needed for floats, where 2.625 has the bits 0x40280000, and for output gains, which are
    // stored as reciprocals: 2^46 / 7626008 = 9227467.92 is cut to 9227467.
    std::optional<int64_t> word;  // when it is not the value
  } cases[] = {
      {"PXI-8346", kSelf, {u"ai0", kOffset}, -40118, 96, 4},
      {"PXI-8346", kExternal, {u"ai15", kOffset}, 40118, 1604, 4},
      {"PXI-8348", kFurtherExternal, {u"ai1", kOffset, kRange30dB}, 253736, 944, 4},
      {"PXI-8346", kExternal, {u"ai2", kGain, 1.0}, 10234101, 964, 4},
      {"PXI-8346", kExternal, {u"ai2", kGain}, 6543115, 956, 4},
      {"PXI-8346", kExternal, {u"ai7", kReference}, 2.625, 1620, 4, 0x40280000},
      {"PXI-8346", kSelf, {u"ai8", kReference}, 2.625, 1624, 4, 0x40280000},
      {"PXI-8346", kSelf, {u"ai0", kDCGain}, 1, 0, 0},
      {"PXIe-8347", kSelf, {u"ai0", kOffset}, -1, 72, 3},
      {"PXIe-8347", kSelf, {u"ai0", kOffset, 10.0, kAC, 102400.00000005}, -2, 72, 3},
      {"PXIe-8347", kSelf, {u"ai0", kOffset, 10.0, kAC, 102400.0000002}, -3, 456, 3},
      {"PXIe-8347", kSelf, {u"ai1", kOffset, 1.0, kDC, 51200.0}, -102121, 870, 3},
      {"PXIe-8347", kExternal, {u"ai0", kGain, 10.0, 12345}, 10234101, 1644, 3},
      {"PXIe-8349", kExternal, {u"ai15", kDCGain, kRange30dB, kDC, 204800.0}, 8000000, 3165, 3},
      {"PXIe-8342", kFurtherExternal, {u"ai0", kReference}, 2.625, 1612, 4, 0x40280000},
      {"PXIe-8342", kFurtherExternal, {u"ai8", kReference, 10.0, kDC, 204800.0}, 2.625, 1640, 4, 0x40280000},
      {"USB-8301", kSelf, {u"ai0", kGain}, 10234101, 64, 4},
      {"USB-8301", kFurtherExternal, {u"ai3", kGain}, 8000000, 88, 4},
      {"USB-8301", kExternal, {u"ai2", kOffset}, -22266, 152, 4},
      {"USB-8301", kExternal, {u"ai2", kDCOffset}, 22266, 188, 4},
      {"USB-8302", kSelf, {u"ai4", kDCOffset, 40.0}, 5660, 196, 4},
      {"USB-8301", kExternal, {u"ao0", kGain, 3.5}, 9320674, 172, 4, 7549748},
      {"USB-8301", kSelf, {u"ao0", kGain, 3.5}, 7626008, 104, 4, 9227467},
      {"USB-8301", kExternal, {u"ao0", kOffset, 3.5}, -694037, 176, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const tStorageBench bench(c.model);
    bench.open(c.mode);
    tBytes expected = bench.image();
    // Only the constant's own bytes change. The checksum in the image stays as it was, unlike
    // after a string.
    patch(expected, c.address, c.size, c.word.value_or(static_cast<int64_t>(c.value)));
    EXPECT_OK(bench.store(c.item, c.value));
    EXPECT_EQ(bench.image(), expected);
    // Even the write-through call sends nothing for a constant.
    EXPECT_EQ(bench.board.takeCodes(), tCodes{});
  }
}

TEST(StoredConstants, AreRefusedWithoutATrace) {
  // The first code answers an item for which the layout has no word, the second a channel name
  // without a usable index.
  constexpr int32_t kNoWord = kStatusInvalidInternalArgument, kNoChannel = kStatusChannelIndexOutOfRange;
  // Many rows lie one step past a value accepted above. Gain words must stay between 0.78 and 1.22
  // times 8388608, that is from 6543115 to 10234101. For the output the stored reciprocal counts:
  // 9320675 gives 7549747, just below 0.9 * 8388608 = 7549747.2. Channel 4294967296 would wrap to
  // 0 in 32 bits, and 0x01800000 cut to three bytes would look like a gain of 1. An output gain of
  // 0 has no reciprocal and gets a code of its own.
  const struct {
    const char* model;
    tConstant item;
    double value;
    int32_t code;
    // Set for the rows that break a limit and name a channel; the other refusals must report
    // nothing.
    const char* reportedChannel = nullptr;
  } cases[] = {
      {"PXI-8346", {u"ai3", kOffset}, 40119, -200717, "3"},
      {"PXI-8346", {u"ai12", kOffset}, -40119, -200717, "12"},
      {"PXI-8346", {u"ai3", kGain}, 10234102, -200718, "3"},
      {"PXI-8346", {u"ai3", kGain}, 6543114, -200718, "3"},
      {"PXI-8346", {u"ai3", kGain, 31.622776601683793}, kUnity, -200718, "3"},
      {"PXI-8346", {u"ai0", kGain, 0.1}, kUnity, kNoWord},
      {"PXI-8346", {u"ai0", kOffset, 5.0}, 1, kNoWord},
      {"PXI-8346", {u"ai16", kOffset}, 1, kNoChannel},
      {"PXI-8346", {u"ai4294967296", kOffset}, 1, kNoChannel},
      {"PXI-8346", {u"a", kOffset}, 1, kNoChannel},
      {"PXI-8346", {u"ai-1", kOffset}, 1, kNoChannel},
      {"PXI-8346", {u"ai", kReference}, 2.625, kNoChannel},
      {"PXI-8346", {u"ai0", kReference}, NAN, -200437},
      {"PXIe-8347", {u"ai5", kOffset, 1.0}, 102122, -200717, "5"},
      {"PXIe-8347", {u"ai5", kGain}, 10234102, -200718, "5"},
      {"PXIe-8347", {u"ai5", kDCGain}, 0x01800000, -200718, "5"},
      {"PXIe-8342", {u"ai8", kGain}, kUnity, kNoChannel},
      {"PXIe-8342", {u"ai0", kOffset, 100.0}, 0, kNoWord},
      {"USB-8301", {u"ai1", kOffset}, 22267, -200717, "1"},
      {"USB-8301", {u"ai1", kDCOffset}, -22267, -200717, "1"},
      {"USB-8302", {u"ai4", kOffset, 40.0}, 5661, -200717, "4"},
      {"USB-8301", {u"ai2", kGain}, 10234102, -200718, "2"},
      {"USB-8301", {u"ao0", kOffset, 3.5}, 694038, -200719, "0"},
      {"USB-8301", {u"ao0", kGain, 3.5}, 9320675, -200720, "0"},
      {"USB-8301", {u"ao0", kGain, 3.5}, 7626007, -200720, "0"},
      {"USB-8301", {u"ao0", kGain, 3.5}, 0, -50150},
      {"USB-8301", {u"ao0", kDCOffset, 3.5}, 1, kNoWord},
      {"USB-8301", {u"ao1", kOffset, 3.5}, 1, kNoWord},
      {"USB-8302", {u"ao0", kOffset, 3.5}, 1, kNoWord},
      {"USB-8301", {u"ai4", kOffset}, 1, kNoWord},
      {"USB-8301", {u"ai", kOffset}, 1, kNoWord},
      {"USB-8301", {u"ai0", kOffset, 1.0}, 1, kNoWord},
      {"USB-8301", {u"ai0", kReference}, 1, -50003},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const tStorageBench bench(c.model);
    bench.open(kExternal);
    const tStatus2 status = bench.store(c.item, c.value);
    EXPECT_STATUS(status, c.code);
    EXPECT_EQ(reportOf(status), c.reportedChannel ? std::string("39=") + c.reportedChannel : "");
    // The image still equals the device, so the refused value was not even staged.
    EXPECT_EQ(bench.image(), bench.eeprom.storedBytes());
    EXPECT_EQ(bench.board.takeCodes(), tCodes{});
  }
}

TEST(StoredItems, NeedAKnownItemAndAccess) {
  for (const char* model : {"PXI-8346", "PXIe-8347", "USB-8301"}) {
    SCOPED_TRACE(model);
    const tStorageBench bench(model);
    bench.open();
    // Constants can be stored but not loaded. The last argument is what the value holds before the
    // call, and it is still checked: a gain of 1 is outside the limits and yields the limit error
    // instead of -50003.
    bench.load<uint32_t>(tConstant{u"ai0", kGain}, -50003, kUnity + 1);
    bench.load<uint32_t>(tConstant{u"ai0", kGain}, -200718, 1);
    bench.load<int32_t>(tConstant{u"ai0", kOffset}, -50003, 1);
    bench.load<float>(tConstant{u"ai0", kReference}, -50003, 1.0F);
    EXPECT_STATUS(bench.store(markedItem({10718, 6244}), 2.5), -50003);
    EXPECT_STATUS(bench.store(stringItem(14693), tText(u"x")), -50003);
    // A known item with a value of the wrong type fails in the cast, not in the lookup.
    EXPECT_STATUS(bench.store(stringItem(14690), 1.0), kStatusInterfaceCastFailed);
    EXPECT_STATUS(bench.store(markedItem({6242}), 1.0), kStatusInterfaceCastFailed);
    EXPECT_STATUS(bench.store(markedItem({}), 1), -50150);

    tCalibrationContext lopsided = tConstant{u"ai0", kOffset};
    tStatus2 status;
    // Replaces the lower limit of -10, so the range becomes 0 to 10 and is no longer symmetric.
    lopsided.setF64Value(6166, 0.0, status);
    EXPECT_STATUS(bench.store(lopsided, 1), kStatusInvalidInternalArgument);
    EXPECT_EQ(bench.image(), bench.eeprom.storedBytes());
  }
}

// The self-calibrated gain words of ai1: at 0 dB first, then at 10, 20 and 30 dB as far as the model has them.
const struct tPropagationCase {
  const char* model;
  uint32_t size;
  // Bytes from a self-calibrated word to its external counterpart.
  uint32_t areaDistance;
  std::vector<uint32_t> addresses;
  // Each range keeps its external ratio to the 0 dB word. With external gains of 8400000 and
  // 8000000, a measured 7500023 gives 7500023 * 8000000 / 8400000 = 7142879 for the second range.
  std::vector<uint32_t> expected;
} kPropagations[] = {
    // The Tessera formula also goes through the 0 dB word, and loses a code on the way.
    {"PXI-8348", 4, 788, {120, 124, 128, 132}, {7500022, 7142879, 7232165, 7321451}},
    {"PXI-8346", 4, 788, {120, 128}, {7500022, 7142879}},
    {"PXIe-8349", 3, 1584, {1236, 1239, 1242, 1245}, {7500023, 7142879, 7232165, 7321451}},
    {"PXIe-8342", 3, 1584, {1236, 1242}, {7500023, 7142879}},
};
constexpr tConstant kMeasuredGain{u"ai1", kGain, 10.0, kDC, 204800.0};

// Call this before opening the bench, or the image will not have the words. Models with two ranges
// use just the first two of them.
void storeExternalGains(const tStorageBench& bench, const tPropagationCase& c, std::span<const uint32_t> words) {
  tBytes bytes = bench.eeprom.storedBytes();
  for (size_t i = 0; i < c.addresses.size(); ++i) patch(bytes, c.addresses[i] + c.areaDistance, c.size, words[i]);
  bench.eeprom.storeBytes(0, bytes);
}

TEST(SelfCalibratedGain, MovesEveryRangeFromItsExternalGain) {
  for (const auto& c : kPropagations) {
    SCOPED_TRACE(c.model);
    const tStorageBench bench(c.model);
    storeExternalGains(bench, c, {{8400000, 8000000, 8100000, 8200000}});
    bench.open();
    tBytes expected = bench.image();
    for (size_t i = 0; i < c.addresses.size(); ++i) patch(expected, c.addresses[i], c.size, c.expected[i]);
    EXPECT_OK(bench.store(kMeasuredGain, 7500023));
    EXPECT_EQ(bench.image(), expected);
  }
}

TEST(SelfCalibratedGain, WritesNoWordUnlessAllAreSound) {
  for (const auto& c : kPropagations) {
    // The largest word that fits the field, three bytes wide on the PXIe models and four on the
    // PXI ones.
    const uint32_t largest = c.size == 3 ? 0xFFFFFF : 0xFFFFFFFF;
    for (const auto& words : {std::array{0U, kUnity, kUnity, kUnity}, std::array{kUnity, 0U, kUnity, kUnity},
                              std::array{kUnity, largest, kUnity, kUnity}}) {
      SCOPED_TRACE(c.model);
      const tStorageBench bench(c.model);
      storeExternalGains(bench, c, words);
      bench.open();
      // The 1 above unity matters: 0xFFFFFF * 8388609 / 8388608 no longer fits three bytes,
      // whereas plain unity would leave it unchanged. A bad word in a later range must also keep
      // the sound 0 dB word from being written.
      EXPECT_STATUS(bench.store(kMeasuredGain, kUnity + 1), -50150);
      EXPECT_EQ(bench.image(), bench.eeprom.storedBytes());
    }
  }
}

TEST(ReferenceValues, ComeInTheOrderOfTheSelfCalibrationAndKeepTheirWindows) {
  // The last floats inside. Those nearest to 2.3 and 2.7 lie just outside, those nearest to 4.9 and 5.1 just inside.
  struct tWindow {
    float lowest, highest;
  };
  constexpr tWindow kACWindow{2.3000002F, 2.6999998F}, kDCWindow{4.9F, 5.1F};
  // The addresses are in the order of the loaded list, which on the PXIe models is not ascending:
  // the 5 V references come first, the 2.5 V ones after them.
  const struct {
    const char* model;
    std::vector<uint32_t> addresses;
    std::vector<float> factory;
  } cases[] = {
      {"PXI-8345", {1620, 1624}, {2.5, 2.5}},
      {"PXIe-8342", {1628, 1636, 1612, 1620}, {5, 5, 2.5, 2.5}},
      {"PXIe-8349", {1628, 1632, 1636, 1640, 1612, 1616, 1620, 1624}, {5, 5, 5, 5, 2.5, 2.5, 2.5, 2.5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const tStorageBench bench(c.model);
    bench.open();
    EXPECT_EQ(loadReferences(bench), c.factory);

    std::vector<float> expected = c.factory;
    // Gives each reference a value of its own so that a wrong order shows. The largest step, 0.07
    // for the eighth, stays inside the window.
    for (size_t i = 0; i < expected.size(); ++i) bench.eeprom.store(c.addresses[i], expected[i] += 0.01F * i);
    bench.open();
    EXPECT_EQ(loadReferences(bench), expected);

    for (size_t i = 0; i < expected.size(); ++i) {
      const tWindow& window = c.factory[i] == 5 ? kDCWindow : kACWindow;
      for (const float outside : {std::nextafter(window.lowest, 0.0F), std::nextafter(window.highest, 9.0F), NAN}) {
        bench.eeprom.store(c.addresses[i], outside);
        bench.open();
        // One bad reference spoils the whole load; no partial list comes back.
        EXPECT_EQ(loadReferences(bench, -200437), std::vector<float>{});
      }
      for (const float inside : {window.lowest, window.highest}) {
        // The last pass leaves a valid value on the device, without which the loads for the next
        // reference would all fail.
        bench.eeprom.store(c.addresses[i], expected[i] = inside);
        bench.open();
        EXPECT_EQ(loadReferences(bench), expected);
      }
    }
  }

  const tStorageBench lumabox("USB-8301");
  lumabox.open();
  loadReferences(lumabox, -50003);
}

TEST(StoredDates, GoToTheAreaOfTheModeAsWholeSeconds) {
  const struct {
    const char* model;
    uint32_t mode, address;
    const char* padding;
  } cases[] = {{"PXI-8346", kSelf, 44, ""},
               {"PXI-8346", kExternal, 832, ""},
               {"PXIe-8347", kExternal, 1596, ""},
               {"USB-8301", kExternal, 112, "00000000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const tStorageBench bench(c.model);
    tStatus2 status;
    // Here the mode is set before the opening, the reverse of what the bench's own open does, and
    // it must hold all the same.
    bench->setCalibrationMode(c.mode, status);
    bench->open(status);
    bench.board->clearLog();
    EXPECT_EQ(bench.load<tHBTimeAbsolute>(markedItem({6242})).seconds, nKVEMU100::kFactoryCalibrationDate);

    tBytes expected = bench.image();
    patch(expected, c.address, 8, 0x0123456789);
    patchChecksum(expected);
    // The fraction is almost a full second, so the date is rounded up from ...88 to ...89 rather
    // than cut.
    EXPECT_OK(bench.store(markedItem({6245, 10718}), tHBTimeAbsolute{.fraction = ~0ULL, .seconds = 0x0123456788}));
    EXPECT_EQ(bench.eeprom.storedBytes(), expected);
    const std::string address = hexOf(nKVRTL100::tFieldBlock(c.address).bytes());
    const std::string checksum = hexOf(std::span(expected).first(2));
    // The date goes out first and the checksum in a block of its own, both without a commit.
    EXPECT_EQ(wireOf(bench.board.takeLog()), (tWire{"259 " + address + "08000000010000008967452301000000" + c.padding,
                                                    "259 000000000200000001000000" + checksum + c.padding}));
    EXPECT_EQ(bench.load<tHBTimeAbsolute>(markedItem({6245})), tHBTimeAbsolute{.seconds = 0x0123456789});
  }
}

TEST(StoredDates, FollowTheFirstConstantOfTheFurtherExternalMode) {
  const tStorageBench bench("PXI-8346");
  bench.eeprom.store<int64_t>(44, 1);
  bench.eeprom.store<int64_t>(832, 2);
  // Opening in this mode does not yet move the date: it is read from 44, in the self-calibrated
  // area.
  bench.open(kFurtherExternal);
  EXPECT_EQ(bench.load<tHBTimeAbsolute>(markedItem({6245})).seconds, 1);
  // The first constant stored switches the dates to the external area at 832.
  EXPECT_OK(bench.store(tConstant{u"ai0", kReference}, 2.5));
  EXPECT_EQ(bench.load<tHBTimeAbsolute>(markedItem({6245})).seconds, 2);
}

TEST(StoredStrings, AreCutToFourUnitsAndStayInTheImageUntilTheCommit) {
  for (const char* model : {"PXIe-8347", "USB-8302"}) {
    const tStorageBench bench(model);
    bench.open();
    EXPECT_EQ(bench.load<tText>(stringItem(14691)).view(), u"KRVA");
    for (const auto& [selector, address] : {std::pair{14690, 32}, {14691, 22}, {14692, 12}}) {
      tBytes expected = bench.image();
      tStatus2 status;
      // Six units, of which the first four are kept.
      tValue<tText> text(u"a\u20ACcdef");
      bench->storeValueCached(stringItem(selector), text, status);
      // As a little-endian word the first unit is the lowest, so the bytes begin 61 00 AC 20.
      patch(expected, address, 8, 0x0064'0063'20AC'0061);
      // Storing a string also renews the checksum in the image, even when it is only cached.
      patchChecksum(expected);
      EXPECT_EQ(bench.image(), expected);
      EXPECT_EQ(bench.board.takeCodes(), tCodes{});
      EXPECT_EQ(bench.load<tText>(stringItem(selector)).view(), u"a\u20ACcd");

      EXPECT_OK(bench.store(stringItem(selector), tText()));
      // An empty text clears all eight bytes, and the write-through takes them to the device at
      // once.
      EXPECT_EQ(bench.eeprom.stored<uint64_t>(address), 0U);
      EXPECT_TRUE(bench.eeprom.hasValidChecksum());
      bench.board->clearLog();
    }
  }
}

TEST(StoredTemperatures, AreMeasuredAtTheStore) {
  const tStorageBench bench("PXIe-8347");
  // A reference into the emulator, so assigning to it changes what the board measures next.
  double& temperature = bench.board->part<nKVEMU100::tFPGARegisters>().temperature;
  bench.open(kExternal);
  temperature = 23.5;
  EXPECT_OK(bench.store(markedItem({6247}), 99.0));
  // The 99.0 passed in is ignored. The measured 23.5 is stored in decimal digits, four of them
  // after the point: 0x235000 reads 23.5000.
  EXPECT_EQ(bench.eeprom.stored<uint32_t>(1604), 0x235000U);
  EXPECT_TRUE(bench.eeprom.hasValidChecksum());

  temperature = 125.125;
  EXPECT_STATUS(bench.store(markedItem({6247}), 99.0), -200113);
  // The failed store has left the previous temperature in place.
  EXPECT_EQ(bench.load<double>(markedItem({6244})), 23.5);
}

TEST(StoredTemperatures, AreIgnoredByTheLumabox) {
  const tStorageBench bench("USB-8301");
  bench.open();
  EXPECT_OK(bench.store(markedItem({6247}), 20.0));
  // The load succeeds without touching the value, so the initial -1.0 comes back.
  EXPECT_EQ(bench.load<double>(markedItem({6244}), 0, -1.0), -1.0);
  EXPECT_EQ(bench.image(), bench.eeprom.storedBytes());
  EXPECT_EQ(bench.board.takeCodes(), tCodes{});
}

// The emulator works out its addresses apart from the maps, so storing the nominal words must change nothing.
TEST(FactoryContents, HoldTheNominalGainOfEveryChannelAndRange) {
  // Keyed by the digits after the dash, so PXI and PXIe variants of one number share an entry.
  // Models without an entry are skipped.
  const std::map<std::string_view, std::vector<double>> rangesByNumber{
      {"8342", {1, 10}},
      {"8345", {1, 10}},
      {"8346", {1, 10}},
      {"8347", {1, 10}},
      {"8301", {10}},
      {"8302", {40}},
      {"8348", {kRange30dB, 1, 3.162277660168379, 10}},
      {"8349", {kRange30dB, 1, 3.162277660168379, 10}}};
  int modelCount = 0;
  for (const auto& model : nKVEMU100::allModels()) {
    const auto ranges = rangesByNumber.find(model.name.substr(model.name.find('-') + 1));
    if (ranges == rangesByNumber.end()) continue;
    SCOPED_TRACE(model.name);
    ++modelCount;
    const tStorageBench bench(model.name);
    EXPECT_TRUE(bench.eeprom.hasValidChecksum());
    for (const uint32_t mode : {kSelf, kExternal}) {
      bench.open(mode);
      for (uint32_t channel = 0; channel < model.aiChannelCount; ++channel) {
        const tWString name = widenBytes("ai" + std::to_string(channel));
        for (const double range : ranges->second) {
          // Bit 0 picks the coupling and bit 1 the rate, which covers the four combinations.
          for (const int path : {0, 1, 2, 3}) {
            const tConstant item{name.c_str(), kGain, range, path & 1 ? kAC : kDC, path & 2 ? 204800.0 : 102400.0};
            EXPECT_OK(bench.store(item, kUnity));
          }
        }
      }
      if (model.aoChannelCount > 0) {
        // The reciprocal of unity is unity, 2^46 / 2^23 = 2^23, so the output word must stay the
        // same too.
        EXPECT_OK(bench.store(tConstant{u"ao0", kGain, 3.5}, kUnity));
      }
      EXPECT_EQ(bench.image(), bench.eeprom.storedBytes());
    }
  }
  // Guards against models that drop out unnoticed because their name no longer matches the table.
  EXPECT_EQ(modelCount, 10);
}

}  // namespace
