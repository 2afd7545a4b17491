#pragma once

#include "kvdrvfu/tDriverProxy.h"

// The requests that the library sends to a device's driver, with their blocks as "input -> output". A control that
// lists none carries no data, and only its status matters.
namespace nKVSIGR100 {

inline constexpr uint32_t kDriverControlInitStepB = 1;  // after step A
inline constexpr uint32_t kDriverControlInitStepA = 3;
inline constexpr uint32_t kDriverControlClientOpB = 5;
inline constexpr uint32_t kDriverControlLegacyOpB = 6;
inline constexpr uint32_t kDriverControlLegacyOpA = 7;
inline constexpr uint32_t kDriverControlClientOpA = 8;
inline constexpr uint32_t kDriverControlCalibrationBegin = 9;  // -> u32 token
inline constexpr uint32_t kDriverControlCalibrationEnd = 10;   // u32 token ->
inline constexpr uint32_t kDriverControlGetProductID = 12;     // -> u32
inline constexpr uint32_t kDriverControlCalibrationRelease = 13;
inline constexpr uint32_t kDriverControlTEDSReadMemory = 14;      // u32 channel, count, address -> the bytes
inline constexpr uint32_t kDriverControlTEDSWriteMemory = 15;     // u32 channel, count, address, the bytes ->
inline constexpr uint32_t kDriverControlTEDSReadIDBlock = 16;     // u32 channel -> 8 bytes
inline constexpr uint32_t kDriverControlTEDSReadBlock = 17;       // u32 channel -> 8 bytes
inline constexpr uint32_t kDriverControlTEDSWriteBlock = 18;      // u32 channel, 8 bytes, 4 zero bytes ->
inline constexpr uint32_t kDriverControlTEDSReadStatus = 19;      // u32 channel -> u32
inline constexpr uint32_t kDriverControlTEDSSelectChannel = 20;   // u32 channel ->
inline constexpr uint32_t kDriverControlTEDSReleaseChannel = 21;  // u32 channel ->
inline constexpr uint32_t kDriverControlGetSimulated = 22;        // -> i32 flag
inline constexpr uint32_t kDriverControlDownloadFPGA = 24;        // the image, on the 830x after i32 1, u32 size ->
// u8, three u16, u16 payload length, u16 reply length, the payload -> the reply
inline constexpr uint32_t kDriverControlConfluxMessage = 28;
inline constexpr uint32_t kDriverControlGetRateOption = 29;  // -> u8

// A control without data.
inline void sendDriverControl(const nKVRTL120::tDriverProxy& proxy, uint32_t code, tStatus2& status) {
  proxy.control(code, nullptr, nullptr, status);
}

// A control that takes nothing and answers one field; 0 on any error.
template <nKVRTL100::BlockField T>
T queryDriver(const nKVRTL120::tDriverProxy& proxy, uint32_t code, tStatus2& status) {
  nKVRTL100::tFieldBlock<T> answer;
  proxy.control(code, nullptr, &answer, status);
  return answer.get();
}

// readDeviceCaps (kvsigcaps/readDeviceCaps.h) goes on to the capability record.
inline uint32_t readProductID(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) {
  return queryDriver<uint32_t>(proxy, kDriverControlGetProductID, status);
}

inline bool readSimulatedFlag(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) {
  return queryDriver<int32_t>(proxy, kDriverControlGetSimulated, status) != 0;
}

}  // namespace nKVSIGR100
