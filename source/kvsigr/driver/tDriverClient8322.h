#pragma once

#include "kvsigr/driver/tDriverClientBase.h"

namespace nKVSIGR100 {

// The client of the 832x family, which offers nothing beyond the common interfaces.
class tDriverClient8322 final : public tDriverClientBase {
  KV_CLASS(nKVSIGR100::tDriverClient8322, tDriverClientBase);

 private:
  tManagerChoice chooseCalibrationManager(tStatus2&) const override {
    return {.className = "nKVSIGR100::tCalibrationManager832x", .needsDeviceHost = true};
  }
  tObject* getFamilyInterface(const tClass&, tStatus2&) override { return nullptr; }
};

}  // namespace nKVSIGR100
