/*
 * Computes, at compile time, the voltage ranges, gain codes and excitation options of each front
 * end. A range table starts from the standard ladder and is then patched with the ranges peculiar
 * to a device. A code table is built from a list of valid gain codes and maps each range slot to
 * its code. Inputs and outputs share the same builders but differ in where the ladder starts and
 * in which direction the codes run, so a slot number means something different for each. A front
 * end joins a range table with a pointer to its codes.
 */
#pragma once

#include <initializer_list>
#include <limits>

#include "kvsigcaps/tFrontEndCaps.h"

namespace nKVSIGR100::nCapsTable {

// The upper ends of the standard ranges, in volts: 10^e for e = -2, -1.5, -1, -0.5, -0.15, 0, 0.15, 0.5, 1, 1.5, 1.85,
// 2, 2.15, 2.5, 3, 3.5 and 4. Literals rather than powers, because calibration compares ranges exactly.
inline constexpr std::array<double, kFrontEndRangeCount - 1> kRangeLadder{0.01,
                                                                          0.03162277660168379,
                                                                          0.1,
                                                                          0.31622776601683794,
                                                                          0.7079457843841379,
                                                                          1.0,
                                                                          1.4125375446227544,
                                                                          3.162277660168379,
                                                                          10.0,
                                                                          31.622776601683793,
                                                                          70.79457843841381,
                                                                          100.0,
                                                                          141.2537544622754,
                                                                          316.2277660168379,
                                                                          1000.0,
                                                                          3162.2776601683795,
                                                                          10000.0};

// The argument must not be negative, or the interval comes out reversed.
constexpr tInterval plusMinus(double volts) { return {-volts, volts}; }

// A slot whose range is not the ladder's.
struct tSpecialRange {
  // Counts slots of the finished table, not steps of the ladder. In an output table slot 9 holds
  // step 8, because the ladder starts one slot later.
  uint32_t index;
  tInterval range;
};

using tRanges = std::array<tInterval, kFrontEndRangeCount>;

// The ladder is one entry shorter than the table, so firstIndex can be 0 or 1. A start of 2 would
// write past the end, which the compiler rejects in a constant expression. The slot that the
// ladder leaves out keeps its default.
constexpr tRanges ladderFrom(uint32_t firstIndex, std::initializer_list<tSpecialRange> specials) {
  tRanges ranges{};
  for (uint32_t step = 0; step < kRangeLadder.size(); ++step) ranges[firstIndex + step] = plusMinus(kRangeLadder[step]);
  // Specials come after the ladder so that they replace its values. If a slot is listed twice, the
  // last entry wins.
  for (const tSpecialRange& special : specials) ranges[special.index] = special.range;
  return ranges;
}

constexpr tRanges inputRanges(std::initializer_list<tSpecialRange> specials = {}) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  tRanges ranges = ladderFrom(0, specials);
  // NaN compares unequal to every value, so an exact comparison cannot match the slot above the
  // ladder. It is set last, and so would also overwrite a special given for that slot.
  ranges.back() = {kNaN, kNaN};
  return ranges;
}

// Starting at 1 leaves the spare slot at the bottom, while the inputs have theirs at the top.
constexpr tRanges outputRanges(std::initializer_list<tSpecialRange> specials = {}) { return ladderFrom(1, specials); }

enum class tCodeOrder { kRising, kFalling };

// Validity is kept in two views, by gain code and by range slot. The first must be complete before
// the loop below reads it to fill the second.
constexpr tFrontEndCodes gainTable(tCodeOrder order, std::initializer_list<uint32_t> validCodes) {
  tFrontEndCodes codes;
  for (const uint32_t code : validCodes) codes.validByGainCode[code] = true;
  for (uint32_t index = 0; index < kFrontEndRangeCount; ++index) {
    // With 18 slots, falling order gives slot 9 code 17 - 9 = 8, whereas rising order gives slot 8
    // code 8.
    codes.gainCode[index] = order == tCodeOrder::kRising ? index : kFrontEndRangeCount - 1 - index;
    codes.valid[index] = codes.validByGainCode[codes.gainCode[index]];
  }
  return codes;
}

// The currents that a front end offers, in amperes, and how many channels from the first have a current source.
struct tExcitation {
  // An initializer_list does not own its values, so build this struct in the argument list of the
  // call and do not keep a copy.
  std::initializer_list<double> amperes{};
  uint32_t channels = 0;
};

