#include "kvsigr/calibration/calibrators/t831xCalibrator.h"

#include <bit>

#include "kvsigr/calibration/calibrators/timebaseSearch.h"
#include "kvsigr/calibration/requestChecks.h"
#include "kvsigr/eeprom/maps/eepromLayouts.h"
#include "kvsigr/eeprom/maps/iEEPROMCalMap.h"
#include "kvsigr/eeprom/stringField.h"
#include "kvsigr/eeprom/tEEPROM831xRuntimeManager.h"
#include "kvsigr/runtime/tFPGAUpdator831xRuntimeManager.h"

namespace nKVSIGR100 {
namespace {

uint32_t layout(tLayoutProperty id) { return getEEPROMLayoutProperty(tEEPROMLayout::k831x, id); }

// The board's calibration DAC, and the reference tone as the board sees it.
class tBoardTimebase final : public iTunableTimebase {
 public:
  tBoardTimebase(const tCalibratorParts831x& parts, const tTimebaseCalibrationParameters& parameters, tStatus2& status)
      : parts_(parts), parameters_(parameters), spectrum_(parameters.sampleCount) {
    if (!checkAllocation(spectrum_, status)) return;
    parts_.library->sampleRate = parameters_.sampleRate;
    parts_.library->setSampleCount(parameters_.sampleCount, status);
  }

  void setCode(uint32_t code, tStatus2& status) override { parts_.fpgaUpdator->writeCalDACCode(code, status); }

  double measure(tStatus2& status) override {
    return parts_.library->measureFrequency(parameters_.referenceChannel, parameters_.spectraPerEstimate, spectrum_,
                                            status);
  }

 private:
  const tCalibratorParts831x& parts_;
  const tTimebaseCalibrationParameters& parameters_;
  tVector<double> spectrum_;
};

}  // namespace

void t831xCalibrator::initializeCalibrator(const tCalibratorParts831x& parts, tStatus2& status) {
  if (status.isFatal()) return;
  parts_ = parts;
  beginWork(status);
}

bool t831xCalibrator::beginWork(tStatus2& status) {
  const bool hasParts = parts_.eeprom && parts_.fpgaUpdator && parts_.aiRuntime && parts_.library && parts_.map &&
                        parts_.caps && parts_.caps->calibrationDescriptor;
  if (!require(hasParts, kStatusMissingCollaborator, status)) return false;
  parts_.map->selectArea(kAreaSelfCalibration);
  return true;
}

bool t831xCalibrator::beginOutputWork(tStatus2& status) {
  return beginWork(status) && require(parts_.aoRuntime && parts_.caps->aoCaps && descriptor().aoParameters,
                                      kStatusMissingCollaborator, status);
}

uint32_t t831xCalibrator::wordAddress(const tRange& range, uint32_t coefficient, tStatus2& status) const {
  return parts_.map->getCoefficientAddress(range.direction, coefficient, range.channel, range.gainCode,
                                           kCoefficientModeDC, status);
}

void t831xCalibrator::stageWord(const tRange& range, uint32_t coefficient, uint32_t word, tStatus2& status) {
  parts_.eeprom->writeEEPROMU32(wordAddress(range, coefficient, status), word, status, kEEPROMStaged);
}

void t831xCalibrator::selfCalibrate(tStatus2& status) {
  if (!beginWork(status)) return;
  selfCalibrateAI(status);
  if (parts_.caps->aoCaps) selfCalibrateAO(status);
}

void t831xCalibrator::adjustTimebase(double referenceHertz, tStatus2& status) {
  if (!beginWork(status)) return;
  progress_.anyRequested = true;
  if (!checkTimebaseReference(*parts_.caps, referenceHertz, status)) return;

  progress_.timebaseAdjusted = false;
  const tTimebaseCalibrationParameters& parameters = *descriptor().timebaseParameters;
  tBoardTimebase timebase(parts_, parameters, status);
  const uint32_t code = findTimebaseCode(timebase, parameters, referenceHertz, status);
  parts_.eeprom->writeEEPROMU32(parts_.map->getAreaWordAddress(), code, status, kEEPROMStaged);
  progress_.timebaseAdjusted = status.isNotFatal();
}

void t831xCalibrator::commitCalibration(uint64_t date, uint32_t temperatureWord, bool external, tStatus2& status) {
  if (!beginWork(status)) return;
  tEEPROM831xRuntimeManager& eeprom = *parts_.eeprom;

  if (external && !progress_.anyRequested) {
    // The operator has found the board within its limits, which renews the calibration.
    parts_.map->selectArea(kAreaExternalCalibration);
    writeDate(date, status);
  } else {
    if (external && progress_.aiAdjusted) renewReferences(status);
    eeprom.writeEEPROMU32(parts_.map->getCalibrationTemperatureAddress(), temperatureWord, status, kEEPROMStaged);
    writeDate(date, status);
    if (external) {
      commitAdjustedParts(status);
      writeStringField(eeprom, parts_.map->getVendorSignatureAddress(), kVendorCode, status);
    } else {
      eeprom.commitEEPROMRegion(layout(kLayoutSelfAreaBase), 0, layout(kLayoutAreaLength), status);
    }
  }
  eeprom.writeEEPROMChecksum(kEEPROMChecksumSelector, status);
}

void t831xCalibrator::writeDate(uint64_t date, tStatus2& status) {
  const tFieldBlock block(date);
  parts_.eeprom->writeBlock(parts_.map->getCalibrationDateAddress(), block.getSize(), block.bytes().data(), status,
                            kEEPROMStaged);
}

// With its inputs freshly adjusted, the board is the instrument that measures its own references.
void t831xCalibrator::renewReferences(tStatus2& status) {
  const auto renew = [&](uint32_t channel, uint32_t address) {
    const float volts = measureReference(channel, status);
    parts_.eeprom->writeEEPROMU32(address, std::bit_cast<uint32_t>(volts), status, kEEPROMStaged);
  };
  renew(0, parts_.map->getReferenceAddress());
  if (aiChannelCount() > kChannelsPerReference) renew(kChannelsPerReference, layout(kLayoutSecondReferenceAddress));
}

void t831xCalibrator::commitAdjustedParts(tStatus2& status) {
  const auto commit = [&](tLayoutProperty offset, uint32_t length) {
    for (const tLayoutProperty area : {kLayoutExternalAreaBase, kLayoutSelfAreaBase}) {
      parts_.eeprom->commitEEPROMRegion(layout(area), layout(offset), length, status);
    }
  };
  if (progress_.aiAdjusted) {
    commit(kLayoutAIGainWordsOffset, layout(kLayoutAIChannelStride) * aiChannelCount());
    commit(kLayoutReferenceOffset, layout(kLayoutReferenceSize));
  }
  if (progress_.aoAdjusted) {
    commit(kLayoutAOGainWordsOffset, layout(kLayoutAOChannelStride) * parts_.caps->aoCaps->channels->channelCount);
  }
  if (progress_.timebaseAdjusted) commit(kLayoutAreaWordOffset, layout(kLayoutAreaWordSize));
  commit(kLayoutDateOffset, layout(kLayoutDateSize));
  commit(kLayoutTemperatureOffset, layout(kLayoutTemperatureSize));
}

}  // namespace nKVSIGR100
