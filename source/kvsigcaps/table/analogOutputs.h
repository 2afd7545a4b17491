/*
 * Builds the constant capability tables for the analog outputs of the 8311 and the 8301. Each
 * tAOCaps points to a channel table, which in turn points to an output front end, and to a table
 * of supervisor names. The links are plain addresses of namespace-scope constants, so a table must
 * be defined before the one that points to it.
 */
#pragma once

#include "kvsigcaps/tAOCaps.h"
#include "kvsigcaps/table/frontEnds.h"

namespace nKVSIGR100::nCapsTable {

inline constexpr tAOChannelCaps kOutputChannels8311{
    .frontEnd = &kOutputFrontEnd8311,
    .channelCount = 2,
    .channelRangeInitializer = "nKVSIGX100::n831x::tAOChannelAttributeRangeInitializer",
};

inline constexpr tAOSupervisorNames kAOPrimitives8311{
    .channelConfig = kPrimitiveAOChannelConfig831x,
    .eventGenerator = kPrimitiveAOEventGenerator,
    .controller = kPrimitiveAOController,
    .divider = kPrimitiveAODivider831x,
    .interpolationFilter = kPrimitiveAOInterpolationFilter8311,
    .dacConfig = kPrimitiveDACConfig8311,
};

inline constexpr tAOCaps kAO8311{
    .fifoSize = 2047,
    .outputDepth = 40,
    .dataTransferRangeInitializer = "nKVSIGX100::n831x::tAODataTransferAttributeRangeInitializer",
    .channels = &kOutputChannels8311,
    .supervisorNames = &kAOPrimitives8311,
};

inline constexpr tAOChannelCaps kOutputChannels8301{
    .frontEnd = &kOutputFrontEnd8301,
    .channelCount = 1,
    .channelRangeInitializer = "nKVSIGX100::n8301::tAOChannelAttributeRangeInitializer",
    .extraAttributeFlag = true,
};

// Members not named here, such as the divider and the DAC configuration, keep the defaults of
// tAOSupervisorNames.
inline constexpr tAOSupervisorNames kAOPrimitives8301{
    .channelConfig = kPrimitiveConfluxAOChannelConfig,
    .controller = kPrimitiveConfluxAOController,
    .interpolationFilter = kPrimitiveConfluxAOInterpolationFilter,
};

inline constexpr tAOCaps kAO8301{
    .fifoSize = 4095,
    .outputDepth = 23,
    .dataTransferRangeInitializer = "nKVSIGX100::n8301::tAODataTransferAttributeRangeInitializer",
    .channels = &kOutputChannels8301,
    .supervisorNames = &kAOPrimitives8301,
};

}  // namespace nKVSIGR100::nCapsTable