constexpr tFrontEndCodes inputCodes(std::initializer_list<uint32_t> validCodes, const tExcitation& offered) {
  tFrontEndCodes codes = gainTable(tCodeOrder::kRising, validCodes);
  for (uint32_t index = 0; index < codes.excitation.size(); ++index) {
    // The match is exact, and a current missing from the excitation list of tFrontEndCodes is
    // dropped without an error. The or keeps a match found for an earlier current.
    for (const double current : offered.amperes) codes.excitationValid[index] |= codes.excitation[index] == current;
  }
  for (uint32_t channel = 0; channel < offered.channels; ++channel) codes.channelExcitation[channel] = true;
  return codes;
}

// A larger output range has more gain and so a lower code, the other way round from the inputs.
constexpr tFrontEndCodes outputCodes(std::initializer_list<uint32_t> validCodes) {
  return gainTable(tCodeOrder::kFalling, validCodes);
}

inline constexpr tFrontEndCodes kCodes832x = inputCodes({8}, {.amperes = {0.0, 0.004}, .channels = 8});
inline constexpr tFrontEndCodes kCodes831x =
    inputCodes({3, 5, 7, 8, 9, 11}, {.amperes = {0.0, 0.004, 0.01}, .channels = 4});
// The empty excitation marks no current as valid and no channel as having a source.
inline constexpr tFrontEndCodes kCodes8315 = inputCodes({3, 4, 6, 8}, {});
inline constexpr tFrontEndCodes kCodes834x2Gain = inputCodes({5, 8}, {.amperes = {0.0, 0.004}, .channels = 16});
inline constexpr tFrontEndCodes kCodes8345 = inputCodes({5, 8}, {.amperes = {0.0}, .channels = 16});
inline constexpr tFrontEndCodes kCodes834x4Gain = inputCodes({3, 5, 7, 8}, {.amperes = {0.0, 0.004}, .channels = 16});
inline constexpr tFrontEndCodes kCodes8301 = inputCodes({8}, {.amperes = {0.0, 0.0021}, .channels = 4});
// The fifth channel of the USB-8302 has no current source.
inline constexpr tFrontEndCodes kCodes8302 = inputCodes({11}, {.amperes = {0.0, 0.0021}, .channels = 4});
// Codes 14, 11 and 8 fall on slots 3, 6 and 9, which are 0.1, 1 and 10 volts.
inline constexpr tFrontEndCodes kOutputCodes8311 = outputCodes({14, 11, 8});
inline constexpr tFrontEndCodes kOutputCodes8301 = outputCodes({8});

inline constexpr tFrontEndFeatures kOverloadFaults{.firstOverload = true, .secondOverload = true};
inline constexpr tFrontEndFeatures kOverloadAndCurrentFaults{
    .secondOverload = true, .openCurrentLoop = true, .overcurrent = true};

inline constexpr tFrontEndCaps kFrontEnd832x{&kCodes832x, kOverloadFaults, inputRanges()};
inline constexpr tFrontEndCaps kFrontEnd831x{&kCodes831x, kOverloadFaults, inputRanges()};
// The valid codes 3, 4 and 6 each have a special range here, while code 8 keeps the 10 volts of
// the ladder.
inline constexpr tFrontEndCaps kFrontEnd8315{&kCodes8315, kOverloadFaults,
                                             inputRanges({
                                                 {3, plusMinus(0.3162255816003625)},
                                                 {4, plusMinus(0.7071100340112008)},
                                                 {6, plusMinus(1.4142200821420488)},
                                                 {10, plusMinus(70.71100340112008)},
                                                 {12, plusMinus(141.42200821420488)},
                                                 {13, {-316.2255816003626, 316.2277660168379}},
                                             })};
inline constexpr tFrontEndCaps kFrontEnd834x2Gain{&kCodes834x2Gain, kOverloadAndCurrentFaults, inputRanges()};
inline constexpr tFrontEndCaps kFrontEnd8345{&kCodes8345, {.secondOverload = true}, inputRanges()};
inline constexpr tFrontEndCaps kFrontEnd834x4Gain{&kCodes834x4Gain, kOverloadAndCurrentFaults, inputRanges()};
inline constexpr tFrontEndCaps kFrontEnd8301{&kCodes8301, kOverloadAndCurrentFaults, inputRanges()};
// Code 11 is the one valid code, and its slot would otherwise hold 100 volts.
inline constexpr tFrontEndCaps kFrontEnd8302{&kCodes8302, kOverloadAndCurrentFaults,
                                             inputRanges({{11, plusMinus(40.0)}})};

inline constexpr tFrontEndCaps kOutputFrontEnd8311{&kOutputCodes8311, {}, outputRanges()};
// Code 8 falls on slot 9, so the one valid output range becomes 3.5 volts instead of 10.
inline constexpr tFrontEndCaps kOutputFrontEnd8301{&kOutputCodes8301, {}, outputRanges({{9, plusMinus(3.5)}})};

}  // namespace nKVSIGR100::nCapsTable
