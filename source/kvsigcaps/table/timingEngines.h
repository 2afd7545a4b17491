/*
 * Assembles the timing capabilities of each device from smaller constants: sample rate limits,
 * filter delay tables, range initializer names, supervisor names and clock features. Small
 * constexpr functions fill in what a family shares and take the rest as arguments, and timing8312
 * is the base for the 8311 and the 834x. The finished tables hold the address of their input and
 * output timing, so those have to be constants of static storage. Rates, clock limits and tuning
 * words are tied together by arithmetic, so a change to one usually needs a change to the others.
 */
#pragma once

#include "kvsigcaps/tTimingCaps.h"
#include "kvsigcaps/table/variant.h"

namespace nKVSIGR100::nCapsTable {

// Each delay equals 32 - 32 / factor: factor 4 gives 32 - 8 = 24, and factor 1 gives 0. The
// factors must stay in falling order, because decimationUpTo drops entries from the front.
inline constexpr tFactorDelay kDecimationDelays[] = {{256, 31.875F}, {128, 31.75F}, {64, 31.5F}, {32, 31}, {16, 30},
                                                     {8, 28},        {4, 24},       {2, 16},     {1, 0}};

// Returns a view of the tail of kDecimationDelays, without copying. The maximum must be at least
// 1: with 0 the loop would run past the last entry, which fails to compile in a constant
// expression.
constexpr std::span<const tFactorDelay> decimationUpTo(uint32_t maximumFactor) {
  // For a maximum of 32 the entries 256, 128 and 64 are dropped and six remain, from 32 to 1. For
  // a maximum of 1 just {1, 0} is left.
  std::span<const tFactorDelay> delays = kDecimationDelays;
  while (delays.front().factor > maximumFactor) delays = delays.subspan(1);
  return delays;
}

// The divider is pinned to 1 and the device starts at its highest rate. One argument feeds both
// maximumDecimation and the table, so the two cannot drift apart.
constexpr tAITimingCaps inputTiming832x(const tInterval& rates, uint32_t maximumDecimation) {
  return {
      .initialRate = rates.maximum,
      .minimumRate = rates.minimum,
      .maximumRate = rates.maximum,
      .clockDivider = {.initial = 1, .minimum = 1, .maximum = 1},
      .maximumDecimation = maximumDecimation,
      .aiTimingRangeInitializer = "nKVSIGX100::n832x::tAITimingAttributeRangeInitializer",
      .decimationTable = decimationUpTo(maximumDecimation),
  };
}

inline constexpr tAITimingCaps kAITiming832x = inputTiming832x({1000, 102400}, 1);
// Decimation extends the lower limit: 1000 / 32 = 31.25.
inline constexpr tAITimingCaps kAITiming832xXRA = inputTiming832x({31.25, 102400}, 32);
inline constexpr tAITimingCaps kAITimingQRT5531 = inputTiming832x({31.25, 25600}, 32);

// As with the XRA variant of the 832x, the minimum of 31.25 is 1000 / 32. The decimation limit
// appears twice, as a member and as the argument below, and both must change together.
inline constexpr tAITimingCaps kAITiming831x{
    .initialRate = 204800,
    .minimumRate = 31.25,
    .maximumRate = 204800,
    .clockDivider = {.initial = 2, .minimum = 2, .maximum = 128},
    .maximumDecimation = 32,
    .delayWordA = 32,
    .delayWordB = 28,
    .aiTimingRangeInitializer = "nKVSIGX100::n831x::tAITimingAttributeRangeInitializer",
    .decimationTable = decimationUpTo(32),
};

// Used by the two-gain and the four-gain devices alike, so both get the n834x4Gain initializer for
// input timing. The decimation table is complete, since 256 is its first factor.
inline constexpr tAITimingCaps kAITiming834x{
    .initialRate = 204800,
    .minimumRate = 100,
    .maximumRate = 204800,
    .clockDivider = {.initial = 2, .minimum = 2, .maximum = 64},
    .maximumDecimation = 256,
    .delayWordA = 32,
    .delayWordB = 28,
    .aiTimingRangeInitializer = "nKVSIGX100::n834x4Gain::tAITimingAttributeRangeInitializer",
    .filterWord = 100,
    .decimationTable = decimationUpTo(256),
    .analogReferenceTriggerDelay = true,
};

// Without decimation the table shrinks to the single entry for factor 1, and the minimum rate
// stays at 1000.
inline constexpr tAITimingCaps kAITiming830x{
    .initialRate = 102400,
    .minimumRate = 1000,
    .maximumRate = 102400,
    .clockDivider = {.initial = 2, .minimum = 2, .maximum = 64},
    .maximumDecimation = 1,
    .delayWordA = 32,
    .delayWordB = 28,
    .aiTimingRangeInitializer = "nKVSIGX100::n8301::tAITimingAttributeRangeInitializer",
    .decimationTable = decimationUpTo(1),
};

// The delay rises as the factor falls, up to 58 at factor 2, and then drops to 42 at factor 1. It
// follows no single trend, so look entries up by factor and do not interpolate.
inline constexpr tFactorDelay kInterpolationDelays8311[] = {{128, 46.57F}, {64, 46.84F}, {32, 47.41F}, {16, 48.5F},
                                                            {8, 50.75F},   {4, 53.25F},  {2, 58},      {1, 42}};

// The sample count limit is 24 bits wide, 16777215. The interpolation limit equals the first
// factor in the table.
inline constexpr tAOTimingCaps kAOTiming8311{
    .maximumSampleCount = 0x00FFFFFF,
    .initialRate = 204800,
    .minimumRate = 1000,
    .maximumRate = 204800,
    .minimumRateB = 1000,
    .clockDivider = {.initial = 1, .minimum = 1, .maximum = 128},
    .dacOversamplingRatio = 128,
    .dacCapabilityWord = 64,
    .maximumInterpolation = 128,
    .interpolationTable = kInterpolationDelays8311,
    .aoTimingRangeInitializer = "nKVSIGX100::n831x::tAOTimingAttributeRangeInitializer",
};

// Each delay equals 74 - 44 / factor: factor 8 gives 74 - 5.5 = 68.5, and factor 1 gives 30.
inline constexpr tFactorDelay kInterpolationDelays830x[] = {{64, 73.3125F}, {32, 72.625F}, {16, 71.25F}, {8, 68.5F},
                                                            {4, 63},        {2, 52},       {1, 30}};
// The rates are in rising order. Keep the initial rate of kAOTiming830x, 51200, among them.
inline constexpr double kDiscreteRates830x[] = {800,   1250,  1500,  1600,  2500,  3000,  3200,
                                                5000,  6000,  6400,  10000, 12000, 12800, 20000,
                                                24000, 25600, 40000, 48000, 51200, 80000, 96000};

// The listed rates are narrower than the limits: the highest is 96000, below maximumRate. The
// sample count limit fills 32 bits, so adding one to it in a 32-bit unsigned integer wraps to
// zero.
inline constexpr tAOTimingCaps kAOTiming830x{
    .maximumSampleCount = 0xFFFFFFFF,
    .initialRate = 51200,
    .minimumRate = 800,
    .maximumRate = 102400,
    .minimumRateB = 800,
    .clockDivider = {.initial = 1, .minimum = 1, .maximum = 64},
    .dacOversamplingRatio = 512,
    .dacCapabilityWord = 0,
    .maximumInterpolation = 64,
    .interpolationTable = kInterpolationDelays830x,
    .aoTimingRangeInitializer = "nKVSIGX100::n8301::tAOTimingAttributeRangeInitializer",
    .discreteRateFlag = true,
    .discreteRates = kDiscreteRates830x,
    .discreteRateTolerance = 1.0,
};

inline constexpr tTimingRangeInitializers kInitializers832x{
    .generalTiming = "nKVSIGX100::n832x::tGeneralTimingAttributeRangeInitializer",
    .generalTrigger = "nKVSIGX100::n832x::tGeneralTriggerAttributeRangeInitializer",
    .startDigitalEdgeTrigger = "nKVSIGX100::n832x::tStartDigitalEdgeTriggerAttributeRangeInitializer",
    .refDigitalEdgeTrigger = "nKVSIGX100::n832x::tRefDigitalEdgeTriggerAttributeRangeInitializer",
    .analogEdgeTrigger = "nKVSIGX100::n832x::tAnalogEdgeTriggerAttributeRangeInitializer",
};
inline constexpr tTimingRangeInitializers kInitializers831x{
    .generalTiming = "nKVSIGX100::n831x::tGeneralTimingAttributeRangeInitializer",
    .generalTrigger = "nKVSIGX100::n831x::tGeneralTriggerAttributeRangeInitializer",
    .startDigitalEdgeTrigger = "nKVSIGX100::n831x::tStartDigitalEdgeTriggerAttributeRangeInitializer",
    .refDigitalEdgeTrigger = "nKVSIGX100::n831x::tRefDigitalEdgeTriggerAttributeRangeInitializer",
    .analogEdgeTrigger = "nKVSIGX100::n831x::tAnalogEdgeTriggerAttributeRangeInitializer",
};
inline constexpr tTimingRangeInitializers kInitializers834x2Gain{
    .generalTiming = "nKVSIGX100::n834x2Gain::tGeneralTimingAttributeRangeInitializer",
    .generalTrigger = "nKVSIGX100::n834x2Gain::tGeneralTriggerAttributeRangeInitializer",
    .startDigitalEdgeTrigger = "nKVSIGX100::n834x2Gain::tStartDigitalEdgeTriggerAttributeRangeInitializer",
    .refDigitalEdgeTrigger = "nKVSIGX100::n834x2Gain::tRefDigitalEdgeTriggerAttributeRangeInitializer",
    .analogEdgeTrigger = "nKVSIGX100::n834x2Gain::tAnalogEdgeTriggerAttributeRangeInitializer",
};
inline constexpr tTimingRangeInitializers kInitializers834x4Gain{
    .generalTiming = "nKVSIGX100::n834x4Gain::tGeneralTimingAttributeRangeInitializer",
    .generalTrigger = "nKVSIGX100::n834x4Gain::tGeneralTriggerAttributeRangeInitializer",
    .startDigitalEdgeTrigger = "nKVSIGX100::n834x4Gain::tStartDigitalEdgeTriggerAttributeRangeInitializer",
    .refDigitalEdgeTrigger = "nKVSIGX100::n834x4Gain::tRefDigitalEdgeTriggerAttributeRangeInitializer",
    .analogEdgeTrigger = "nKVSIGX100::n834x4Gain::tAnalogEdgeTriggerAttributeRangeInitializer",
};
inline constexpr tTimingRangeInitializers kInitializers8301{
    .generalTiming = "nKVSIGX100::n8301::tGeneralTimingAttributeRangeInitializer",
    .generalTrigger = "nKVSIGX100::n8301::tGeneralTriggerAttributeRangeInitializer",
    .startDigitalEdgeTrigger = "nKVSIGX100::n8301::tStartDigitalEdgeTriggerAttributeRangeInitializer",
    .refDigitalEdgeTrigger = "nKVSIGX100::n8301::tRefDigitalEdgeTriggerAttributeRangeInitializer",
    .analogEdgeTrigger = "nKVSIGX100::n8301::tAnalogEdgeTriggerAttributeRangeInitializer",
};
// General timing alone has its own initializer. The trigger initializers are those of the 832x.
inline constexpr tTimingRangeInitializers kInitializersQRT5531 =
    with(kInitializers832x, &tTimingRangeInitializers::generalTiming,
         "nKVSIGX100::nQRT5531::tGeneralTimingAttributeRangeInitializer");

// No PLL, calibration DAC or sync pulse is named, so those members keep their defaults. The 831x
// table below sets them.
inline constexpr tTimingSupervisorNames kTimingPrimitives832x{
    .dds = kPrimitiveDDS8322,
    .eeprom = kPrimitiveEEPROM832x,
    .fpgaUpdator = kPrimitiveFPGAUpdator832x,
};
inline constexpr tTimingSupervisorNames kTimingPrimitives831x{
    .dds = kPrimitiveDDS831x,
    .pll = kPrimitivePLL831x,
    .pllCalDAC = kPrimitivePLLCalDAC831x,
    .syncPulse = kPrimitiveSyncPulse,
    .eeprom = kPrimitiveEEPROM831x,
    .fpgaUpdator = kPrimitiveFPGAUpdator831x,
};
inline constexpr tTimingSupervisorNames kTimingPrimitives830x{
    .dds = kPrimitiveConfluxDDS,
    .eeprom = kPrimitiveLumaboxConfluxEEPROM,
    .fpgaUpdator = kPrimitiveConfluxFPGAUpdator,
};

// The tuning factor is 2^32 / timebaseFrequency, 4294967296 / 104857600 = 40.96. The default
// tuning word is the maximum clock times that factor, 13107200 x 40.96 = 536870912. The address of
// input is stored, so pass a namespace-scope constant and not a temporary.
constexpr tTimingCaps timing832x(const tAITimingCaps& input, const tTimingRangeInitializers& initializers) {
  return {
      .timebaseFrequency = 104857600,
      .tuningFactor = 40.96,
      .maximumClock = 13107200,
      .rateTolerance = 0.000191,
      .timingRangeInitializers = initializers,
      .defaultTuningWord = 536870912,
      .aiTiming = &input,
      .supervisorNames = &kTimingPrimitives832x,
  };
}

inline constexpr tTimingCaps kTiming832x = timing832x(kAITiming832x, kInitializers832x);
inline constexpr tTimingCaps kTiming832xXRA = timing832x(kAITiming832xXRA, kInitializers832x);
inline constexpr tTimingCaps kTimingQRT5531 = timing832x(kAITimingQRT5531, kInitializersQRT5531);

// The three feature sets differ in two flags. This one sets both, the eKZ set leaves out the
// divided timebase, and the PCI set leaves out the reference clock sync.
inline constexpr tTimingFeatures kFeaturesPXI{
    .takesTimebaseDirectly = true, .hasDividedTimebase = true, .hasReferenceClockSync = true};
inline constexpr tTimingFeatures kFeaturesEKZ{.takesTimebaseDirectly = true, .hasReferenceClockSync = true};
inline constexpr tTimingFeatures kFeaturesPCI{.takesTimebaseDirectly = true, .hasDividedTimebase = true};

// Here 2^32 / 100000000 gives 42.94967296. A clock of 204800 x 128 = 26214400 times that factor is
// 1125899906.84, and the default tuning word is its whole part.
constexpr tTimingCaps timing8312(const tTimingFeatures& features) {
  return {
      .timebaseFrequency = 100000000,
      .tuningFactor = 42.94967296,
      .maximumClock = 26214418.79,
      .rateTolerance = 0.000191,
      .timingFeatures = features,
      .timingRangeInitializers = kInitializers831x,
      .defaultTuningWord = 1125899906,
      .aiTiming = &kAITiming831x,
      .supervisorNames = &kTimingPrimitives831x,
  };
}

// Starts from the 8312 and replaces two members, so the input timing, tuning values and supervisor
// names stay shared.
constexpr tTimingCaps timing8311(const tTimingFeatures& features) {
  tTimingCaps timing = timing8312(features);
  // Just above 204800 x 128 = 26214400, the highest output rate times the oversampling ratio.
  // Rounding it down below that product would shut out the top rate.
  timing.maximumClock = 26214400.05;
  timing.aoTiming = &kAOTiming8311;
  return timing;
}

// The eKZ features are fixed, so the caller chooses the range initializers alone. Tuning values,
// clock limit and supervisor names come from timing8312, and an edit there reaches these devices.
constexpr tTimingCaps timing834x(const tTimingRangeInitializers& initializers) {
  tTimingCaps timing = timing8312(kFeaturesEKZ);
  timing.timingRangeInitializers = initializers;
  timing.aiTiming = &kAITiming834x;
  return timing;
}

inline constexpr tTimingCaps kTimingPXI8311 = timing8311(kFeaturesPXI);
inline constexpr tTimingCaps kTiming8311eKZ = timing8311(kFeaturesEKZ);
inline constexpr tTimingCaps kTimingPCI8311 = timing8311(kFeaturesPCI);
inline constexpr tTimingCaps kTimingPXI8312 = timing8312(kFeaturesPXI);
inline constexpr tTimingCaps kTiming8312eKZ = timing8312(kFeaturesEKZ);
inline constexpr tTimingCaps kTimingPCI8312 = timing8312(kFeaturesPCI);
inline constexpr tTimingCaps kTiming834x2Gain = timing834x(kInitializers834x2Gain);
inline constexpr tTimingCaps kTiming834x4Gain = timing834x(kInitializers834x4Gain);

// The tuning factor is 2^28 / 48000000 here, not 2^32 as in the other families. With the
// multiplier of 6, 102400 x 512 / 6 times the factor is about 48867183.46, and the default tuning
// word is that value rounded up. No timing features are set, so they keep their defaults.
inline constexpr tTimingCaps kTiming830x{
    .timebaseFrequency = 48000000,
    .tuningFactor = 5.592405333333334,
    .maximumClock = 52428799,
    .rateTolerance = 0.00114,
    .timingRangeInitializers = kInitializers8301,
    .defaultTuningWord = 48867184,
    .timebaseMultiplier = 6,
    .aiTiming = &kAITiming830x,
    .aoTiming = &kAOTiming830x,
    .supervisorNames = &kTimingPrimitives830x,
};

}  // namespace nKVSIGR100::nCapsTable
