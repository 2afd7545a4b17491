/*
 * Lists, for each device, what its analog input channels offer: front end, channel count,
 * coupling, excitation and the internal channels that can be selected. Every table points to a
 * front end, which supplies the ranges and gain codes, so the excitation members here have to
 * agree with the codes there. Close relatives are derived from a full table through with(), and
 * the others are written out. Members left out of a table keep the defaults of tAIChannelCaps.
 */
#pragma once

#include "kvsigcaps/tAICaps.h"
#include "kvsigcaps/table/frontEnds.h"
#include "kvsigcaps/table/variant.h"

namespace nKVSIGR100::nCapsTable {

// The array size is deduced from the list, so the entries must share one type, and adding a name
// changes the type of the constant.
inline constexpr std::array kInternalChannels{kInternalChannelExternal, kInternalChannel5VReference,
                                              kInternalChannelGround};
// Adds the two analog outputs to the basic three, which lets an input read back an output.
inline constexpr std::array kInternalChannelsWithOutputs{kInternalChannelExternal, kInternalChannel5VReference,
                                                         kInternalChannelGround, kInternalChannelAO0,
                                                         kInternalChannelAO1};
// The square wave reference stands in the place that the 5 volt reference has in the basic list.
inline constexpr std::array kInternalChannelsTessera{kInternalChannelExternal, kInternalChannelSquareWaveReference,
                                                     kInternalChannelGround};
// Holds both references. The 5 volt one is appended, so the first three entries match the Tessera
// list.
inline constexpr std::array kInternalChannels8347{kInternalChannelExternal, kInternalChannelSquareWaveReference,
                                                  kInternalChannelGround, kInternalChannel5VReference};

// The excitation current is the non-zero value that kCodes832x offers. Both span factors are equal
// here, as they are in the 834x tables.
inline constexpr tAIChannelCaps kChannels8322{
    .frontEnd = &kFrontEnd832x,
    .channelCount = 8,
    .excitationSupported = true,
    .excitationCurrent = 0.004,
    .inputFeatures = {.dcCoupling = true, .acCoupling = true},
    .channelRangeInitializer = "nKVSIGX100::n832x::tAIChannelAttributeRangeInitializer",
    .channelWord = 1000,
    .spanFactor = 2.0,
    .alternateSpanFactor = 2.0,
    .internalChannelNames = kInternalChannels,
};

// The excitation flags of the shared front end still cover eight channels, so channelCount is the
// limit to use.
inline constexpr tAIChannelCaps kChannels8324 = with(kChannels8322, &tAIChannelCaps::channelCount, 4);

// The alternate span factor is half the main one, a ratio that the 8312, 8315, 8301 and 8302 also
// have.
inline constexpr tAIChannelCaps kChannels8311{
    .frontEnd = &kFrontEnd831x,
    .channelCount = 2,
    .excitationSupported = true,
    .excitationCurrent = 0.02,
    .inputFeatures = {.lowRateDecimationDefault = true, .dcCoupling = true, .acCoupling = true},
    .channelRangeInitializer = "nKVSIGX100::n831x::tAIChannelAttributeRangeInitializer",
    .channelWord = 1500,
    .spanFactor = 2.0,
    .alternateSpanFactor = 1.0,
    .internalChannelNames = kInternalChannelsWithOutputs,
};

// TEDS is the sole difference from the plain 8311, so both variants follow any edit to that table.
inline constexpr tAIChannelCaps kChannels8311TEDS = with(kChannels8311, &tAIChannelCaps::tedsSupported, true);

// Shares the front end of the 8311 but has twice the channels and TEDS, and its internal channels
// do not include the outputs.
inline constexpr tAIChannelCaps kChannels8312{
    .frontEnd = &kFrontEnd831x,
    .channelCount = 4,
    .tedsSupported = true,
    .excitationSupported = true,
    .excitationCurrent = 0.02,
    .inputFeatures = {.lowRateDecimationDefault = true, .dcCoupling = true, .acCoupling = true},
    .channelRangeInitializer = "nKVSIGX100::n831x::tAIChannelAttributeRangeInitializer",
    .channelWord = 1500,
    .spanFactor = 2.0,
    .alternateSpanFactor = 1.0,
    .internalChannelNames = kInternalChannels,
};

// Offers AC coupling without DC. The 8347 uses the same front end and offers both, so coupling
// cannot be derived from the front end.
inline constexpr tAIChannelCaps kChannels8346{
    .frontEnd = &kFrontEnd834x2Gain,
    .channelCount = 16,
    .pseudoDifferentialDefault = 1,
    .tedsSupported = true,
    .excitationSupported = true,
    .excitationCurrent = 0.004,
    .inputFeatures = {.acCoupling = true},
    .channelRangeInitializer = "nKVSIGX100::n834x2Gain::tAIChannelAttributeRangeInitializer",
    .channelWord = 5000,
    .spanFactor = 1.15,
    .alternateSpanFactor = 1.15,
    .internalChannelNames = kInternalChannelsTessera,
};

// The DC-coupled counterpart of the 8346. It sets neither TEDS nor excitation, in line with
// kCodes8345, where zero is the one current offered.
inline constexpr tAIChannelCaps kChannels8345{
    .frontEnd = &kFrontEnd8345,
    .channelCount = 16,
    .pseudoDifferentialDefault = 1,
    .inputFeatures = {.dcCoupling = true},
    .channelRangeInitializer = "nKVSIGX100::n834x2GainDC::tAIChannelAttributeRangeInitializer",
    .channelWord = 5000,
    .spanFactor = 1.15,
    .alternateSpanFactor = 1.15,
    .internalChannelNames = kInternalChannelsTessera,
};

// Differs from the 8346 in its front end, which has four valid gains instead of two, and in the
// range initializer that goes with it.
inline constexpr tAIChannelCaps kChannels8348{
    .frontEnd = &kFrontEnd834x4Gain,
    .channelCount = 16,
    .pseudoDifferentialDefault = 1,
    .tedsSupported = true,
    .excitationSupported = true,
    .excitationCurrent = 0.004,
    .inputFeatures = {.acCoupling = true},
    .channelRangeInitializer = "nKVSIGX100::n834x4Gain::tAIChannelAttributeRangeInitializer",
    .channelWord = 5000,
    .spanFactor = 1.15,
    .alternateSpanFactor = 1.15,
    .internalChannelNames = kInternalChannelsTessera,
};

// With DC coupling available, the internal channels include the 5 volt reference, which fits the
// DC reference window of 4.9 to 5.1 in kAIParameters8347.
inline constexpr tAIChannelCaps kChannels8347{
    .frontEnd = &kFrontEnd834x2Gain,
    .channelCount = 16,
    .pseudoDifferentialDefault = 1,
    .tedsSupported = true,
    .excitationSupported = true,
    .excitationCurrent = 0.004,
    .inputFeatures = {.dcCoupling = true, .acCoupling = true},
    .channelRangeInitializer = "nKVSIGX100::n834x2GainACDC::tAIChannelAttributeRangeInitializer",
    .channelWord = 5000,
    .spanFactor = 1.15,
    .alternateSpanFactor = 1.15,
    .internalChannelNames = kInternalChannels8347,
};

// Combines the four gains of the 8348 with the coupling and internal channels of the 8347.
inline constexpr tAIChannelCaps kChannels8349{
    .frontEnd = &kFrontEnd834x4Gain,
    .channelCount = 16,
    .pseudoDifferentialDefault = 1,
    .tedsSupported = true,
    .excitationSupported = true,
    .excitationCurrent = 0.004,
    .inputFeatures = {.dcCoupling = true, .acCoupling = true},
    .channelRangeInitializer = "nKVSIGX100::n834x4GainACDC::tAIChannelAttributeRangeInitializer",
    .channelWord = 5000,
    .spanFactor = 1.15,
    .alternateSpanFactor = 1.15,
    .internalChannelNames = kInternalChannels8347,
};

// Half the channels of the 8347 on the same front end, whose excitation flags run to sixteen.
inline constexpr tAIChannelCaps kChannels8342 = with(kChannels8347, &tAIChannelCaps::channelCount, 8);

// No excitation is set, which agrees with the empty excitation in kCodes8315. The range
// initializer has its own name because several ranges differ from the ladder.
inline constexpr tAIChannelCaps kChannels8315{
    .frontEnd = &kFrontEnd8315,
    .channelCount = 4,
    .inputFeatures = {.lowRateDecimationDefault = true, .dcCoupling = true, .acCoupling = true},
    .channelRangeInitializer = "nKVSIGX100::n8315::tAIChannelAttributeRangeInitializer",
    .channelWord = 1500,
    .spanFactor = 2.0,
    .alternateSpanFactor = 1.0,
    .internalChannelNames = kInternalChannels,
};

// The alternate factor is exactly half of the main one: 2.072 / 2 = 1.036. Change the two together
// to keep that ratio.
inline constexpr tAIChannelCaps kChannels8301{
    .frontEnd = &kFrontEnd8301,
    .channelCount = 4,
    .pseudoDifferentialDefault = 1,
    .tedsSupported = true,
    .excitationSupported = true,
    .excitationCurrent = 0.0021,
    .inputFeatures = {.dcCoupling = true, .acCoupling = true},
    .channelRangeInitializer = "nKVSIGX100::n8301::tAIChannelAttributeRangeInitializer",
    .channelWord = 5000,
    .spanFactor = 2.072,
    .alternateSpanFactor = 1.036,
    .internalChannelNames = kInternalChannelsWithOutputs,
};

// Five channels, but kCodes8302 flags four for excitation. The excitation members here apply to
// the device as a whole, so the flag of the single channel decides. The factors keep the ratio of
// two: 2.0375 / 2 = 1.01875.
inline constexpr tAIChannelCaps kChannels8302{
    .frontEnd = &kFrontEnd8302,
    .channelCount = 5,
    .pseudoDifferentialDefault = 1,
    .tedsSupported = true,
    .excitationSupported = true,
    .excitationCurrent = 0.0021,
    .inputFeatures = {.dcCoupling = true, .acCoupling = true},
    .channelRangeInitializer = "nKVSIGX100::n8302::tAIChannelAttributeRangeInitializer",
    .channelWord = 5000,
    .spanFactor = 2.0375,
    .alternateSpanFactor = 1.01875,
    .internalChannelNames = kInternalChannels,
};

}  // namespace nKVSIGR100::nCapsTable
