#include <limits>

#include "kvsigr/calibration/calibrators/limitChecks.h"
#include "kvsigr/calibration/calibrators/t831xCalibrator.h"
#include "kvsigr/eeprom/maps/iEEPROMCalMap.h"
#include "kvsigr/runtime/tAORuntimeManager831x.h"

namespace nKVSIGR100 {
namespace {

// The test level of each pass, in volts at 0 dB.
constexpr double kWritingLevel = 8.913F;
constexpr double kCheckingLevel = 5.0;

// An output's codes span 25 V where those of an input span 20 V.
constexpr double kOutputCodeRatio = 0.8;
constexpr double kSingleOutputCodeRatio = static_cast<float>(kOutputCodeRatio);

// What the path from the outputs to the first input multiplies by.
constexpr double kLoopbackGain = 1.004548;
constexpr uint32_t kLoopbackChannel = 0;

// From the narrowest range to the widest.
template <class Visit>
void forEachGainCode(const tAOChannelCaps& outputs, Visit&& visit) {
  const tFrontEndCodes& codes = *outputs.frontEnd->codes;
  for (uint32_t index = 0; index < kFrontEndRangeCount; ++index) {
    if (codes.valid[index]) visit(codes.gainCode[index]);
  }
}

}  // namespace

void t831xCalibrator::writeDefaultCoefficients(tStatus2& status) {
  if (!beginOutputWork(status)) return;
  const tAOCalibrationParameters& parameters = *descriptor().aoParameters;
  const tAOChannelCaps& outputs = *parts_.caps->aoCaps->channels;
  forEachGainCode(outputs, [&](uint32_t gainCode) {
    for (uint32_t channel = 0; channel < outputs.channelCount; ++channel) {
      const tRange range{kCoefficientDirectionAO, channel, gainCode};
      stageWord(range, kCoefficientGain, parameters.nominalGainWord, status);
      stageWord(range, kCoefficientOffset, static_cast<uint32_t>(parameters.nominalOffsetWord), status);
    }
  });
}

void t831xCalibrator::selfCalibrateAO(tStatus2& status) {
  if (!beginOutputWork(status)) return;
  tVector<int32_t> samples(descriptor().aoParameters->sampleCount);
  checkAllocation(samples, status);
  writeDefaultCoefficients(status);

  const tAOChannelCaps& outputs = *parts_.caps->aoCaps->channels;
  for (const tCalibrationPass pass : {tCalibrationPass::kWriting, tCalibrationPass::kChecking}) {
    for (uint32_t channel = 0; channel < outputs.channelCount; ++channel) {
      forEachGainCode(outputs, [&](uint32_t gainCode) {
        calibrateOutput({kCoefficientDirectionAO, channel, gainCode}, pass, samples, status);
      });
    }
  }
}

void t831xCalibrator::calibrateOutput(const tRange& range, tCalibrationPass pass, std::span<int32_t> samples,
                                      tStatus2& status) {
  const bool writes = pass == tCalibrationPass::kWriting;
  const double level = writes ? kWritingLevel : kCheckingLevel;
  const auto code = static_cast<int32_t>(toCodes(static_cast<float>(level * kSingleOutputCodeRatio)));
  const double low = measureOutput(range, -code, samples, status);
  const double high = measureOutput(range, code, samples, status);

  const auto gain = static_cast<float>((low - high) / (level * -2.0));
  const auto offset = static_cast<float>(gain * level + low);
  const double factor = gainFactorTable[range.gainCode];
  const float relativeGain = gain / static_cast<float>(factor);

  const tCalibrationLimit limit = findCalLimit(*descriptor().aoParameters, pass, range.gainCode);
  if (checkAOOffset(offset, limit, range.channel, status) && writes) {
    const float word = toCodes(static_cast<float>(-offset * kOutputCodeRatio / factor));
    stageWord(range, kCoefficientOffset, roundToWord(word), status);
  }
  if (checkAOGain(relativeGain, limit, range.channel, status) && writes) {
    stageWord(range, kCoefficientGain, roundToWord(float{kNominalGainWord} / relativeGain), status);
  }
}

// The volts that the output gives for a DAC code; 0.0 on an error.
double t831xCalibrator::measureOutput(const tRange& range, int32_t code, std::span<int32_t> samples, tStatus2& status) {
  const tAICalibrationParameters& input = *descriptor().aiParameters;
  const auto source = static_cast<int32_t>(kInternalSourceAO0 + range.channel);
  parts_.aoRuntime->setDCOutput(range.channel, code, descriptor().aoParameters->sampleRate, range.gainCode, status);
  parts_.aiRuntime->configureMeasurement(kLoopbackChannel, input.sampleRate, input.sampleCount, kInputModeInternal,
                                         kGainCode0dB, source, status);
  parts_.aiRuntime->readSamples(samples, status);
  return status.isFatal() ? 0.0 : meanSampleVolts(samples.first(input.sampleCount)) / kLoopbackGain;
}

void t831xCalibrator::adjustAO(uint32_t channel, double level1, double measured1, double level2, double measured2,
                               uint32_t gainCode, tStatus2& status) {
  if (!beginOutputWork(status)) return;
  progress_.anyRequested = true;
  const tCalibrationLimit limit = findCalLimit(*descriptor().aoParameters, tCalibrationPass::kWriting, gainCode);
  // Equal levels tell nothing about the gain.
  if (level1 == level2) checkAOGain(std::numeric_limits<double>::quiet_NaN(), limit, channel, status);
  if (status.isFatal()) return;

  const double gain = (measured1 - measured2) / (level1 - level2);
  const double offset = measured1 - gain * level1;
  // Both before either word is staged: the readings for the next attempt must still be those of nominal words.
  if (!checkAOOffset(offset, limit, channel, status) || !checkAOGain(gain, limit, channel, status)) return;

  progress_.aoAdjusted = false;
  const tRange range{kCoefficientDirectionAO, channel, gainCode};
  const auto factor = static_cast<float>(gainFactorTable[gainCode]);
  const float offsetWord = toCodes(static_cast<float>(-offset * kSingleOutputCodeRatio / factor));
  stageWord(range, kCoefficientOffset, roundToWord(offsetWord), status);
  stageWord(range, kCoefficientGain, roundToWord(static_cast<float>(kNominalGainWord / gain)), status);
  progress_.aoAdjusted = status.isNotFatal();
}

}  // namespace nKVSIGR100
