#pragma once

#include "kvdrvfu/tPrimitiveSettings.h"

// A buffered stream is two primitives: the user-mode part, through which samples are read or written, and the
// kernel-mode part, which a DMA transfer coordinator serves. An aggregate is one sample of every channel.
namespace nKVSTRMRL100 {

inline constexpr uint32_t kAccessorDeploymentUserMode = 2;

template <class Record>
struct tBufferStreamSettings : nKVRTL100::tSettingsRecord<Record> {
  uint32_t accessorDeployment = 0;
  // The same in both parts. It ends with the text of the device's GUID.
  tString bufferUpdaterDispatcherName;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.accessorDeployment, self.bufferUpdaterDispatcherName);
  }
};

template <class Record>
struct tUserModeStreamSettings : tBufferStreamSettings<Record> {
  uint32_t kernelPrimitiveID = nKVRTL100::kNoPrimitiveID;
  uint32_t sampleAggregateSize = 0;  // bytes
  uint64_t mainBufferSize = 0;       // aggregates

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    tBufferStreamSettings<Record>::fields(self, visit);
    visit(self.kernelPrimitiveID, self.sampleAggregateSize, self.mainBufferSize);
  }
};

struct tBufferInputStreamUserModeSettings : tUserModeStreamSettings<tBufferInputStreamUserModeSettings> {
  KV_CLASS(nKVSTRMRL100::tBufferInputStreamUserModeSettings, tPrimitiveSettings);
  static constexpr const char* kSupervisorClassName = "nKVSTRMRL100::tBufferInputStreamUserModeSupervisor";

  uint64_t mirrorBufferSize = 0;  // aggregates
  bool continuous = false;
  bool overwritingAllowed = false;
  uint64_t preReferenceTriggerAggregates = 0;
  uint64_t totalAggregatesToAcquire = 0;
  bool daqEventMessaging = false;

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    tUserModeStreamSettings::fields(self, visit);
    visit(self.mirrorBufferSize, self.continuous, self.overwritingAllowed, self.preReferenceTriggerAggregates,
          self.totalAggregatesToAcquire, self.daqEventMessaging);
  }
};

struct tBufferInputStreamKernelModeSettings : tBufferStreamSettings<tBufferInputStreamKernelModeSettings> {
  KV_CLASS(nKVSTRMRL100::tBufferInputStreamKernelModeSettings, tPrimitiveSettings);
  static constexpr const char* kSupervisorClassName = "nKVSTRMRL100::tBufferInputStreamKernelModeSupervisor";
};

struct tBufferOutputStreamUserModeSettings : tUserModeStreamSettings<tBufferOutputStreamUserModeSettings> {
  KV_CLASS(nKVSTRMRL100::tBufferOutputStreamUserModeSettings, tPrimitiveSettings);
  static constexpr const char* kSupervisorClassName = "nKVSTRMRL100::tBufferOutputStreamUserModeSupervisor";

  bool regenerationAllowed = false;
  bool onlyOnboardMemory = false;
  // The primitive, and its command, that tell how many aggregates have been generated.
  uint32_t aggregatesProducedPrimitiveID = nKVRTL100::kNoPrimitiveID;
  uint32_t aggregatesProducedControlCode = 0;
  uint32_t fifoTransferRequestCondition = 0;  // bytes

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    tUserModeStreamSettings::fields(self, visit);
    visit(self.regenerationAllowed, self.onlyOnboardMemory, self.aggregatesProducedPrimitiveID,
          self.aggregatesProducedControlCode, self.fifoTransferRequestCondition);
  }
};

struct tBufferOutputStreamKernelModeSettings : tBufferStreamSettings<tBufferOutputStreamKernelModeSettings> {
  KV_CLASS(nKVSTRMRL100::tBufferOutputStreamKernelModeSettings, tPrimitiveSettings);
  static constexpr const char* kSupervisorClassName = "nKVSTRMRL100::tBufferOutputStreamKernelModeSupervisor";
};

}  // namespace nKVSTRMRL100
