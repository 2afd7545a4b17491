#include "kvsynpu/scanningProtocols.h"

namespace nKVSYNP100 {

void tSynchronousScanningProtocol::setChannelName(std::u16string_view name, tStatus2& status) {
  if (status.isNotFatal()) checkAllocation(channelName_ = name, status);
}

void tSynchronousScanningProtocol::setByteOffset(uint32_t offset, tStatus2& status) {
  if (status.isNotFatal()) byteOffset_ = offset;
}

void tSynchronousScanningProtocol::setSampleBytes(uint32_t bytes, tStatus2& status) {
  if (status.isNotFatal()) sampleBytes_ = bytes;
}

void tTrackHoldProtocol::setChannelName(std::u16string_view name, tStatus2& status) {
  if (status.isNotFatal()) checkAllocation(channelName_ = name, status);
}

void tSynchronousScanningMaster::setDevice(const tGUID& device, tStatus2& status) {
  if (status.isNotFatal()) device_ = device;
}

void tSynchronousScanningMaster::setScanningProtocolPtrVtr(const tScanningProtocolList& protocols, tStatus2& status) {
  if (status.isNotFatal()) checkAllocation(protocols_ = protocols, status);
}

}  // namespace nKVSYNP100
