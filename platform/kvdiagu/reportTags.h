#pragma once

#include <cstdint>

// The usage tags of report items: what an item means in the framework's error text.
inline constexpr int32_t kTagChannelName = 0;
inline constexpr int32_t kTagDevice = 1;
inline constexpr int32_t kTagValidValues = 19;
inline constexpr int32_t kTagConflictingValue = 25;
inline constexpr int32_t kTagDuplicateChannelName = 31;
inline constexpr int32_t kTagRejectedValue = 36;
inline constexpr int32_t kTagChannelNumber = 39;
inline constexpr int32_t kTagOutputChannelNumber = 40;
inline constexpr int32_t kTagAcceptedValues = 42;
inline constexpr int32_t kTagProperty = 43;
inline constexpr int32_t kTagSecondProperty = 44;
inline constexpr int32_t kTagOutputVoltage = 61;
inline constexpr int32_t kTagValue = 83;
inline constexpr int32_t kTagSecondValue = 84;  // also a size
inline constexpr int32_t kTagThirdValue = 85;   // also a limit or minimum
inline constexpr int32_t kTagConflictingPropertiesHeader = 86;
inline constexpr int32_t kTagListProperty = 87;
inline constexpr int32_t kTagMisplacedChannelName = 109;
inline constexpr int32_t kTagUpperEnd = 115;
inline constexpr int32_t kTagLowerEnd = 116;
inline constexpr int32_t kTagDependentProperty = 122;
inline constexpr int32_t kTagUnsupportedProperty = 133;
inline constexpr int32_t kTagScaleName = 145;
inline constexpr int32_t kTagRelatedProperty = 166;
inline constexpr int32_t kTagChannelIndex = 176;
inline constexpr int32_t kTagUnrecognisedProperty = 177;
inline constexpr int32_t kTagLowerRateLimit = 179;
inline constexpr int32_t kTagUpperRateLimit = 180;
inline constexpr int32_t kTagMinimumValue = 196;
inline constexpr int32_t kTagAllowedValues = 197;
inline constexpr int32_t kTagRequestedCalibrationValue = 204;
inline constexpr int32_t kTagCalibrationGain = 235;
inline constexpr int32_t kTagAllowedRange = 236;
inline constexpr int32_t kTagAlternativeValue = 250;
inline constexpr int32_t kTagOnboardSize = 263;
inline constexpr int32_t kTagRequiredSize = 277;
inline constexpr int32_t kTagConflictingProperty = 304;
