#pragma once

#include "kvacqfu/device/iTEDSCommunicator.h"
#include "kvdrvfu/tDriverProxy.h"

namespace nKVSIGR100 {

// Turns each TEDS operation into one driver control. The first operation selects its channel, and that selection lasts
// until the communicator is destroyed; operations on other channels only name theirs in the request.
//
// Nothing is sent without a proxy (kStatusMissingCollaborator), for a null buffer that should hold bytes
// (kStatusNullPointer) or for a count that does not fit a block (kStatusIntegerOverflow).
class tTEDSCommunicator final : public nKVDVL100::iTEDSCommunicator {
  KV_CLASS(nKVSIGR100::tTEDSCommunicator, iTEDSCommunicator);
  tTEDSCommunicator() = default;
  // Keeps a clone of the proxy; kStatusNullPointer without one.
  tTEDSCommunicator(const nKVRTL120::tDriverProxy* source, tStatus2& status);
  ~tTEDSCommunicator() override;

  void readMemory(uint32_t channel, uint32_t count, uint32_t address, uint8_t* data, tStatus2& status) override;
  void writeMemory(uint32_t channel, uint32_t count, uint32_t address, const uint8_t* data, tStatus2& status) override;
  void get8ByteIDBlock(uint32_t channel, uint8_t* block, tStatus2& status) override;
  void read8ByteBlock(uint32_t channel, uint8_t* block, tStatus2& status) override;
  void write8ByteBlock(uint32_t channel, const uint8_t* block, tStatus2& status) override;
  uint32_t readStatusWord(uint32_t channel, tStatus2& status) override;

 private:
  // Answer whether the operation may go on.
  bool canTransfer(const uint8_t* buffer, uint32_t count, tStatus2& status) const;
  bool selectTEDSChannel(uint32_t channel, tStatus2& status);

  void readBytes(uint32_t control, uint32_t channel, const nKVRTL100::iControlParameterBlock& request, uint8_t* data,
                 uint32_t count, tStatus2& status);

  tOwned<nKVRTL120::tDriverProxy> driverProxy_;
  bool channelSelected_ = false;
  uint32_t selectedChannel_ = 0;
};

}  // namespace nKVSIGR100
