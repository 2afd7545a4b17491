/*
 * Builds the constant tables of defaults and allowed values for clock, timing and export
 * attributes, one set for each group of models. Small arrays of rows are the building blocks.
 * Where the numbers differ between models, a constexpr function makes the block from its
 * arguments. The join calls then copy the blocks, in argument order, into one array per finished
 * table. The finished tables are constexpr variables at namespace scope, which gives their rows
 * the static storage that attributes rely on.
 */
#pragma once

#include "kvsigr/routing/terminalNames.h"
#include "kvsigx/ranges/tAttributeSetting.h"

namespace nKVSIGX100::nRanges {

// Normal stands first, so firstOf makes it the default of each polarity row below.
inline constexpr auto kPolarities = kEnumList<kPolarityNormal, kPolarityInverted>;
inline constexpr const char16_t* kOnboardClock = nKVPATHR000::kTerminalOnboardClockW.data();
// This must stay a named array with static storage, because the list made from it refers to these
// elements instead of holding its own.
inline constexpr const char16_t* kSampleClockSources[] = {u"", kOnboardClock};

// The default rate and the maximum are separate because they can differ: the 8301 output table
// starts at 51200, while its maximum rate starts at 102400, the first value of its list.
constexpr auto sampleRates(double defaultRate, tInterval<double> allowed, tList<double> maximum) {
  return std::array{f64(kAttributeSampleRate, defaultRate, allowed),
                    firstOf(kAttributeSampleClockMaximumRate, maximum)};
}

// The clock manager checks these rates, against limits that depend on the direction.
inline constexpr auto kSampleRates831x = sampleRates(204800, kAnyFiniteValue, kF64List<204800.0>);
inline constexpr auto kAISampleRates830x = sampleRates(102400, kAnyFiniteValue, kF64List<102400.0>);
inline constexpr auto kAOSampleRates8301 = sampleRates(51200, kAnyFiniteValue, kF64List<102400.0>);

inline constexpr std::array kReferenceTriggerTiming{
    u32(kAttributeReferenceTriggerPretriggerSamples, 2, tInterval<uint32_t>{2, 16777216}),
    textList(kAttributeExportedReferenceTriggerTerminals),
    firstOf(kAttributeExportedReferenceTriggerPolarity, kPolarities),
};
// No allowed values are given, so these rows set a default of 0 and leave the range alone.
inline constexpr std::array kDividerWords{
    u32(kAttributeAIDividerWord1, 0),
    u32(kAttributeAIDividerWord2, 0),
    u32(kAttributeAIDividerWord3, 0),
};
inline constexpr std::array kReferenceTriggerTerminal{text(kAttributeReferenceTriggerTerminal, u"")};
inline constexpr std::array kAOTimingOption{u32(kAttributeAOTimingOption, 0)};

// There are no sample rate rows here, because generalTiming832x already puts them into the general
// table of these boards.
inline constexpr auto kAITiming832x = join(kReferenceTriggerTiming, kReferenceTriggerTerminal);
inline constexpr auto kAITiming831x =
    join(kSampleRates831x, kReferenceTriggerTiming, kDividerWords, kReferenceTriggerTerminal);
inline constexpr auto kAITiming830x =
    join(kAISampleRates830x, kReferenceTriggerTiming, kDividerWords, kReferenceTriggerTerminal);

// The output tables take the divider words but none of the reference trigger rows that the input
// tables have.
inline constexpr auto kAOTiming831x = join(kSampleRates831x, kDividerWords, kAOTimingOption);
inline constexpr auto kAOTiming8301 = join(kAOSampleRates8301, kDividerWords, kAOTimingOption);

// This is 2^24 - 1, and the next constant is 2^32 - 1. Both are 64 bits wide because the
// samples-per-channel row is a u64 row.
inline constexpr uint64_t kMaximumCount24Bit = 16777215;
inline constexpr uint64_t kMaximumCount32Bit = 4294967295;

// Finite is the default acquisition type, as the first of its list. The sample count starts at
// 1000 and may go from 2 up to the given maximum, both ends being part of the interval's data.
constexpr auto acquisitionShape(uint64_t maximumSamplesPerChannel) {
  return std::array{
      // The default is outside the list: by it the experts know that no timing was ever chosen.
      choice(kAttributeSampleTimingType, kSampleTimingTypeOnDemand, kEnumList<kSampleTimingTypeSampleClock>),
      firstOf(kAttributeAcquisitionType, kEnumList<kAcquisitionTypeFinite, kAcquisitionTypeContinuous>),
      u64(kAttributeSamplesPerChannel, 1000, tInterval<uint64_t>{2, maximumSamplesPerChannel}),
  };
}

// The one delay argument becomes the default of both the minimum delay and the delay itself, so
// the two start out equal.
constexpr auto clockSources(double timebaseHz, double maximumTimebaseHz, double syncPulseDelay) {
  return std::array{
      text(kAttributeSampleClockSource, kOnboardClock, listOf(kSampleClockSources)),
      text(kAttributeSampleClockTimebaseSource, kOnboardClock),
      f64(kAttributeSampleClockTimebaseRate, timebaseHz, tInterval<double>{0, maximumTimebaseHz}),
      text(kAttributeSyncPulseSource, u""),
      f64(kAttributeSyncPulseMinimumDelay, syncPulseDelay, kAnyFiniteValue),
      f64(kAttributeSyncPulseDelay, syncPulseDelay, kAnyFiniteValue),
  };
}

// The edge rows use choice because their default, falling, is the second value of the list;
// firstOf would turn it into rising.
inline constexpr std::array kClockEdgesAndExports{
    choice(kAttributeSampleClockActiveEdge, kEdgeFalling, kEnumList<kEdgeRising, kEdgeFalling>),
    choice(kAttributeSampleClockTimebaseActiveEdge, kEdgeFalling, kEnumList<kEdgeRising, kEdgeFalling>),
    textList(kAttributeExportedStartTriggerTerminals),
    firstOf(kAttributeExportedStartTriggerPolarity, kPolarities),
    textList(kAttributeExportedSampleClockTerminals),
    firstOf(kAttributeExportedSampleClockPolarity, kPolarities),
    textList(kAttributeExportedSampleClockTimebaseTerminals),
};
// This row and the next are separate arrays because the row order differs: generalTiming831x
// places the sync pulse first, generalTiming832x the divided timebase.
inline constexpr std::array kSyncPulseExport{textList(kAttributeExportedSyncPulseTerminals)};
inline constexpr std::array kDividedTimebaseExport{textList(kAttributeExportedDividedSampleClockTimebaseTerminals)};
inline constexpr std::array kTimingOptions{
    u64(kAttributeAIBufferSizeMultiple, 0),
    u64(kAttributeAOBufferSizeMultiple, 0),
    u32(kAttributeUserModeTimingOption1, 0),
    u32(kAttributeUserModeTimingOption2, 0),
};
// The rate list has a single value, so 10000000 is both the default and the only allowed rate.
inline constexpr std::array kReferenceClock{
    text(kAttributeReferenceClockSource, u""),
    firstOf(kAttributeReferenceClockRate, kF64List<10000000.0>),
};
inline constexpr std::array kSignalTerminals{
    text(kAttributeStartTriggerTerminal, u""),
    text(kAttributeSyncPulseTerminal, u""),
    text(kAttributeSampleClockTerminal, u""),
};

// Joins 28 rows: 3 for the shape, 6 for the sources, 1 held clock option, 7 edges and exports, 2
// further exports, 4 options, 2 for the reference clock and 3 terminals.
constexpr auto generalTiming831x(uint64_t maximumSamplesPerChannel, double timebaseHz,
                                 tList<int32_t> heldClockOptions) {
  return join(acquisitionShape(maximumSamplesPerChannel), clockSources(timebaseHz, 26214443, 170074),
              std::array{choice(kAttributeHeldClockOption, kHeldClockOptionNone, heldClockOptions)},
              kClockEdgesAndExports, kSyncPulseExport, kDividedTimebaseExport, kTimingOptions, kReferenceClock,
              kSignalTerminals);
}

// These boards have no reference clock, and bound their sample rate here.
constexpr auto generalTiming832x(tList<double> maximumRate) {
  // The list must not be empty. Its first value serves as default rate, upper limit and default
  // maximum: with 102400, the sample rate starts at 102400 and may go from 31.25 to 102400.
  const double rate = maximumRate.values[0];
  return join(acquisitionShape(kMaximumCount24Bit), sampleRates(rate, {31.25, rate}, maximumRate),
              clockSources(13107200, 13107200, 175000), kClockEdgesAndExports, kDividedTimebaseExport, kSyncPulseExport,
              kTimingOptions, kSignalTerminals);
}

// The held clock default is none, which stands last in this list, so it is passed by name and not
// taken from the front.
inline constexpr auto kGeneralTiming831x = generalTiming831x(
    kMaximumCount24Bit, 26214400, kEnumList<kHeldClockOption1, kHeldClockOption2, kHeldClockOptionNone>);
inline constexpr auto kGeneralTiming8301 = generalTiming831x(kMaximumCount32Bit, 0, kEnumList<kHeldClockOptionNone>);
inline constexpr auto kGeneralTiming8302 = generalTiming831x(kMaximumCount24Bit, 0, kEnumList<kHeldClockOptionNone>);
inline constexpr auto kGeneralTiming832x = generalTiming832x(kF64List<102400.0>);
inline constexpr auto kGeneralTimingQRT5531 = generalTiming832x(kF64List<25600.0>);

}  // namespace nKVSIGX100::nRanges
