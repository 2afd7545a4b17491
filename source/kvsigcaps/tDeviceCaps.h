#pragma once

#include <array>
#include <cstdint>

#include "kvsigcaps/productIDs.h"
#include "kvsigcaps/tAICaps.h"
#include "kvsigcaps/tAOCaps.h"
#include "kvsigcaps/tCalibrationDescriptor.h"
#include "kvsigcaps/tTimingCaps.h"

namespace nKVSIGR100 {

// What only a device on the Conflux transport has.
struct tFirmwareFiles {
  std::array<const char*, 3> names{};  // Not read.
  uint32_t firstWord = 0;              // Not read.
  // Goes into the USB settings of the input transfer.
  uint32_t inputTransferWord = 0;
  // Goes into the USB settings of the output transfer.
  uint32_t outputTransferWord = 0;
};

// The constant description of one product identity; tCapsList.h finds it. Records live as long as the library, and
// models share the sub-records whose values are equal, so the address of a sub-record tells nothing about the model.
struct tDeviceCaps {
  const char* modelName = nullptr;
  uint32_t productID = 0;
  tFamily family = kFamily831x;
  uint32_t flags = 1;  // Not read.
  // Null only for the firmware loader.
  const tAICaps* aiCaps = nullptr;
  // Null when the model has no analog output.
  const tAOCaps* aoCaps = nullptr;
  // Null only for the firmware loader.
  const tTimingCaps* timingCaps = nullptr;
  // Null only for the firmware loader.
  const tCalibrationDescriptor* calibrationDescriptor = nullptr;
  // A class outside this library; empty for the firmware loader. Not read.
  const char* routableRegistrarClassName = nullptr;
  // Relative to "fpgaFiles/" in the install folder. Null on the 832x family, empty for the firmware loader.
  const char* fpgaImageFile = nullptr;
  tBus bus = kBusPCI;
  // Set exactly when isUSB() holds.
  const tFirmwareFiles* firmwareFiles = nullptr;

  constexpr bool isUSB() const { return bus == kBusUSB; }
};

}  // namespace nKVSIGR100
