#include "kvsigr/eeprom/exports/tFamilyAccess.h"
#include "kvsigr/eeprom/tEEPROM831xRuntimeManager.h"
#include "kvsigr/runtime/tFPGAUpdator831xRuntimeManager.h"
#include "kvsigr/tDirectEEPROMAccess.h"

namespace {

using namespace nKVSIGR100;
using tEEPROM = tEEPROM831xRuntimeManager;
using tRegisters = tFPGAUpdator831xRuntimeManager;

tFamilyAccess family;

// The words of area 0, at the same addresses on every model: for each channel one word for each range.
struct tWordTable {
  uint32_t firstAddress;
  uint32_t channelStride;
  std::span<const int16_t> rangeDecibels;
};

constexpr int16_t kInputDecibels[] = {-20, -10, 0, 10, 20, 30};
constexpr int16_t kOutputDecibels[] = {-40, -20, 0};
constexpr tWordTable kAIGains{.firstAddress = 64, .channelStride = 48, .rangeDecibels = kInputDecibels};
constexpr tWordTable kAIOffsets{.firstAddress = 88, .channelStride = 48, .rangeDecibels = kInputDecibels};
constexpr tWordTable kAOGains{.firstAddress = 160, .channelStride = 24, .rangeDecibels = kOutputDecibels};
constexpr tWordTable kAOOffsets{.firstAddress = 172, .channelStride = 24, .rangeDecibels = kOutputDecibels};

// An unknown range counts as the first.
uint32_t wordAddress(const tWordTable& table, uint16_t channel, int16_t decibels) {
  const auto found = std::ranges::find(table.rangeDecibels, decibels);
  const auto range = found == table.rangeDecibels.end() ? 0 : found - table.rangeDecibels.begin();
  return table.firstAddress + table.channelStride * channel + static_cast<uint32_t>(range * sizeof(uint32_t));
}

// Whether a block function has anything to do. A null pointer is refused before the board is looked for.
bool isBlockToTransfer(const uint8_t* bytes, uint32_t count, int32_t* status) {
  if (count != 0 && !bytes && status) raise(*status, kStatusNullPointer);
  return count != 0 && bytes;
}

}  // namespace

void KV831xOpenEEPROMSession() { family.openConfiguration(kDropErrors); }

void KV831xOpenEEPROMSessionWithStatus(int32_t* status) { family.openConfiguration(status); }

void KV831xCloseEEPROMSession() { family.closeConfiguration(kDropErrors); }

void KV831xCloseEEPROMSessionWithStatus(int32_t* status) { family.closeConfiguration(status); }

void KV831xwriteEEPROMU8(const char* device, uint32_t address, uint8_t value) {
  family.call<tEEPROM>(device, kDropErrors, &tEEPROM::writeEEPROMU8, address, value);
}

void KV831xwriteEEPROMU16(const char* device, uint32_t address, uint16_t value) {
  family.call<tEEPROM>(device, kDropErrors, &tEEPROM::writeEEPROMU16, address, value);
}

void KV831xwriteEEPROMU32(const char* device, uint32_t address, uint32_t value) {
  family.call<tEEPROM>(device, kDropErrors, [&](tEEPROM& eeprom, tStatus2& local) {
    eeprom.writeEEPROMU32(address, value, local, kEEPROMWriteThrough);
  });
}

uint8_t KV831xreadEEPROMU8(const char* device, uint32_t address) {
  return family.call<tEEPROM>(device, kDropErrors, &tEEPROM::readEEPROMU8, address);
}

uint16_t KV831xreadEEPROMU16(const char* device, uint32_t address) {
  return family.call<tEEPROM>(device, kDropErrors, &tEEPROM::readEEPROMU16, address);
}

uint32_t KV831xreadEEPROMU32(const char* device, uint32_t address) {
  return family.call<tEEPROM>(device, kDropErrors, &tEEPROM::readEEPROMU32, address);
}

void KV831xwriteEEPROMBlock(const char* device, uint32_t address, uint32_t count, const uint8_t* data,
                            int32_t* status) {
  if (!isBlockToTransfer(data, count, status)) return;
  family.call<tEEPROM>(device, status, [&](tEEPROM& eeprom, tStatus2& local) {
    eeprom.writeBlock(address, count, data, local, kEEPROMWriteThrough);
  });
}

void KV831xreadEEPROMBlock(const char* device, uint32_t address, uint32_t count, uint8_t* buffer, int32_t* status) {
  if (!isBlockToTransfer(buffer, count, status)) return;
  family.call<tEEPROM>(device, status, [&](tEEPROM& eeprom, tStatus2& local) {
    eeprom.readBlock(address, count, buffer, local, kEEPROMNoRefresh);
  });
}

void KV831xwriteDisableEEPROM(const char* device) { KV831xwriteDisableEEPROMWithStatus(device, kDropErrors); }

void KV831xwriteDisableEEPROMWithStatus(const char* device, int32_t* status) {
  family.call<tEEPROM>(device, status, &tEEPROM::writeDisableEEPROM);
}

void KV831xwriteEnableEEPROM(const char* device) { KV831xwriteEnableEEPROMWithStatus(device, kDropErrors); }

void KV831xwriteEnableEEPROMWithStatus(const char* device, int32_t* status) {
  family.call<tEEPROM>(device, status, &tEEPROM::writeEnableEEPROM);
}

void KV831xwriteEEPROMChecksum(const char* device, uint32_t selector, int32_t* status) {
  family.call<tEEPROM>(device, status, &tEEPROM::writeEEPROMChecksum, selector);
}

uint16_t KV831xreadEEPROMChecksum(const char* device, uint32_t selector, int32_t* status) {
  return family.call<tEEPROM>(device, status, &tEEPROM::readEEPROMChecksum, selector);
}

uint32_t KV831xreadEEPROMAIGain(const char* device, uint16_t channel, int16_t gainDecibels) {
  return KV831xreadEEPROMU32(device, wordAddress(kAIGains, channel, gainDecibels));
}

uint32_t KV831xreadEEPROMAIOffset(const char* device, uint16_t channel, int16_t gainDecibels) {
  return KV831xreadEEPROMU32(device, wordAddress(kAIOffsets, channel, gainDecibels));
}

uint32_t KV831xreadEEPROMAOGain(const char* device, uint16_t channel, int16_t attenuationDecibels) {
  return KV831xreadEEPROMU32(device, wordAddress(kAOGains, channel, attenuationDecibels));
}

uint32_t KV831xreadEEPROMAOOffset(const char* device, uint16_t channel, int16_t attenuationDecibels) {
  return KV831xreadEEPROMU32(device, wordAddress(kAOOffsets, channel, attenuationDecibels));
}

void KV831xwriteAIGain(const char* device, uint16_t channel, uint32_t word) {
  family.call<tRegisters>(device, kDropErrors, &tRegisters::writeAIGainWord, channel, word);
}

void KV831xwriteAIOffset(const char* device, uint16_t channel, uint32_t word) {
  family.call<tRegisters>(device, kDropErrors, &tRegisters::writeAIOffsetWord, channel, word);
}

uint32_t KV831xreadAIGain(const char* device, uint16_t channel) {
  return family.call<tRegisters>(device, kDropErrors, &tRegisters::readAIGainWord, channel);
}

uint32_t KV831xreadAIOffset(const char* device, uint16_t channel) {
  return family.call<tRegisters>(device, kDropErrors, &tRegisters::readAIOffsetWord, channel);
}
