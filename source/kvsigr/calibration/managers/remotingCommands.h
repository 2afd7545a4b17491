#pragma once

#include <cstdint>

// What the remoting supervisor on a device's host is asked, as "input -> output". A text is a u32 count and its UTF-16
// units. No command carries a password.
namespace nKVSIGR100 {

// The date: u32 kind -> u32 seconds high, seconds low, fraction high, fraction low
inline constexpr uint32_t kRemotingCommandManagerSlot2 = 502;
inline constexpr uint32_t kRemotingCommandManagerSlot3 = 503;  // the temperature: u32 kind -> f64
inline constexpr uint32_t kRemotingCommandReadString = 505;    // -> the user string, in 2 * maximum length + 8 bytes
inline constexpr uint32_t kRemotingCommandReadU32A = 506;      // -> the user string's maximum length
inline constexpr uint32_t kRemotingCommandReadU32B = 507;      // -> whether there is a self-calibration
inline constexpr uint32_t kRemotingCommandManagerSlot9 = 508;  // self-calibrates
inline constexpr uint32_t kRemotingCommandReadU32C = 509;      // -> the calibration interval
inline constexpr uint32_t kRemotingCommandWriteBytes = 512;    // the user string ->

}  // namespace nKVSIGR100
