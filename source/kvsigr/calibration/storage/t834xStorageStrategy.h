#pragma once

#include "kvsigr/calibration/storage/tStorageStrategyBase.h"

namespace nKVSIGR100 {

// The calibration constants of the 834x family. They only ever go into the image, and reach the board with a commit.
//
// An offset or gain item gives kStatusChannelIndexOutOfRange for a channel that the board lacks, and
// kStatusInvalidInternalArgument for a range without a word. An item of an unknown kind is ignored.
class t834xStorageStrategy : public tStorageStrategyBase {
 protected:
  // The signal path that a constant belongs to. Only the 8347 group tells couplings and rates apart.
  struct tSignalPath {
    uint32_t channel = 0;
    int32_t coupling = kCouplingDC;
    double sampleRate = 0.0;
  };

  // The gain words of one channel from which a self-calibration derives that of another range.
  struct tGainWords {
    uint32_t measured;         // just now, on the 0 dB range
    uint32_t externalAt0dB;    // by the last external calibration
    uint32_t externalOfRange;  // likewise
  };

  // Turns a gain word into the factor that it stands for.
  static constexpr double kGainPerCode = 1.0 / kNominalGainWord;

  explicit t834xStorageStrategy(uint32_t wordSize) : wordSize_(wordSize) {}

  // The path without its channel.
  virtual tSignalPath readSignalPath(const tCalibrationContext& item, tStatus2& status) const = 0;
  virtual bool isGainItem(int32_t itemKind) const = 0;
  // In the selected area.
  virtual uint32_t findCoefficient(const tSignalPath& path, uint32_t coefficient, uint32_t gainCode,
                                   tStatus2& status) const = 0;
  virtual uint32_t findReference(const tSignalPath& path) const = 0;
  virtual double propagateGain(const tGainWords& words, uint32_t gainCode) const = 0;

  // kStatusStoredValueOutOfRange unless it lies in the window, in volts, whose ends belong to it.
  float loadReference(const tSignalPath& path, const tInterval& window, tStatus2& status) const;

 private:
  void accessConstant(const tCalibrationContext& item, const nKVVALL100::iValue& value, tAccessKind kind,
                      tStatus2& status) final;
  void storeReference(const tSignalPath& path, const nKVVALL100::iValue& value, tStatus2& status) const;
  void storeCoefficient(const tSignalPath& path, uint32_t coefficient, const tInterval& range,
                        const nKVVALL100::iValue& value, tAccessKind kind, tStatus2& status) const;
  void propagateSelfCalibrationGain(const tSignalPath& path, uint32_t measured, tStatus2& status) const;
  uint32_t readExternalGain(const tSignalPath& path, uint32_t gainCode, tStatus2& status) const;

  uint32_t wordSize_;  // of an offset or gain word, in bytes
};

}  // namespace nKVSIGR100
