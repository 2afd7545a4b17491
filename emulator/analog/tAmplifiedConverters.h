#pragma once

#include "emulator/analog/tConverters.h"
#include "emulator/tEEPROM.h"
#include "kvsigr/settings/tAIChannelConfig831xSettings.h"

namespace nKVEMU100 {

// What the 831x, 834x and 830x families share: one kind of channel record, and calibration words that the converters
// take from area 0 of the EEPROM's working copy.
class tAmplifiedConverters : public tConverters {
 public:
  tAcquisition planAcquisition(tStatus2& status) const final;

 protected:
  // An enabled input, as the committed records describe it.
  struct tInputSetup {
    const nKVSIGR100::tAIChannelConfig831xSettings& record;
    uint32_t oversamplingRatio;
    uint32_t channel;
    const tRange& range;

    bool isInternal() const { return record.internalChannel[channel] != 0; }
    bool isACCoupled() const { return record.acCoupling[channel] != 0; }
    // The task asks for samples as the converter delivers them.
    bool isUncalibrated() const { return record.switch29FC != 0; }
  };

  struct tWords {
    double gain;  // 1 for the nominal word
    double offset;
  };

  // The DDS makes word / 2^32 of `ddsHz`.
  tAmplifiedConverters(tBoard& board, double ddsHz)
      : tConverters(board), eeprom_(board.part<tEEPROM>()), ddsHz_(ddsHz) {}

  virtual tAcquisition::tInput planInput(const tInputSetup& setup, tStatus2& status) const = 0;

  tWords wordsOf(const tWordTable& table, uint32_t channel, uint32_t place) const;
  // The terminal, or the record's internal source: 0 is ground, 1 the reference, and the outputs follow.
  tSignal selectedSignal(const tInputSetup& setup, double referenceVolts, double loopbackGain, tStatus2& status) const;

  tEEPROM& eeprom_;

 private:
  double ddsHz_;
};

}  // namespace nKVEMU100
