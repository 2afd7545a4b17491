#include "kvsigr/runtime/tFPGAUpdator831xRuntimeManager.h"

#include "kvsigr/runtime/fpgaUpdatorCommands.h"
#include "kvsigr/settings/tFPGAUpdator831xSettings.h"

namespace nKVSIGR100 {
namespace {

// Of the sum of the two readings.
constexpr double kDegreesPerCount = 0.125;

}  // namespace

tFPGAUpdator831xRuntimeManager::tFPGAUpdator831xRuntimeManager(std::string_view hostName, const tGUID& device,
                                                               tStatus2& status)
    : tFPGAUpdatorRuntimeManager(tPrimitiveRuntime::kindOf<tFPGAUpdator831xSettings>(kPrimitiveFPGAUpdator831x),
                                 hostName, device, status) {}

void tFPGAUpdator831xRuntimeManager::writeCalDACCode(uint32_t code, tStatus2& status) {
  const tFieldBlock input(code);
  runtime_.send(kFPGAUpdatorCommandWriteCalDAC, &input, nullptr, status);
}

void tFPGAUpdator831xRuntimeManager::endSession(tStatus2& status) {
  runtime_.send(kFPGAUpdatorCommandSessionEnd, status);
}

void tFPGAUpdator831xRuntimeManager::prepareSelfCalibration(tStatus2& status) {
  runtime_.send(kFPGAUpdatorCommandPrepareSelfCal, status);
}

float tFPGAUpdator831xRuntimeManager::readBoardTemperature(tStatus2& status) {
  const int32_t first = runtime_.query<int16_t>(kFPGAUpdatorCommandReadTemperatureA, nullptr, status);
  const int32_t second = runtime_.query<int16_t>(kFPGAUpdatorCommandReadTemperatureB, nullptr, status);
  return status.isFatal() ? 0.0F : static_cast<float>((first + second) * kDegreesPerCount);
}

}  // namespace nKVSIGR100
