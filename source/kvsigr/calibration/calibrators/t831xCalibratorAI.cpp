#include <bit>
#include <cmath>

#include "kvsigr/calibration/calibrators/limitChecks.h"
#include "kvsigr/calibration/calibrators/t831xCalibrator.h"
#include "kvsigr/calibration/requestChecks.h"
#include "kvsigr/eeprom/maps/eepromLayouts.h"
#include "kvsigr/eeprom/maps/iEEPROMCalMap.h"
#include "kvsigr/eeprom/tEEPROM831xRuntimeManager.h"
#include "kvsigr/runtime/tFPGAUpdator831xRuntimeManager.h"
#include "kvsigr/support/tTimeoutTimer.h"

namespace nKVSIGR100 {
namespace {

struct tGainCopy {
  uint32_t fromCode;
  uint32_t toCode;
};

// In the order of work. The reference is beyond the narrow ranges and small for the widest, so their gain words are
// copies.
struct tInputPlan {
  std::span<const uint32_t> offsetCodes;
  std::span<const uint32_t> gainCodes;
  std::span<const tGainCopy> copies;
};

constexpr uint32_t kOffsetCodes831x[] = {kGainCodeMinus20dB, kGainCodeMinus10dB, kGainCode0dB,
                                         kGainCode10dB,      kGainCode20dB,      kGainCode30dB};
constexpr uint32_t kGainCodes831x[] = {kGainCode0dB, kGainCodeMinus10dB};
constexpr tGainCopy kCopies831x[] = {{kGainCodeMinus10dB, kGainCodeMinus20dB},
                                     {kGainCode0dB, kGainCode10dB},
                                     {kGainCode0dB, kGainCode20dB},
                                     {kGainCode0dB, kGainCode30dB}};

constexpr uint32_t kOffsetCodes8315[] = {kGainCode0dB, kGainCode17dB, kGainCode23dB, kGainCode30dB};
constexpr uint32_t kGainCodes8315[] = {kGainCode0dB};
constexpr tGainCopy kCopies8315[] = {
    {kGainCode0dB, kGainCode17dB}, {kGainCode0dB, kGainCode23dB}, {kGainCode0dB, kGainCode30dB}};

tInputPlan planOf(const tDeviceCaps& caps) {
  if (caps.productID == kProductPXI8315) return {kOffsetCodes8315, kGainCodes8315, kCopies8315};
  return {kOffsetCodes831x, kGainCodes831x, kCopies831x};
}

constexpr uint32_t kReferenceSampleCount = 10000;
constexpr double kReferenceSampleRate = 204800.0;
constexpr double kSettlingMarginMicroseconds = 1000.0;

// The scale on which the offset limits are given: 2^23 stands for 10 V.
float offsetInVolts(int64_t correction) { return static_cast<float>(correction * 10) * 0x1p-23F; }

void settleWait(double settlingSamples, double sampleRate) {
  const auto microseconds = static_cast<uint32_t>(settlingSamples / sampleRate * 1e6 + kSettlingMarginMicroseconds);
  waitNinePeriods(microseconds / 8, tTimerTimeUnit::kMicrosecond);
}

}  // namespace

void t831xCalibrator::selfCalibrateAI(tStatus2& status) {
  const float first = readStoredReference(parts_.map->getReferenceAddress(), status);
  const uint32_t secondAddress = getEEPROMLayoutProperty(tEEPROMLayout::k831x, kLayoutSecondReferenceAddress);
  const float second = aiChannelCount() > kChannelsPerReference ? readStoredReference(secondAddress, status) : first;

  prepareAIMeasurements(status);
  for (const tCalibrationPass pass : {tCalibrationPass::kWriting, tCalibrationPass::kChecking}) {
    runAIPass({kInputModeInternal, first, second}, pass, status);
  }
  copyGainWords(status);
}

void t831xCalibrator::adjustAI(double referenceVolts, tStatus2& status) {
  if (!beginWork(status)) return;
  progress_.anyRequested = true;
  if (!checkAIReference(*parts_.caps, referenceVolts, status)) return;

  progress_.aiAdjusted = false;
  const auto volts = static_cast<float>(referenceVolts);
  prepareAIMeasurements(status);
  runAIPass({kInputModeTerminal, volts, volts}, tCalibrationPass::kWriting, status);
  copyGainWords(status);
  progress_.aiAdjusted = status.isNotFatal();
}

float t831xCalibrator::readStoredReference(uint32_t address, tStatus2& status) {
  const auto volts = std::bit_cast<float>(parts_.eeprom->readEEPROMU32(address, status));
  require(descriptor().aiParameters->internalReference.contains(volts), kStatusSelfCalReferenceInvalid, status);
  return volts;
}

void t831xCalibrator::prepareAIMeasurements(tStatus2& status) {
  if (status.isFatal()) return;
  const tAICalibrationParameters& parameters = *descriptor().aiParameters;
  parts_.library->sampleRate = parameters.sampleRate;
  parts_.library->setSampleCount(parameters.sampleCount, status);
  parts_.fpgaUpdator->prepareSelfCalibration(status);
  if (status.isFatal()) return;
  settleWait(parts_.caps->aiCaps->oversampling->filterConstants.filterDelayAtFactor64, parameters.sampleRate);
}

// Offsets come first, because a gain is measured from a single reading.
void t831xCalibrator::runAIPass(const tReference& reference, tCalibrationPass pass, tStatus2& status) {
  const tInputPlan plan = planOf(*parts_.caps);
  for (const uint32_t gainCode : plan.offsetCodes) calibrateOffset(gainCode, pass, status);
  for (const uint32_t gainCode : plan.gainCodes) calibrateGain(gainCode, reference, pass, status);
}

void t831xCalibrator::calibrateOffset(uint32_t gainCode, tCalibrationPass pass, tStatus2& status) {
  const tAICalibrationParameters& parameters = *descriptor().aiParameters;
  const bool writes = pass == tCalibrationPass::kWriting;
  for (uint32_t channel = 0; writes && channel < aiChannelCount(); ++channel) {
    const tRange range{kCoefficientDirectionAI, channel, gainCode};
    stageWord(range, kCoefficientGain, parameters.nominalGainWord, status);
    stageWord(range, kCoefficientOffset, static_cast<uint32_t>(parameters.nominalOffsetWord), status);
  }

  const tCalibrationLimit limit = findCalLimit(parameters, pass, gainCode);
  for (uint32_t channel = 0; channel < aiChannelCount(); ++channel) {
    const int64_t correction = std::llround(-readOffset(channel, gainCode, status));
    if (!checkAIOffset(offsetInVolts(correction), limit, channel, status)) return;
    const tRange range{kCoefficientDirectionAI, channel, gainCode};
    if (writes) stageWord(range, kCoefficientOffset, static_cast<uint32_t>(correction), status);
  }
  // Kept for the boards' sake: each step ends with one more reading of the last channel, which is not used.
  readOffset(aiChannelCount() - 1, gainCode, status);
}

void t831xCalibrator::calibrateGain(uint32_t gainCode, const tReference& reference, tCalibrationPass pass,
                                    tStatus2& status) {
  const tAICalibrationParameters& parameters = *descriptor().aiParameters;
  const uint32_t nominal = parameters.nominalGainWord;
  const bool writes = pass == tCalibrationPass::kWriting;
  for (uint32_t channel = 0; writes && channel < aiChannelCount(); ++channel) {
    stageWord({kCoefficientDirectionAI, channel, gainCode}, kCoefficientGain, nominal, status);
  }

  const tCalibrationLimit limit = findCalLimit(parameters, pass, gainCode);
  const auto factor = static_cast<float>(gainFactorTable[gainCode]);
  for (uint32_t channel = 0; channel < aiChannelCount(); ++channel) {
    const double volts = channel < kChannelsPerReference ? reference.firstPair : reference.secondPair;
    const auto expected = static_cast<float>(volts * codeCount() * factor / kSpanVolts);
    const double word = parts_.library->measureGain(channel, expected, reference.mode, gainCode, nominal, status);
    if (!checkAIGainWord(word, nominal, limit, channel, status)) return;
    if (writes) stageWord({kCoefficientDirectionAI, channel, gainCode}, kCoefficientGain, roundToWord(word), status);
  }
  readOffset(aiChannelCount() - 1, gainCode, status);
}

double t831xCalibrator::readOffset(uint32_t channel, uint32_t gainCode, tStatus2& status) {
  const tOffsetInputReader831x reader{*parts_.aiRuntime, parts_.library->sampleRate, channel};
  return reader.readOffsetInput(parts_.library->samples(), gainCode, status);
}

void t831xCalibrator::copyGainWords(tStatus2& status) {
  for (uint32_t channel = 0; channel < aiChannelCount(); ++channel) {
    for (const auto [fromCode, toCode] : planOf(*parts_.caps).copies)
      copyCoefficient(channel, fromCode, toCode, status);
  }
}

void t831xCalibrator::copyCoefficient(uint32_t channel, uint32_t fromCode, uint32_t toCode, tStatus2& status) {
  const uint32_t source = wordAddress({kCoefficientDirectionAI, channel, fromCode}, kCoefficientGain, status);
  const uint32_t word = parts_.eeprom->readEEPROMU32(source, status);
  stageWord({kCoefficientDirectionAI, channel, toCode}, kCoefficientGain, word, status);
}

float t831xCalibrator::measureReference(uint32_t channel, tStatus2& status) {
  tVector<int32_t> samples(kReferenceSampleCount);
  if (!checkAllocation(samples, status)) return 0.0F;
  const auto select = [&](tInputMode mode) {
    parts_.aiRuntime->configureMeasurement(channel, kReferenceSampleRate, kReferenceSampleCount, mode, kGainCode0dB,
                                           kInternalSource5VReference, status);
  };
  select(kInputModeInternal);
  parts_.aiRuntime->readSamples(samples, status);
  select(kInputModeTerminal);

  const float volts = meanSampleVolts(samples);
  const tInterval& window = descriptor().aiParameters->internalReference;
  return require(window.contains(volts), kStatusReferenceVoltageOutOfRange, status) ? volts : 0.0F;
}

// A raw sample holds the converter's code in its upper 24 bits, and has room for twice the span of its range.
float t831xCalibrator::meanSampleVolts(std::span<const int32_t> samples) const {
  int64_t sum = 0;
  for (const int32_t sample : samples) sum += sample >> 8;
  const double mean = static_cast<double>(sum) / static_cast<double>(samples.size());
  return static_cast<float>(mean * kSpanVolts * 2.0 / codeCount());
}

}  // namespace nKVSIGR100
