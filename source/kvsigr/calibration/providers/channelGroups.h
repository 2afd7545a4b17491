#pragma once

#include <cstdint>

namespace nKVSIGR100 {

// The inputs of an 834x board come in one or two groups, and a value of the onboard reference is stored for each.
inline constexpr uint32_t kChannelsPerGroup = 8;
inline constexpr const char16_t* kFirstChannelGroup = u"ai0:7";
inline constexpr const char16_t* kSecondChannelGroup = u"ai8:15";

}  // namespace nKVSIGR100
