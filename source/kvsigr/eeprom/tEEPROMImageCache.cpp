#include "kvsigr/eeprom/tEEPROMImageCache.h"

#include <numeric>

namespace nKVSIGR100 {
namespace {

constexpr uint32_t kChecksumAddress = 0;
constexpr uint32_t kChecksumSize = 2;

using tWordBytes = std::array<uint8_t, sizeof(uint64_t)>;
static_assert(std::endian::native == std::endian::little);

const tEEPROMProtocol& protocolOf(tEEPROMLayout layout) {
  return layout == tEEPROMLayout::kLumabox ? kEEPROMProtocolLumabox : kEEPROMProtocol831x;
}

}  // namespace

tEEPROMImageCache::tEEPROMImageCache(tEEPROMLayout layout, std::string_view hostName, const tGUID& device,
                                     tStatus2& status)
    : layout_(layout), device_(hostName, device, status, protocolOf(layout)) {}

bool tEEPROMImageCache::requireOpen(tStatus2& status, const tRaiseSite& site) const {
  return getRuntime().requireOpen(status, site);
}

void tEEPROMImageCache::open(tStatus2& status) {
  if (status.isFatal()) return;
  device_.openRuntime(status);
  image_ = tVector<uint8_t>(imageSize());
  if (checkAllocation(image_, status)) readImage(status);
  if (status.isFatal()) close(status);
}

void tEEPROMImageCache::close(tStatus2& status) {
  device_.closeRuntime(status);
  image_ = {};
}

bool tEEPROMImageCache::mayAccess(uint32_t address, uint32_t count, tStatus2& status) const {
  return requireOpen(status) &&
         require(uint64_t{address} + count <= image_.size(), kStatusInvalidInternalArgument, status);
}

bool tEEPROMImageCache::mayTransfer(uint32_t address, uint32_t count, const uint8_t* bytes, tStatus2& status) const {
  return requireOpen(status) && require(bytes || count == 0, kStatusNullPointer, status) &&
         mayAccess(address, count, status);
}

void tEEPROMImageCache::readImage(tStatus2& status) {
  device_.readBlock(0, imageSize(), image_.data(), status, kEEPROMRefresh);
}

void tEEPROMImageCache::readBytes(uint32_t address, uint32_t count, uint8_t* buffer, uint32_t refresh,
                                  tStatus2& status) {
  if (!mayTransfer(address, count, buffer, status)) return;
  if (refresh) readImage(status);
  if (status.isNotFatal()) std::copy_n(image_.data() + address, count, buffer);
}

void tEEPROMImageCache::writeBytes(uint32_t address, uint32_t count, const uint8_t* data, uint32_t writeThrough,
                                   tStatus2& status) {
  if (!mayTransfer(address, count, data, status)) return;
  if (writeThrough) writeDeviceBytes(address, count, data, kEEPROMWriteThrough, status);
  if (status.isNotFatal()) std::copy_n(data, count, image_.data() + address);
}

void tEEPROMImageCache::updateChecksum(uint32_t toDevice, tStatus2& status) {
  if (!requireOpen(status)) return;
  const uint32_t sum = std::accumulate(image_.begin() + kChecksumSize, image_.end(), uint32_t{0});
  putWord(kChecksumAddress, kChecksumSize, sum, status);
  if (toDevice) writeDeviceBytes(kChecksumAddress, kChecksumSize, image_.data(), kEEPROMWriteThrough, status);
}

uint64_t tEEPROMImageCache::getWord(uint32_t address, uint32_t size, tStatus2& status) {
  tWordBytes bytes{};
  readBytes(address, std::min<uint32_t>(size, bytes.size()), bytes.data(), kEEPROMNoRefresh, status);
  return std::bit_cast<uint64_t>(bytes);
}

void tEEPROMImageCache::putWord(uint32_t address, uint32_t size, uint64_t word, tStatus2& status) {
  const auto bytes = std::bit_cast<tWordBytes>(word);
  writeBytes(address, std::min<uint32_t>(size, bytes.size()), bytes.data(), kEEPROMStaged, status);
}

void tEEPROMImageCache::copyBytes(uint32_t from, uint32_t to, uint32_t count, tStatus2& status) {
  if (mayAccess(from, count, status) && mayAccess(to, count, status)) {
    std::memmove(image_.data() + to, image_.data() + from, count);
  }
}

void tEEPROMImageCache::commitImage(tStatus2& status) {
  updateChecksum(kEEPROMStaged, status);
  writeDeviceBytes(0, imageSize(), image_.data(), kEEPROMWriteThrough, status);
  device_.commitEEPROM(status);
  verifyDeviceChecksum(status);
}

uint16_t tEEPROMImageCache::getStoredChecksum(tStatus2& status) {
  return static_cast<uint16_t>(getWord(kChecksumAddress, kChecksumSize, status));
}

void tEEPROMImageCache::verifyDeviceChecksum(tStatus2& status) {
  const uint16_t computed = device_.readEEPROMChecksum(kEEPROMChecksumSelector, status);
  require(computed == getStoredChecksum(status), kStatusEEPROMChecksumMismatch, status);
}

void tEEPROMImageCache::writeDeviceBytes(uint32_t address, uint32_t count, const uint8_t* data, uint32_t writeThrough,
                                         tStatus2& status) {
  if (mayTransfer(address, count, data, status)) device_.writeBlock(address, count, data, status, writeThrough);
}

}  // namespace nKVSIGR100
