#include "kvsigr/driver/tTEDSCommunicator.h"

#include <limits>

#include "kvsigr/support/driverControls.h"

namespace nKVSIGR100 {

using nKVDVL100::kTEDSBlockSize;
using nKVRTL100::tFieldBlock;
using nKVRTL100::tFixedSizeControlParameterBlock;

tTEDSCommunicator::tTEDSCommunicator(const nKVRTL120::tDriverProxy* source, tStatus2& status) {
  if (require(source != nullptr, kStatusNullPointer, status)) driverProxy_ = source->clone(status);
}

tTEDSCommunicator::~tTEDSCommunicator() {
  if (!channelSelected_) return;
  const tFieldBlock request(selectedChannel_);
  tStatus2 dropped;
  driverProxy_->control(kDriverControlTEDSReleaseChannel, &request, nullptr, dropped);
}

void tTEDSCommunicator::readMemory(uint32_t channel, uint32_t count, uint32_t address, uint8_t* data,
                                   tStatus2& status) {
  readBytes(kDriverControlTEDSReadMemory, channel, tFieldBlock(channel, count, address), data, count, status);
}

void tTEDSCommunicator::writeMemory(uint32_t channel, uint32_t count, uint32_t address, const uint8_t* data,
                                    tStatus2& status) {
  const tFieldBlock header(channel, count, address);
  const bool fits = count <= std::numeric_limits<uint32_t>::max() - header.getSize();
  if (!canTransfer(data, count, status) || !require(fits, kStatusIntegerOverflow, status)) return;
  if (!selectTEDSChannel(channel, status)) return;
  const tFixedSizeControlParameterBlock request(header, {data, count}, status);
  driverProxy_->control(kDriverControlTEDSWriteMemory, &request, nullptr, status);
}

void tTEDSCommunicator::get8ByteIDBlock(uint32_t channel, uint8_t* block, tStatus2& status) {
  readBytes(kDriverControlTEDSReadIDBlock, channel, tFieldBlock(channel), block, kTEDSBlockSize, status);
}

void tTEDSCommunicator::read8ByteBlock(uint32_t channel, uint8_t* block, tStatus2& status) {
  readBytes(kDriverControlTEDSReadBlock, channel, tFieldBlock(channel), block, kTEDSBlockSize, status);
}

void tTEDSCommunicator::write8ByteBlock(uint32_t channel, const uint8_t* block, tStatus2& status) {
  if (!canTransfer(block, kTEDSBlockSize, status) || !selectTEDSChannel(channel, status)) return;
  constexpr uint32_t kSpareBytes = 4;
  tFixedSizeControlParameterBlock request(sizeof channel + kTEDSBlockSize + kSpareBytes, status);
  request.write(channel, status);
  request.writeBytes({block, kTEDSBlockSize}, status);
  driverProxy_->control(kDriverControlTEDSWriteBlock, &request, nullptr, status);
}

uint32_t tTEDSCommunicator::readStatusWord(uint32_t channel, tStatus2& status) {
  if (!canTransfer(nullptr, 0, status) || !selectTEDSChannel(channel, status)) return 0;
  const tFieldBlock request(channel);
  tFieldBlock<uint32_t> word;
  driverProxy_->control(kDriverControlTEDSReadStatus, &request, &word, status);
  return status.isFatal() ? 0 : word.get();
}

bool tTEDSCommunicator::canTransfer(const uint8_t* buffer, uint32_t count, tStatus2& status) const {
  return require(driverProxy_ != nullptr, kStatusMissingCollaborator, status) &&
         require(buffer || count == 0, kStatusNullPointer, status);
}

bool tTEDSCommunicator::selectTEDSChannel(uint32_t channel, tStatus2& status) {
  if (channelSelected_) return true;
  const tFieldBlock request(channel);
  driverProxy_->control(kDriverControlTEDSSelectChannel, &request, nullptr, status);
  selectedChannel_ = channel;
  channelSelected_ = status.isNotFatal();
  return channelSelected_;
}

void tTEDSCommunicator::readBytes(uint32_t control, uint32_t channel, const nKVRTL100::iControlParameterBlock& request,
                                  uint8_t* data, uint32_t count, tStatus2& status) {
  if (!canTransfer(data, count, status) || !selectTEDSChannel(channel, status)) return;
  tFixedSizeControlParameterBlock reply(count, status);
  driverProxy_->control(control, &request, &reply, status);
  reply.copyTo({data, count}, status);
}

}  // namespace nKVSIGR100
