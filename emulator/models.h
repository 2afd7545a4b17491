#pragma once

#include "kvdrvfu/iDeviceDriver.h"

namespace nKVEMU100 {

using tFamily = nKVRTL120::tDriverFamily;

struct tModel {
  std::string_view name;
  uint32_t productID;
  tFamily family;
  uint32_t aiChannelCount;
  uint32_t aoChannelCount;
};

// The 26 boards, then the firmware-loader identity of the USB devices.
std::span<const tModel> allModels();

// Null for an unknown name. Case matters.
const tModel* findModel(std::string_view name);

}  // namespace nKVEMU100
