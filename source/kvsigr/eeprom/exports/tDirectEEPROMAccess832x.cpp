#include "kvsigr/eeprom/exports/tFamilyAccess.h"
#include "kvsigr/eeprom/maps/tEEPROMCalMap832x.h"
#include "kvsigr/eeprom/tEEPROM832xRuntimeManager.h"
#include "kvsigr/runtime/tFPGAUpdator832xRuntimeManager.h"
#include "kvsigr/tDirectEEPROMAccess.h"

namespace {

using namespace nKVSIGR100;
using tEEPROM = tEEPROM832xRuntimeManager;
using tRegisters = tFPGAUpdator832xRuntimeManager;

tFamilyAccess family;

uint32_t readSelfCalibrationWord(tEEPROM& eeprom, uint32_t coefficient, uint32_t channel, tStatus2& status) {
  constexpr uint32_t kAnyGainCode = 0;
  const uint32_t address = tEEPROMCalMap832x().getCoefficientAddress(kCoefficientDirectionAI, coefficient, channel,
                                                                     kAnyGainCode, kCoefficientModeDC, status);
  return eeprom.readEEPROMU32(address, status);
}

}  // namespace

void openEEPROMSession() { family.openConfiguration(kDropErrors); }

void closeEEPROMSession() { family.closeConfiguration(kDropErrors); }

void writeEEPROMU8(const char* device, uint32_t address, uint8_t value) {
  family.call<tEEPROM>(device, kDropErrors, &tEEPROM::writeEEPROMU8, address, value);
}

void writeEEPROMU16(const char* device, uint32_t address, uint16_t value) {
  family.call<tEEPROM>(device, kDropErrors, &tEEPROM::writeEEPROMU16, address, value);
}

void writeEEPROMU32(const char* device, uint32_t address, uint32_t value) {
  family.call<tEEPROM>(device, kDropErrors,
                       [&](tEEPROM& eeprom, tStatus2& local) { eeprom.writeEEPROMU32(address, value, local); });
}

uint8_t readEEPROMU8(const char* device, uint32_t address) {
  return family.call<tEEPROM>(device, kDropErrors, &tEEPROM::readEEPROMU8, address);
}

uint16_t readEEPROMU16(const char* device, uint32_t address) {
  return family.call<tEEPROM>(device, kDropErrors, &tEEPROM::readEEPROMU16, address);
}

uint32_t readEEPROMU32(const char* device, uint32_t address) {
  return family.call<tEEPROM>(device, kDropErrors, &tEEPROM::readEEPROMU32, address);
}

void writeDisableEEPROM(const char* device) { family.call<tEEPROM>(device, kDropErrors, &tEEPROM::writeDisableEEPROM); }

void writeEnableEEPROM(const char* device) { family.call<tEEPROM>(device, kDropErrors, &tEEPROM::writeEnableEEPROM); }

void writeEEPROMChecksum(const char* device, uint32_t selector) {
  family.call<tEEPROM>(device, kDropErrors, &tEEPROM::writeEEPROMChecksum, selector);
}

uint16_t readEEPROMChecksum(const char* device, uint32_t selector, int32_t* status) {
  // Its callers need not initialise the code.
  if (status) *status = kStatusSuccess;
  return family.call<tEEPROM>(device, status, &tEEPROM::readEEPROMChecksum, selector);
}

uint32_t KV832xreadEEPROMAIGain(const char* device, uint16_t channel) {
  return family.call<tEEPROM>(device, kDropErrors, readSelfCalibrationWord, kCoefficientGain, channel);
}

uint32_t KV832xreadEEPROMAIOffset(const char* device, uint16_t channel) {
  return family.call<tEEPROM>(device, kDropErrors, readSelfCalibrationWord, kCoefficientOffset, channel);
}

void writeGain(const char* device, uint16_t channel, uint32_t word) {
  family.call<tRegisters>(device, kDropErrors, &tRegisters::writeAIGainWord, channel, word);
}

void writeOffset(const char* device, uint16_t channel, uint32_t word) {
  family.call<tRegisters>(device, kDropErrors, &tRegisters::writeAIOffsetWord, channel, word);
}

uint32_t readGain(const char* device, uint16_t channel) {
  return family.call<tRegisters>(device, kDropErrors, &tRegisters::readAIGainWord, channel);
}

uint32_t readOffset(const char* device, uint16_t channel) {
  return family.call<tRegisters>(device, kDropErrors, &tRegisters::readAIOffsetWord, channel);
}
