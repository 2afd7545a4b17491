#include "kvsigr/calibration/calibrators/t832xCalibrator.h"

#include <bit>

#include "kvsigr/calibration/calibrators/limitChecks.h"
#include "kvsigr/calibration/requestChecks.h"
#include "kvsigr/calibration/signal/tCalibrationSampleBuffer832x.h"
#include "kvsigr/eeprom/maps/iEEPROMCalMap.h"
#include "kvsigr/eeprom/stringField.h"
#include "kvsigr/eeprom/tEEPROM832xRuntimeManager.h"
#include "kvsigr/runtime/tFPGAUpdator832xRuntimeManager.h"
#include "kvsigr/support/numericConversions.h"

namespace nKVSIGR100 {
namespace {

constexpr uint32_t kMaxChannelCount = 64;
constexpr float kNominalReferenceVolts = 5.0F;
constexpr float kVoltsPerRawCount = 20.0F / 0x1p31F;

// The channel that measures the internal reference, and a rate at which no calibration runs.
constexpr uint32_t kReferenceChannel = 0;
constexpr double kUnusedSampleRate = 1000.0;

// Two words at the start of the EEPROM say where the reference value and the external area lie.
constexpr uint32_t kReferencePointerAddress = 11;
constexpr uint32_t kExternalAreaPointerAddress = 23;

float averageVolts(double meanRawCounts) { return static_cast<float>(meanRawCounts * kVoltsPerRawCount); }

}  // namespace

void t832xCalibrator::initializeCalibrator(tEEPROM832xRuntimeManager* eeprom, tFPGAUpdator832xRuntimeManager* registers,
                                           tAIRuntimeManager832x* inputs, tCalibrationSampleBuffer832x* buffer,
                                           iEEPROMCalMap* map, const tDeviceCaps* caps, tStatus2& status) {
  const bool hasRecords = caps && caps->aiCaps && caps->calibrationDescriptor;
  if (!require(eeprom && registers && inputs && buffer && map && hasRecords, kStatusMissingCollaborator, status))
    return;
  const uint32_t channelCount = caps->aiCaps->channels->channelCount;
  if (!require(channelCount <= kMaxChannelCount, kStatusTooManyChannels, status)) return;
  if (!require(offsetWords_.resize(channelCount), kStatusOutOfMemory, status)) return;

  eeprom_ = eeprom;
  registers_ = registers;
  inputs_ = inputs;
  buffer_ = buffer;
  map_ = map;
  caps_ = caps;
}

const tAICalibrationParameters& t832xCalibrator::parameters() const {
  return *caps_->calibrationDescriptor->aiParameters;
}

bool t832xCalibrator::hasACOffsets() const { return caps_->calibrationDescriptor->extendedFormat; }

void t832xCalibrator::selfCalibrate(tStatus2& status) {
  if (!requireInitialized(status)) return;
  map_->selectArea(kAreaSelfCalibration);
  const auto stored = std::bit_cast<float>(eeprom_->readEEPROMU32(map_->getReferenceAddress(), status));
  const float reference = parameters().internalReference.contains(stored) ? stored : kNominalReferenceVolts;
  measureGainAndOffset(static_cast<float>(kADCCountsPerVolt832x) * reference, kInputModeInternal, status);
}

void t832xCalibrator::adjustAI(double referenceVolts, tStatus2& status) {
  if (!requireInitialized(status)) return;
  adjusted_ = true;
  if (!checkAIReference(*caps_, referenceVolts, status)) return;
  map_->selectArea(kAreaExternalCalibration);
  measureGainAndOffset(static_cast<float>(kADCCountsPerVolt832x * referenceVolts), kInputModeTerminal, status);
}

void t832xCalibrator::measureGainAndOffset(float expected, tInputMode inputMode, tStatus2& status) {
  buffer_->sampleRate = parameters().sampleRate;
  buffer_->setSampleCount(parameters().sampleCount, status);
  for (uint32_t channel = 0; channel < offsetWords_.size(); ++channel) {
    registers_->writeAIGainWord(channel, kNominalGainWord, status);
    registers_->writeAIOffsetWord(channel, 0, status);
  }
  for (uint32_t channel = 0; channel < offsetWords_.size() && status.isNotFatal(); ++channel) {
    calibrateChannel(channel, expected, inputMode, status);
  }
}

// The board takes the offset away after the gain, so the offsets are measured with the new gain in force.
void t832xCalibrator::calibrateChannel(uint32_t channel, float expected, tInputMode inputMode, tStatus2& status) {
  // A reading of 0 makes this infinite, which the check refuses.
  const double gain = expected / buffer_->measureGainInput(channel, inputMode, status) * parameters().nominalGainWord;
  if (!checkAIGainWord(gain, parameters().gainCheckWord, findCalLimit(), channel, status)) return;
  registers_->writeAIGainWord(channel, roundToWord(gain), status);

  tOffsetWords& words = offsetWords_[channel];
  words.dc = measureOffsetWord(channel, kDCCoupled, status);
  if (hasACOffsets()) words.ac = measureOffsetWord(channel, kACCoupled, status);
  registers_->writeAIOffsetWord(channel, words.dc, status);

  // Read only to put the channel back on DC coupling; its return to the terminal is applied by the next read.
  buffer_->measureGainInput(channel, kInputModeTerminal, status);
}

uint32_t t832xCalibrator::measureOffsetWord(uint32_t channel, bool dcCoupling, tStatus2& status) const {
  const int64_t code = buffer_->measureOffsetCode(channel, dcCoupling, status);
  checkAIOffset(static_cast<float>(code) * kVoltsPerRawCount, findCalLimit(), channel, status);
  return static_cast<uint32_t>(code);
}

float t832xCalibrator::measureReference(tStatus2& status) const {
  tSampleBuffer buffer;
  buffer.setSampleCount(parameters().sampleCount, status);
  // With another rate and count in between, every record is sent anew.
  inputs_->configureMeasurement(kReferenceChannel, kUnusedSampleRate, 0, kInputModeInternal, kInternalSource5VReference,
                                kDCCoupled, status);

  const tInputReader832x reader{*inputs_, parameters().sampleRate, kReferenceChannel};
  const auto readVolts = [&](tInputMode mode, tInternalSource source) {
    return averageVolts(reader.readMean(buffer.samples(), mode, source, kDCCoupled, status));
  };
  const float level = readVolts(kInputModeInternal, kInternalSource5VReference);
  const float reference = level - readVolts(kInputModeInternal, kInternalSourceGround);
  // Read only to switch the channel back to its terminal.
  readVolts(kInputModeTerminal, kInternalSourceGround);
  const bool isPlausible = parameters().internalReference.contains(reference);
  return require(isPlausible, kStatusReferenceVoltageOutOfRange, status) ? reference : 0.0F;
}

void t832xCalibrator::commitCalibration(uint64_t date, float temperature, bool external, tStatus2& status) {
  if (!requireInitialized(status)) return;
  if (external && !adjusted_) {
    map_->selectArea(kAreaExternalCalibration);
    eeprom_->writeEEPROMU64(map_->getCalibrationDateAddress(), date, status);
    return eeprom_->writeEEPROMChecksum(kEEPROMChecksumSelector, status);
  }

  const tOpenRuntime open(*registers_, status);
  if (external) {
    const float reference = measureReference(status);
    eeprom_->writeEEPROMU32(map_->getReferenceAddress(), std::bit_cast<uint32_t>(reference), status);
  }
  storeArea(kAreaSelfCalibration, date, temperature, status);
  if (external) {
    storeArea(kAreaExternalCalibration, date, temperature, status);
    storeDirectory(status);
  }
  eeprom_->writeEEPROMChecksum(kEEPROMChecksumSelector, status);
}

void t832xCalibrator::storeArea(uint32_t area, uint64_t date, float temperature, tStatus2& status) const {
  const uint32_t degrees = convertF64ToU32(temperature, status);
  map_->selectArea(area);
  eeprom_->writeEEPROMU64(map_->getCalibrationDateAddress(), date, status);
  eeprom_->writeEEPROMU32(map_->getCalibrationTemperatureAddress(), degrees, status);

  for (uint32_t channel = 0; channel < offsetWords_.size(); ++channel) {
    const auto storeWord = [&](uint32_t coefficient, uint32_t mode, uint32_t word) {
      const uint32_t address =
          map_->getCoefficientAddress(kCoefficientDirectionAI, coefficient, channel, kGainCode0dB, mode, status);
      eeprom_->writeEEPROMU32(address, word, status);
    };
    storeWord(kCoefficientGain, kCoefficientModeDC, registers_->readAIGainWord(channel, status));
    storeWord(kCoefficientOffset, kCoefficientModeDC, offsetWords_[channel].dc);
    if (hasACOffsets()) storeWord(kCoefficientOffset, kCoefficientModeAC, offsetWords_[channel].ac);
  }
}

void t832xCalibrator::storeDirectory(tStatus2& status) const {
  const uint32_t externalBase = map_->selectArea(kAreaExternalCalibration);
  writeStringField(*eeprom_, map_->getVendorSignatureAddress(), kVendorCode, status);
  eeprom_->writeEEPROMU16(kReferencePointerAddress, static_cast<uint16_t>(map_->getReferenceAddress()), status);
  eeprom_->writeEEPROMU16(kExternalAreaPointerAddress, static_cast<uint16_t>(externalBase), status);
}

}  // namespace nKVSIGR100
