#include "kvsigr/calibration/storage/tLumaboxEEPROMRuntimeManager.h"

#include "kvsigcaps/readDeviceCaps.h"

namespace nKVSIGR100 {

void tLumaboxEEPROMRuntimeManager::initializeFromDevice(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) {
  const tDeviceCaps* caps = readDeviceCaps(proxy, status);
  if (!caps || !require(caps->calibrationDescriptor != nullptr, kStatusCalibrationDescriptorIncomplete, status)) return;
  attachDevice(proxy, *caps, tEEPROMLayout::kLumabox, calMap_, valueStorage_, status);
}

uint8_t tLumaboxEEPROMRuntimeManager::readImageByte(uint32_t address, tStatus2& status) {
  uint8_t byte = 0;
  readBlock(address, sizeof byte, &byte, status, kEEPROMNoRefresh);
  return byte;
}

void tLumaboxEEPROMRuntimeManager::resetAOCoefficients(tStatus2& status) {
  if (!requireDevice(status)) return;
  const tAOCalibrationParameters* nominal = caps().calibrationDescriptor->aoParameters;
  if (!caps().aoCaps || !nominal) return;

  const tOpenRuntime runtime(*this, status);
  calMap_.selectArea(kAreaSelfCalibration);
  for (uint32_t channel = 0; channel < caps().aoCaps->channels->channelCount; ++channel) {
    stageAOWord(kCoefficientGain, channel, nominal->nominalGainWord, status);
    stageAOWord(kCoefficientOffset, channel, static_cast<uint32_t>(nominal->nominalOffsetWord), status);
  }
}

void tLumaboxEEPROMRuntimeManager::restoreAOCoefficients(tStatus2& status) {
  if (!requireDevice(status)) return;
  const tOpenRuntime runtime(*this, status);
  cache().dropStagedBytes(status);
}

void tLumaboxEEPROMRuntimeManager::stageAOWord(uint32_t coefficient, uint32_t channel, uint32_t word,
                                               tStatus2& status) {
  const uint32_t address = calMap_.getCoefficientAddress(kCoefficientDirectionAO, coefficient, channel, kGainCode0dB,
                                                         kCoefficientModeDC, status);
  const tFieldBlock bytes(word);
  cache().writeDeviceBytes(address, bytes.getSize(), bytes.bytes().data(), kEEPROMStaged, status);
}

}  // namespace nKVSIGR100
