#pragma once

#include "kvdrvfu/iDriverClient.h"
#include "kvsigcaps/tDeviceCaps.h"

namespace nKVSIGR100 {

// Identifies the device, and leaves the rest to its family.
class tDriverInitializerBase : public nKVRTL100::iDriverInitializer {
 public:
  void initializeDriver(const nKVRTL100::tDriverProxy& device, tStatus2& status) final;

 private:
  virtual void bringUp(const nKVRTL120::tDriverProxy& proxy, const tDeviceCaps& caps, bool simulated,
                       tStatus2& status) = 0;
};

// For the 832x family, whose boards need no FPGA image: brings the EEPROM to the current format.
class tDriverInitializer8322 final : public tDriverInitializerBase {
  KV_CLASS(nKVSIGR100::tDriverInitializer8322, iDriverInitializer);

 private:
  void bringUp(const nKVRTL120::tDriverProxy& proxy, const tDeviceCaps& caps, bool simulated,
               tStatus2& status) override;
};

// For the 831x, 834x and 830x families: downloads the model's FPGA image.
class tDriverInitializer831x final : public tDriverInitializerBase {
  KV_CLASS(nKVSIGR100::tDriverInitializer831x, iDriverInitializer);

 private:
  void bringUp(const nKVRTL120::tDriverProxy& proxy, const tDeviceCaps& caps, bool simulated,
               tStatus2& status) override;
};

}  // namespace nKVSIGR100
