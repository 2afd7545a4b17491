#pragma once

#include "kvsigcaps/tDeviceCaps.h"
#include "kvsigr/calibration/calibrators/iBoardCalibrator831x.h"
#include "kvsigr/calibration/signal/tCalibrationLib831x.h"

namespace nKVSIGR100 {

// 10^(dB / 20) by gain code, from +60 dB down to -60 dB.
inline constexpr std::array<double, kGainCodeEndOfList> gainFactorTable{1000.0,
                                                                        316.22776601683796,
                                                                        100.0,
                                                                        31.622776601683793,
                                                                        14.125375446227544,
                                                                        10.0,
                                                                        7.0794578438413795,
                                                                        3.1622776601683795,
                                                                        1.0,
                                                                        0.31622776601683794,
                                                                        0.14125375446227542,
                                                                        0.1,
                                                                        0.07079457843841379,
                                                                        0.03162277660168379,
                                                                        0.01,
                                                                        0.0031622776601683794,
                                                                        0.001};

// A self-calibration runs twice. The first pass starts from nominal words and writes what it finds; the second measures
// again with those words in force, and only checks.
enum class tCalibrationPass { kWriting, kChecking };

// The inputs are in t831xCalibratorAI.cpp, the outputs in t831xCalibratorAO.cpp. Where a value is rounded to single
// precision on the way, that is part of the words that the boards hold.
class t831xCalibrator : public virtual iBoardCalibrator831x {
  KV_CLASS(nKVSIGR100::t831xCalibrator, iBoardCalibrator831x);
  void initializeCalibrator(const tCalibratorParts831x& parts, tStatus2& status) override;
  void selfCalibrate(tStatus2& status) override;
  void adjustAI(double referenceVolts, tStatus2& status) override;
  void adjustTimebase(double referenceHertz, tStatus2& status) override;
  void adjustAO(uint32_t channel, double level1, double measured1, double level2, double measured2, uint32_t gainCode,
                tStatus2& status) override;
  void writeDefaultCoefficients(tStatus2& status) override;
  void clearCalibrationFlags() override { progress_ = {}; }
  void commitCalibration(uint64_t date, uint32_t temperatureWord, bool external, tStatus2& status) override;

 private:
  // A board with four inputs has an onboard reference for each pair.
  static constexpr uint32_t kChannelsPerReference = 2;
  // The converters' codes, were they spread over the span of the 0 dB range.
  static constexpr double kSpanVolts = 20.0;

  // The voltage that each pair of inputs is given, and whether at its terminals or from within.
  struct tReference {
    tInputMode mode;
    float firstPair;
    float secondPair;
  };

  // Of the external adjustments. A part counts as adjusted only while its staged words are whole.
  struct tProgress {
    bool anyRequested = false;
    bool aiAdjusted = false;
    bool aoAdjusted = false;
    bool timebaseAdjusted = false;
  };

  // The words of one channel at one gain.
  struct tRange {
    uint32_t direction;
    uint32_t channel;
    uint32_t gainCode;
  };

  void selfCalibrateAI(tStatus2& status);
  float readStoredReference(uint32_t address, tStatus2& status);
  void prepareAIMeasurements(tStatus2& status);
  void runAIPass(const tReference& reference, tCalibrationPass pass, tStatus2& status);
  virtual void calibrateOffset(uint32_t gainCode, tCalibrationPass pass, tStatus2& status);
  virtual void calibrateGain(uint32_t gainCode, const tReference& reference, tCalibrationPass pass, tStatus2& status);
  double readOffset(uint32_t channel, uint32_t gainCode, tStatus2& status);
  void copyGainWords(tStatus2& status);
  void copyCoefficient(uint32_t channel, uint32_t fromCode, uint32_t toCode, tStatus2& status);
  void renewReferences(tStatus2& status);
  float measureReference(uint32_t channel, tStatus2& status);
  float meanSampleVolts(std::span<const int32_t> samples) const;

  void selfCalibrateAO(tStatus2& status);
  void calibrateOutput(const tRange& range, tCalibrationPass pass, std::span<int32_t> samples, tStatus2& status);
  double measureOutput(const tRange& range, int32_t code, std::span<int32_t> samples, tStatus2& status);
  // Converter codes for volts at 0 dB, before any rounding to an integer.
  float toCodes(float volts) const { return static_cast<float>(volts * codeCount() / kSpanVolts); }

  void commitAdjustedParts(tStatus2& status);
  void writeDate(uint64_t date, tStatus2& status);

  // Both answer like require, and select the area in which words are staged.
  bool beginWork(tStatus2& status);
  bool beginOutputWork(tStatus2& status);
  uint32_t wordAddress(const tRange& range, uint32_t coefficient, tStatus2& status) const;
  void stageWord(const tRange& range, uint32_t coefficient, uint32_t word, tStatus2& status);

  const tCalibrationDescriptor& descriptor() const { return *parts_.caps->calibrationDescriptor; }
  uint32_t aiChannelCount() const { return parts_.caps->aiCaps->channels->channelCount; }
  double codeCount() const { return static_cast<double>(1ULL << parts_.caps->aiCaps->oversampling->resolutionBits); }

  template <class Parameters>
  static tCalibrationLimit findCalLimit(const Parameters& parameters, tCalibrationPass pass, uint32_t gainCode) {
    return (pass == tCalibrationPass::kWriting ? parameters.firstPassLimits : parameters.secondPassLimits)
        .find(gainCode);
  }

  tCalibratorParts831x parts_;
  tProgress progress_;
};

}  // namespace nKVSIGR100
