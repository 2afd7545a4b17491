#pragma once

#include "kvsigr/eeprom/maps/eepromLayouts.h"
#include "kvsigr/eeprom/tEEPROM831xRuntimeManager.h"

namespace nKVSIGR100 {

// The whole EEPROM of an 834x or 830x device in memory, with the runtime through which it is read and written. Bytes 0
// and 1 hold the checksum: the sum of all other bytes, modulo 65536. One thread at a time.
//
// An access to a closed cache gives kStatusRuntimeNotOpen, one that leaves the image kStatusInvalidInternalArgument.
// Neither copies nor sends anything, and a word that is read is 0 then.
class tEEPROMImageCache {
 public:
  tEEPROMImageCache(tEEPROMLayout layout, std::string_view hostName, const tGUID& device, tStatus2& status);

  uint32_t property(tLayoutProperty id) const { return getEEPROMLayoutProperty(layout_, id); }
  const tPrimitiveRuntime& getRuntime() const { return device_.getRuntime(); }
  bool isOpen() const { return getRuntime().isOpen(); }

  // Closes first when it is open. A cache whose image could not be read stays closed, so that no commit can overwrite
  // the device with bytes that never came from it.
  void open(tStatus2& status);
  // Runs whatever the status holds. Changes that were neither written through nor committed are lost.
  void close(tStatus2& status);

  // A refresh replaces every change with the device's bytes; one that fails keeps the image.
  void readBytes(uint32_t address, uint32_t count, uint8_t* buffer, uint32_t refresh, tStatus2& status);
  // Leaves the checksum as it is. Bytes that the device refuses stay out of the image, so that no later checksum
  // counts them and no commit stores them.
  void writeBytes(uint32_t address, uint32_t count, const uint8_t* data, uint32_t writeThrough, tStatus2& status);
  // Sums the image, with the changes that the device has not been sent.
  void updateChecksum(uint32_t toDevice, tStatus2& status);

  // These work on the image alone and leave the checksum as it is. A word has up to 8 bytes, the lowest first.
  uint64_t getWord(uint32_t address, uint32_t size, tStatus2& status);
  void putWord(uint32_t address, uint32_t size, uint64_t word, tStatus2& status);
  void copyBytes(uint32_t from, uint32_t to, uint32_t count, tStatus2& status);

  // Writes the image with a current checksum in one block. kStatusEEPROMChecksumMismatch when the device then computes
  // another sum.
  void commitImage(tStatus2& status);

  // These pass the image by.
  void writeDeviceBytes(uint32_t address, uint32_t count, const uint8_t* data, uint32_t writeThrough, tStatus2& status);
  void dropStagedBytes(tStatus2& status) { device_.commitEEPROM(status); }
  void enableWrites(tStatus2& status) { device_.writeEnableEEPROM(status); }

 private:
  uint32_t imageSize() const { return property(kLayoutImageSize); }
  bool requireOpen(tStatus2& status, const tRaiseSite& site = {}) const;
  bool mayAccess(uint32_t address, uint32_t count, tStatus2& status) const;
  bool mayTransfer(uint32_t address, uint32_t count, const uint8_t* bytes, tStatus2& status) const;
  void readImage(tStatus2& status);
  uint16_t getStoredChecksum(tStatus2& status);
  void verifyDeviceChecksum(tStatus2& status);

  tEEPROMLayout layout_;
  tEEPROM831xRuntimeManager device_;
  tVector<uint8_t> image_;  // empty while closed
};

}  // namespace nKVSIGR100
