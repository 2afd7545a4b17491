/*
 * Holds the capability table to a separate list of boards and to rules that its own numbers must
 * obey. The tests walk kBoards, fetch the records through capsOf and compare their fields, the
 * classes they name, their clock constants and their calibration limits. Input, timing and
 * calibration parts are followed without a null check, so a board listed here must have them; the
 * firmware loader has none and is tested apart.
 */
#include <cmath>
#include <string_view>
#include <vector>

#include "tests/kvsigcaps/models.h"
#include "tests/support/status.h"

namespace nKVSIGR100 {
namespace {

// What a record should hold. Zero outputs stands for a record whose aoCaps is null, and an empty
// calibrationMap for one that names no calibration map class.
struct tBoard {
  std::string_view name;
  uint32_t productID, family, bus, inputs, outputs;
  bool teds;
  double minimumRate, maximumRate;
  std::string_view calibrationMap;
};

// A new product needs a row here, since the first test compares the size of the whole list with
// these 26 rows plus the loader, 27 in all.
constexpr tBoard kBoards[] = {
    {"PXI-8322", 0x2EB0, 1, 3, 8, 0, false, 1000, 102400, ""},
    {"PXI-8322XRA", 0x24F0, 1, 3, 8, 0, false, 31.25, 102400, "tEEPROMCalMap832x"},
    {"PCI-8322", 0x19C0, 1, 2, 8, 0, false, 1000, 102400, ""},
    {"PCI-8322XRA", 0x2510, 1, 2, 8, 0, false, 31.25, 102400, "tEEPROMCalMap832x"},
    {"PCI-8324", 0x2470, 1, 2, 4, 0, false, 1000, 102400, ""},
    {"PCI-8324XRA", 0x2520, 1, 2, 4, 0, false, 31.25, 102400, "tEEPROMCalMap832x"},
    {"PXI-8311", 0x28A0, 0, 3, 2, 2, false, 31.25, 204800, "tEEPROMCalMap831x"},
    {"PXI-8311eKZ", 0x7273, 0, 3, 2, 2, false, 31.25, 204800, "tEEPROMCalMap831x"},
    {"PXI-8311TEDS", 0x7342, 0, 3, 2, 2, true, 31.25, 204800, "tEEPROMCalMap831x"},
    {"PXI-8311eKZTEDS", 0x7370, 0, 3, 2, 2, true, 31.25, 204800, "tEEPROMCalMap831x"},
    {"PCI-8311", 0x716F, 0, 2, 2, 2, true, 31.25, 204800, "tEEPROMCalMap831x"},
    {"PXI-8312", 0x707E, 0, 3, 4, 0, true, 31.25, 204800, "tEEPROMCalMap831x"},
    {"PXI-8312eKZ", 0x7274, 0, 3, 4, 0, true, 31.25, 204800, "tEEPROMCalMap831x"},
    {"PCI-8312", 0x7170, 0, 2, 4, 0, true, 31.25, 204800, "tEEPROMCalMap831x"},
    {"PXI-8346", 0x72F0, 2, 3, 16, 0, true, 100, 204800, "tEEPROMCalMap831x"},
    {"PXI-8345", 0x7359, 2, 3, 16, 0, false, 100, 204800, "tEEPROMCalMap831x"},
    {"PXI-8348", 0x72EF, 2, 3, 16, 0, true, 100, 204800, "tEEPROMCalMap831x"},
    {"PXIe-8346", 0x73A2, 2, 4, 16, 0, true, 100, 204800, "tEEPROMCalMap831x"},
    {"PXIe-8348", 0x73A1, 2, 4, 16, 0, true, 100, 204800, "tEEPROMCalMap831x"},
    {"QRT-5531", 0x743C, 1, 3, 8, 0, false, 31.25, 25600, "tEEPROMCalMap832x"},
    {"PXIe-8347", 0x7528, 2, 4, 16, 0, true, 100, 204800, "tEEPROMCalMap8347"},
    {"PXIe-8349", 0x7529, 2, 4, 16, 0, true, 100, 204800, "tEEPROMCalMap8347"},
    {"PXIe-8342", 0x752A, 2, 4, 8, 0, true, 100, 204800, "tEEPROMCalMap8347"},
    {"PXI-8315", 0x763C, 0, 3, 4, 0, false, 31.25, 204800, "tEEPROMCalMap831x"},
    {"USB-8301", 0x744F, 3, 5, 4, 1, true, 1000, 102400, "tSIGLumaboxEEPROMCalMap"},
    {"USB-8302", 0x73D1, 3, 5, 5, 0, true, 1000, 102400, "tSIGLumaboxEEPROMCalMap"},
};

std::string_view unqualified(const char* className) {
  const std::string_view name = className != nullptr ? className : "";
  // Without a colon rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept. In
  // "nKVSIGR100::tEEPROMCalMap832x" the cut falls after the second colon and leaves
  // tEEPROMCalMap832x.
  return name.substr(name.rfind(':') + 1);
}

TEST(CapsTable, KnowsTheFirmwareLoaderAndNoFurtherProduct) {
  EXPECT_EQ(getCapsList().size(), std::size(kBoards) + 1);
  const tDeviceCaps& loader = capsOf(0x7317);
  EXPECT_STREQ(loader.modelName, "USB-830x Loader");
  EXPECT_STREQ(loader.fpgaImageFile, "");
  EXPECT_FALSE(loader.aiCaps || loader.aoCaps || loader.timingCaps || loader.calibrationDescriptor);

  tStatus2 status;
  // One above the loader's id, so a lookup that settled for a near entry instead of an exact match
  // would be caught.
  EXPECT_EQ(getCapsByProductID(0x7318, status), nullptr);
  EXPECT_STATUS(status, -223091);
  EXPECT_STREQ(status.getComponent(), "kvsigru");
}

TEST(CapsTable, EveryBoardFindsItsRecordAndDescriptor) {
  for (const tBoard& board : kBoards) {
    SCOPED_TRACE(board.name);
    const tDeviceCaps& caps = capsOf(board.productID);
    EXPECT_EQ(caps.modelName, board.name);
    EXPECT_EQ(caps.family, board.family);
    EXPECT_EQ(caps.bus, board.bus);
    EXPECT_EQ(caps.aiCaps->channels->channelCount, board.inputs);
    EXPECT_EQ(caps.aoCaps ? caps.aoCaps->channels->channelCount : 0, board.outputs);
    EXPECT_EQ(caps.aiCaps->channels->tedsSupported, board.teds);
    EXPECT_EQ(caps.timingCaps->aiTiming->minimumRate, board.minimumRate);
    EXPECT_EQ(caps.timingCaps->aiTiming->maximumRate, board.maximumRate);
    EXPECT_EQ(unqualified(caps.calibrationDescriptor->calibrationMapClassName), board.calibrationMap);
    EXPECT_EQ(caps.firmwareFiles != nullptr, caps.isUSB());
    // Among these boards a null image name marks the 832x family; the loader above has an empty
    // string instead.
    EXPECT_EQ(caps.fpgaImageFile == nullptr, caps.family == kFamily832x);
  }
}

// Null or empty where the model has no such class.
std::vector<const char*> classesNamedBy(const tDeviceCaps& caps) {
  const tTimingRangeInitializers& shared = caps.timingCaps->timingRangeInitializers;
  const tCalibrationDescriptor& descriptor = *caps.calibrationDescriptor;
  std::vector names = {caps.aiCaps->channels->channelRangeInitializer,
                       caps.aiCaps->dataTransfer->dataTransferRangeInitializer,
                       caps.timingCaps->aiTiming->aiTimingRangeInitializer,
                       shared.generalTiming,
                       shared.generalTrigger,
                       shared.startDigitalEdgeTrigger,
                       shared.refDigitalEdgeTrigger,
                       shared.analogEdgeTrigger,
                       descriptor.boardCalibratorClassName,
                       descriptor.calibrationMapClassName};
  if (const tAOCaps* output = caps.aoCaps) {
    names.insert(names.end(), {output->channels->channelRangeInitializer, output->dataTransferRangeInitializer,
                               caps.timingCaps->aoTiming->aoTimingRangeInitializer});
  }
  if (const tCalibrationClassNames* classes = descriptor.classNames) {
    names.insert(names.end(), {classes->infoProvider, classes->storageStrategy});
  }
  return names;
}

TEST(CapsTable, NamesOnlyClassesThatTheLibraryRegisters) {
  for (const tBoard& board : kBoards) {
    for (const char* name : classesNamedBy(capsOf(board.productID))) {
      // A fresh status for each name keeps one unregistered class from hiding the next.
      int32_t status = 0;
      if (name && *name) tClass::forName(name, status);
      EXPECT_EQ(status, 0) << board.name << ": " << name;
    }
  }
}

// A mistyped clock constant would shift every sample rate without any error.
TEST(CapsTable, TheClockConstantsOfEveryBoardAgree) {
  for (const tBoard& board : kBoards) {
    SCOPED_TRACE(board.name);
    const tDeviceCaps& caps = capsOf(board.productID);
    const tTimingCaps& timing = *caps.timingCaps;
    const tAITimingCaps& input = *timing.aiTiming;
    // tuningFactor is the DDS word per hertz, so times the timebase it must give the full range of
    // the word, 2^32, or 2^28 on USB. A 100 MHz timebase, for example, would need a factor of
    // 42.94967296.
    EXPECT_DOUBLE_EQ(timing.tuningFactor * timing.timebaseFrequency, std::ldexp(1.0, caps.isUSB() ? 28 : 32));
    // The same formula backwards: word over factor is the DDS frequency, and the multiplier raises
    // it to the maximum clock. One part in a million is allowed because the word is a whole
    // number.
    EXPECT_NEAR(timing.defaultTuningWord / timing.tuningFactor * timing.timebaseMultiplier, timing.maximumClock,
                1e-6 * timing.maximumClock);
    // A PLL alone is not enough: on plain PCI the feature must be off even if its supervisor is
    // named.
    EXPECT_EQ(timing.timingFeatures.hasReferenceClockSync,
              timing.supervisorNames->pll.isPresent() && caps.bus != kBusPCI);
    // This holds one way only: a model may have output timing without output channels.
    EXPECT_TRUE(caps.aoCaps == nullptr || timing.aoTiming != nullptr);

    // The table must start at the largest factor and halve down to 1. From 4 on, the delays are
    // 24, 16 and 0. After the entry for 1 the integer division leaves 0, so a table that ends
    // early is caught below by a factor above 0.
    uint32_t factor = input.maximumDecimation;
    for (const tFactorDelay& entry : input.decimationTable) {
      EXPECT_EQ(entry.factor, factor);
      EXPECT_EQ(entry.delay, 32 * (1 - 1.0 / factor));
      factor /= 2;
    }
    EXPECT_EQ(factor, 0U);
  }
}

// The codes come out in ascending order, which the expected lists further down must follow.
std::vector<uint32_t> selectableCodes(const tFrontEndCaps& frontEnd) {
  std::vector<uint32_t> codes;
  for (uint32_t code = 0; code < kFrontEndRangeCount; ++code) {
    if (frontEnd.codes->validByGainCode[code]) codes.push_back(code);
  }
  return codes;
}

TEST(CapsTable, EverySelectableRangeCanBeCalibrated) {
  // Generic so that input and output parameters need not share a type. find gives zeros for a code
  // that is not listed, so a limit above zero proves that the entry exists.
  const auto expectLimits = [](const tFrontEndCaps& frontEnd, const auto& parameters) {
    for (const uint32_t code : selectableCodes(frontEnd)) {
      EXPECT_GT(parameters.firstPassLimits.find(code).offsetLimit, 0.0F) << code;
      EXPECT_GT(parameters.secondPassLimits.find(code).gainTolerance, 0.0F) << code;
    }
  };
  for (const tBoard& board : kBoards) {
    SCOPED_TRACE(board.name);
    const tDeviceCaps& caps = capsOf(board.productID);
    const tCalibrationDescriptor& descriptor = *caps.calibrationDescriptor;
    expectLimits(*caps.aiCaps->channels->frontEnd, *descriptor.aiParameters);
    if (caps.aoCaps) expectLimits(*caps.aoCaps->channels->frontEnd, *descriptor.aoParameters);
    // Exactly one of the two must be set: the descriptor either names a board calibrator or brings
    // the group of class names.
    EXPECT_NE(descriptor.classNames == nullptr, descriptor.boardCalibratorClassName == nullptr);
    EXPECT_EQ(descriptor.selfCalibrationSupported, !caps.isUSB());
  }
}

TEST(CapsTable, FrontEndsOfferTheirGainsAndCurrents) {
  // excitedChannels counts from channel 0 and is not the input count: USB-8302 has five inputs and
  // excites four, PXI-8315 has four and excites none.
  const struct {
    uint32_t productID;
    std::vector<uint32_t> codes;
    std::array<bool, 4> currents;
    uint32_t excitedChannels;
  } cases[] = {
      {kProductPXI8322, {8}, {true, false, true, false}, 8},
      {kProductPXI8312, {3, 5, 7, 8, 9, 11}, {true, false, true, true}, 4},
      {kProductPXI8315, {3, 4, 6, 8}, {}, 0},
      {kProductPXI8345, {5, 8}, {true, false, false, false}, 16},
      {kProductPXIe8347, {5, 8}, {true, false, true, false}, 16},
      {kProductPXIe8349, {3, 5, 7, 8}, {true, false, true, false}, 16},
      {kProductUSB8301, {8}, {true, true, false, false}, 4},
      {kProductUSB8302, {11}, {true, true, false, false}, 4},
  };
  for (const auto& [productID, codes, currents, excitedChannels] : cases) {
    SCOPED_TRACE(capsOf(productID).modelName);
    const tFrontEndCaps& frontEnd = *capsOf(productID).aiCaps->channels->frontEnd;
    EXPECT_EQ(selectableCodes(frontEnd), codes);
    EXPECT_EQ(frontEnd.codes->excitationValid, currents);
    for (uint32_t channel = 0; channel < kMaximumChannelCount; ++channel) {
      EXPECT_EQ(frontEnd.codes->channelExcitation[channel], channel < excitedChannels) << channel;
    }
  }
  EXPECT_EQ(selectableCodes(*capsOf(kProductPCI8311).aoCaps->channels->frontEnd), (std::vector<uint32_t>{8, 11, 14}));
}

}  // namespace
}  // namespace nKVSIGR100
