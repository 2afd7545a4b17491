#pragma once

#include "kvdrvfu/iDriverClient.h"

namespace nKVSIGR100 {

// The client of a USB device that is waiting for its firmware: the framework needs one, but there is nothing to do.
class tSIGConfluxFirmwareUpdaterDriverClient final : public nKVRTL120::iDriverClient {
  KV_CLASS(nKVSIGR100::tSIGConfluxFirmwareUpdaterDriverClient, iDriverClient);
  void attachDevice(const nKVRTL120::tDriverProxy&, tStatus2&) override {}
  void deviceOperationA(tStatus2&) override {}
  void deviceOperationB(tStatus2&) override {}
  tObject* getInterface(const tClass&, tStatus2&) override { return nullptr; }
};

}  // namespace nKVSIGR100
