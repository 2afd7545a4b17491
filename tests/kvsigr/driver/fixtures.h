#pragma once

#include "kvdrvfu/iDeviceDriver.h"
#include "tests/support/tTestBoard.h"

using nKVEMU100::tBytes;
using tCodes = std::vector<uint32_t>;

// The models before the firmware loader.
inline constexpr size_t kBoardCount = 26;

inline bool hasTEDS(const nKVEMU100::tModel& model) {
  constexpr std::string_view kWithout[] = {"PXI-8311", "PXI-8311eKZ", "PXI-8345", "PXI-8315"};
  return model.family != nKVEMU100::tFamily::k832x && std::ranges::count(kWithout, model.name) == 0;
}

// A device of the 831x family whose driver answers 0 to everything, and so a product id that the library does not know.
class tUnknownProduct {
 public:
  tUnknownProduct() { nKVRTL120::loadDriver(guid_, driver_); }
  ~tUnknownProduct() { nKVRTL120::unloadDriver(guid_); }

  const tGUID& guid() const { return guid_; }
  const tCodes& codes() const { return driver_->codes; }

 private:
  struct tDriver : nKVRTL120::iDeviceDriver {
    nKVRTL120::tDriverFamily getFamily() const override { return nKVRTL120::tDriverFamily::k831x; }
    std::string getHostName() const override { return {}; }
    void control(uint32_t code, const nKVRTL100::iControlParameterBlock*, nKVRTL100::iControlParameterBlock*,
                 tStatus2&) override {
      codes.push_back(code);
    }

    tCodes codes;
  };

  tGUID guid_{{1, 2, 3, 4}};
  std::shared_ptr<tDriver> driver_ = std::make_shared<tDriver>();
};
