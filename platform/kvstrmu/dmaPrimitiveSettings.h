#pragma once

#include <array>

#include "kvdrvfu/tPrimitiveSettings.h"
#include "kvstrmu/tDMAConfigParamBlock.h"

namespace nKVSTRMDR100 {

// A setting that the framework chooses itself until it is set.
template <class T>
struct tOptionalSetting {
  T value{};
  bool isSet = false;

  void set(const T& newValue) {
    value = newValue;
    isSet = true;
  }
};

// The device's end of a DMA channel.
struct tDMATapPrimitiveSettings : nKVRTL100::tSettingsRecord<tDMATapPrimitiveSettings> {
  KV_CLASS(nKVSTRMDR100::tDMATapPrimitiveSettings, tPrimitiveSettings);
  static constexpr const char* kSupervisorClassName = "nKVSTRMDR100::tDMATapPrimitiveSupervisor";

  tGUID device;
  tOptionalSetting<tDMAConfigParamBlock> configuration;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.device, self.configuration.value, self.configuration.isSet);
  }
};

// Moves data between a tap and the kernel-mode part of a stream.
struct tDMATransferCoordinatorPrimitiveSettings : nKVRTL100::tSettingsRecord<tDMATransferCoordinatorPrimitiveSettings> {
  KV_CLASS(nKVSTRMDR100::tDMATransferCoordinatorPrimitiveSettings, tPrimitiveSettings);
  static constexpr const char* kSupervisorClassName = "nKVSTRMDR100::tDMATransferCoordinatorPrimitiveSupervisor";
  static constexpr size_t kOptionCount = 6;

  tGUID device;
  tOptionalSetting<uint32_t> isOutput;
  tOptionalSetting<uint32_t> outputRequestSize;
  // Their meanings are the framework's.
  std::array<tOptionalSetting<uint32_t>, kOptionCount> options;
  tOptionalSetting<uint32_t> bufferSize;  // aggregates
  tOptionalSetting<uint32_t> kernelStreamPrimitiveID;
  tOptionalSetting<uint32_t> tapPrimitiveID;
  tOptionalSetting<uint32_t> sampleSize;  // bytes
  // Input only.
  tOptionalSetting<uint32_t> transferSize;
  tOptionalSetting<uint64_t> totalAggregates;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    const auto pairs = [&](auto&... setting) { (visit(setting.value, setting.isSet), ...); };
    visit(self.device);
    pairs(self.isOutput, self.outputRequestSize);
    for (auto& option : self.options) pairs(option);
    pairs(self.bufferSize, self.kernelStreamPrimitiveID, self.tapPrimitiveID, self.sampleSize, self.transferSize,
          self.totalAggregates);
  }
};

}  // namespace nKVSTRMDR100
