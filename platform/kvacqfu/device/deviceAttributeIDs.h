#pragma once

#include <cstdint>

// The ids of the read-only attributes of a device, with the type of each answer. The framework gives them no names;
// those whose meaning the library does not know are named after their answer.

inline constexpr uint32_t kDeviceAttributeDMAChannelCount = 0x233C;          // u32
inline constexpr uint32_t kDeviceAttributeFeature1 = 0x2984;                 // u32 flag, always set
inline constexpr uint32_t kDeviceAttributeFeature2 = 0x2985;                 // u32 flag, always set
inline constexpr uint32_t kDeviceAttributeFeature3 = 0x29F3;                 // u32 flag, never set
inline constexpr uint32_t kDeviceAttributeReferenceClockSupported = 0x29F5;  // u32 flag
inline constexpr uint32_t kDeviceAttributeReferenceClockRate = 0x29F6;       // f64, hertz
inline constexpr uint32_t kDeviceAttributeFamilyFeature = 0x29F7;            // u32 flag, set on the 831x and 832x

// Analog input.
inline constexpr uint32_t kDeviceAttributeAITriggerUsage = 0x2986;              // list of tTriggerUsage
inline constexpr uint32_t kDeviceAttributeAIMaximumSingleChannelRate = 0x298C;  // f64, samples per second
inline constexpr uint32_t kDeviceAttributeAIMaximumMultiChannelRate = 0x298D;   // f64
inline constexpr uint32_t kDeviceAttributeAIMinimumRate = 0x298E;               // f64
inline constexpr uint32_t kDeviceAttributeAIFeature = 0x298F;                   // u32 flag, always set
inline constexpr uint32_t kDeviceAttributeAIRanges = 0x2990;              // list of f64: minimum, maximum, ... in volts
inline constexpr uint32_t kDeviceAttributeAIGains = 0x2993;               // list of f64, decibels
inline constexpr uint32_t kDeviceAttributeAICouplings = 0x2994;           // list of tCoupling
inline constexpr uint32_t kDeviceAttributeAIExcitationCurrents = 0x29CB;  // list of f64, amperes
inline constexpr uint32_t kDeviceAttributeAISampleModes = 0x2FDC;         // list of tAcquisitionType

// Analog output; the types are those of the input.
inline constexpr uint32_t kDeviceAttributeAOTriggerUsage = 0x2987;
inline constexpr uint32_t kDeviceAttributeAOFeature = 0x2996;
inline constexpr uint32_t kDeviceAttributeAOMaximumRate = 0x2997;
inline constexpr uint32_t kDeviceAttributeAOMinimumRate = 0x2998;
inline constexpr uint32_t kDeviceAttributeAORanges = 0x299B;
inline constexpr uint32_t kDeviceAttributeAOGains = 0x299D;
inline constexpr uint32_t kDeviceAttributeAOSampleModes = 0x2FDD;

// Of the physical channel that the selector names.
inline constexpr uint32_t kDeviceAttributeAITerminalConfigurations = 0x2342;  // list of tTerminalConfiguration
inline constexpr uint32_t kDeviceAttributeAOTerminalConfigurations = 0x29A3;  // list of tTerminalConfiguration
inline constexpr uint32_t kDeviceAttributeAIInternalChannels = 0x2FD8;        // list of names

namespace nKVDVL100 {

// Inputs offer both kinds, outputs only the first.
enum tTriggerUsage : int32_t {
  kTriggerUsageStart = 12491,
  kTriggerUsageReference = 12490,
};

}  // namespace nKVDVL100
