/*
 * Holds a board's deviations from ideal and measures their effect without running a task. Except
 * for the two setters and the constructor, the functions here take the board's lock. Those that
 * deal in volts then ask the family's converters for a range and a transfer, which turns volts
 * into counts, and divide by the ideal counts per volt to get a reading. What remains is the error
 * that the calibration words leave.
 */
#include "emulator/analog/tAnalog.h"

#include <cmath>

#include "emulator/analog/tConverters.h"
#include "emulator/factoryContents.h"
#include "emulator/tFPGARegisters.h"

namespace nKVEMU100 {
namespace {

constexpr double kTestFractionOfRange = 0.9;

const tRange& rangeOrThrow(std::span<const tRange> ranges, uint32_t gainCode, bool hasChannel) {
  const tRange* range = findRange(ranges, gainCode);
  // Must come before the transfers are asked for, because tConverters::rawTransfer indexes by
  // channel without a check.
  if (!range || !hasChannel) throw std::out_of_range("the board has no such channel or range");
  return *range;
}

// Both signs are tried because an offset adds to a gain error at one end and cancels part of it at
// the other. A pure gain of 1.001 reads 0.9009 of the range instead of 0.9, which gives 900.
double errorPPM(const tTransfer& transfer, const tRange& range) {
  const auto errorAt = [&](double fraction) {
    return std::abs(transfer.sampleOf(fraction * range.maximum) / range.countsPerVolt / range.maximum - fraction);
  };
  return std::max(errorAt(-kTestFractionOfRange), errorAt(kTestFractionOfRange)) * 1e6;
}

}  // namespace

tAnalog::tAnalog(tBoard& board)
    : terminals(board.model().aiChannelCount),
      inputErrors(board.model().aiChannelCount),
      outputErrors(board.model().aoChannelCount),
      timebaseCode(kFactoryCalDACCode),
      outputVolts(board.model().aoChannelCount) {}

void tAnalog::setInputErrors(const tInputErrors& errors) {
  for (auto& channel : inputErrors) channel.fill(errors);
}

void tAnalog::setOutputErrors(const tOutputErrors& errors) {
  for (auto& channel : outputErrors) channel.fill(errors);
}

void giveTypicalErrors(tBoard& board) {
  const auto guard = board.lock();
  convertersOf(board).giveTypicalErrors();
}

double readKnownVoltage(tBoard& board, uint32_t channel, uint32_t gainCode, double volts) {
  const auto guard = board.lock();
  const tConverters& converters = convertersOf(board);
  const tRange& range = rangeOrThrow(converters.inputRanges(), gainCode, channel < board.model().aiChannelCount);
  return converters.inputTransfer(channel, range).sampleOf(volts) / range.countsPerVolt;
}

double worstInputErrorPPM(tBoard& board) {
  const auto guard = board.lock();
  const tConverters& converters = convertersOf(board);
  // std::fmax ignores a NaN operand, so the first error replaces this start value.
  double worst = NAN;
  for (const tRange& range : converters.inputRanges()) {
    for (uint32_t channel = 0; channel < board.model().aiChannelCount; ++channel) {
      for (const tTransfer& transfer : converters.allInputTransfers(channel, range)) {
        worst = std::fmax(worst, errorPPM(transfer, range));
      }
    }
  }
  return worst;
}

double generateKnownVoltage(tBoard& board, uint32_t channel, uint32_t gainCode, double volts) {
  const auto guard = board.lock();
  const tConverters& converters = convertersOf(board);
  const tRange& range = rangeOrThrow(converters.outputRanges(), gainCode, channel < board.model().aoChannelCount);
  // The request becomes a sample as an ideal converter would scale it, so it is rounded and
  // saturated before the output's errors apply.
  return converters.outputVolts(channel, range, tTransfer{range.countsPerVolt}.sampleOf(volts));
}

double apparentFrequency(tBoard& board, double hertz) {
  // tConverters::terminalSignal comes here with the lock already held, so the lock must allow
  // nesting on one thread.
  const auto guard = board.lock();
  if (board.getFamily() == tFamily::k832x || board.getFamily() == tFamily::k830x) return hertz;  // no calibration DAC
  const tAnalog& analog = board.part<tAnalog>();
  // With the default slope, a code 100 above timebaseCode makes 1000 Hz appear at 999.95 Hz; a
  // code below it raises the tone.
  return hertz * (1 - analog.timebaseSlope * (board.part<tFPGARegisters>().calDACCode - analog.timebaseCode));
}

}  // namespace nKVEMU100
