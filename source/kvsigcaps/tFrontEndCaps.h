#pragma once

#include <array>
#include <cstdint>

#include "kvoslu/tStatusAdapter.h"
#include "kvsigcaps/tInterval.h"
#include "kvsigr/support/channelNames.h"

namespace nKVSIGR100 {

// Absolute, in volts: two range ends closer than this are the same.
inline constexpr double kFrontEndTolerance = 5.054473876953125e-6;

// The slots of every range table. Gain codes run from 0 to kFrontEndRangeCount - 1.
inline constexpr uint32_t kFrontEndRangeCount = 18;

// The gain codes that some model offers.
inline constexpr uint32_t kGainCode30dB = 3;
inline constexpr uint32_t kGainCode23dB = 4;
inline constexpr uint32_t kGainCode20dB = 5;
inline constexpr uint32_t kGainCode17dB = 6;
inline constexpr uint32_t kGainCode10dB = 7;
inline constexpr uint32_t kGainCode0dB = 8;
inline constexpr uint32_t kGainCodeMinus10dB = 9;
inline constexpr uint32_t kGainCodeMinus20dB = 11;
inline constexpr uint32_t kGainCodeMinus40dB = 14;
// The last code of an input table; it stands for no range.
inline constexpr uint32_t kGainCodeEndOfList = 17;

// Which ranges and excitation currents a front end offers.
struct tFrontEndCodes {
  // By range index.
  std::array<bool, kFrontEndRangeCount> valid{};
  // By range index i: i in an input table, 17 - i in an output table.
  std::array<uint32_t, kFrontEndRangeCount> gainCode{};
  // By gain code: the range is selectable, and so is calibrated.
  std::array<bool, kFrontEndRangeCount> validByGainCode{};
  // Amperes.
  std::array<double, 4> excitation{0.0, 0.0021, 0.004, 0.01};
  // Which of the currents in `excitation` the model offers.
  std::array<bool, 4> excitationValid{};
  // By channel number: the channel has a current source.
  std::array<bool, kMaximumChannelCount> channelExcitation{};
};

// The faults that an input front end detects.
struct tFrontEndFeatures {
  bool firstOverload = false;
  bool secondOverload = false;
  bool openCurrentLoop = false;
  bool overcurrent = false;

  constexpr bool detectsOverload() const { return firstOverload || secondOverload; }
};

// The ranges of a model's inputs, or of its outputs.
struct tFrontEndCaps {
  const tFrontEndCodes* codes = nullptr;
  tFrontEndFeatures features{};
  // Volts, from narrow to wide, indexed like codes->valid. The last slot of an input table is a pair of NaNs and the
  // first slot of an output table is {0, 0}: neither is a range.
  std::array<tInterval, kFrontEndRangeCount> range{};

  // The widest valid range; the last slot as it is stored when there is none.
  tInterval getWidestFrontEndRange() const;

  // The narrowest valid range that holds `requested` within kFrontEndTolerance; its code goes to `gainCode`. When no
  // range holds it, or the status is fatal, returns the widest range and leaves `gainCode` alone. Raises nothing.
  tInterval findFrontEndRange(const tInterval& requested, uint32_t& gainCode, tStatusAdapter status) const;

  // Rounds to whole decibels, halves away from zero. A gain without a code raises kStatusUnknownGainCode. kGainCode0dB
  // on any error.
  static uint32_t decibelsToGainCode(double decibels, tStatusAdapter status);

  // A code without a gain raises kStatusUnknownGainCode. 0 on any error.
  static int32_t gainCodeToDecibels(uint32_t gainCode, tStatusAdapter status);
};

// Whether `inner` lies inside `outer`, or sticks out by less than `tolerance`. False when the status is fatal.
bool isRangeWithinTolerance(const tInterval& outer, const tInterval& inner, double tolerance, tStatusAdapter status);

}  // namespace nKVSIGR100
