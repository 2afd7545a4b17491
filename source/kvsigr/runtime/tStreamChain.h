#pragma once

#include "kvsigr/runtime/tPrivateRuntime.h"
#include "kvstrmu/bufferStreamSettings.h"
#include "kvstrmu/dmaPrimitiveSettings.h"
#include "kvstrmu/streamSupervisors.h"
#include "kvstrmu/tNetworkProxyPrimitiveSettings.h"

namespace nKVSIGR100 {

struct tInputDirection {
  using tUserStream = nKVSTRMRL100::tBufferInputStreamUserModeSettings;
  using tKernelStream = nKVSTRMRL100::tBufferInputStreamKernelModeSettings;
  using iSupervisor = nKVSMVRL100::iBufferInputStreamPrimitiveSupervisor;
  static constexpr bool kIsOutput = false;
  static constexpr uint32_t kDMAChannel = 1;
  static constexpr auto kProxy = nKVSMVRL100::tNetworkProxyPrimitiveSettings::kInputProxyClassName;
  static constexpr auto kDispatcher = nKVSMVRL100::tNetworkProxyPrimitiveSettings::kInputDispatcherClassName;
};

struct tOutputDirection {
  using tUserStream = nKVSTRMRL100::tBufferOutputStreamUserModeSettings;
  using tKernelStream = nKVSTRMRL100::tBufferOutputStreamKernelModeSettings;
  using iSupervisor = nKVSMVRL100::iBufferOutputStreamPrimitiveSupervisor;
  static constexpr bool kIsOutput = true;
  static constexpr uint32_t kDMAChannel = 0;
  static constexpr auto kProxy = nKVSMVRL100::tNetworkProxyPrimitiveSettings::kOutputProxyClassName;
  static constexpr auto kDispatcher = nKVSMVRL100::tNetworkProxyPrimitiveSettings::kOutputDispatcherClassName;
};

// The framework's primitives that carry the samples of one channel between a private runtime's owner and its board: a
// buffered stream, its DMA, and a network pair when the board is on another host.
template <class Direction>
class tStreamChain {
 public:
  struct tIDs {
    uint32_t userStream, kernelStream, tap, coordinator, proxy, dispatcher;
  };

  explicit tStreamChain(tPrivateRuntime& runtime) : runtime_(runtime) {}

  // Gives all six records their ids, and fills in what does not depend on the direction.
  void prepare(std::string_view dispatcherPrefix, uint32_t sampleBytes, uint32_t bufferSize, tStatus2& status);
  void configureTap(std::optional<uint32_t> sampleBytes, tStatus2& status);
  void addPrimitives(tStatus2& status);
  // The stream's supervisor, or its proxy's. Null with kStatusMissingCollaborator when there is none, and with
  // kStatusInvalidInternalArgument when it is of another kind.
  typename Direction::iSupervisor* findSupervisor(tStatus2& status);

  tIDs ids{};
  typename Direction::tUserStream userStream;
  nKVSTRMDR100::tDMATapPrimitiveSettings tap;
  nKVSTRMDR100::tDMATransferCoordinatorPrimitiveSettings coordinator;

 private:
  void prepareStreams(std::string_view dispatcherPrefix, uint32_t sampleBytes, uint32_t bufferSize, tStatus2& status);
  void prepareCoordinator(uint32_t sampleBytes, uint32_t bufferSize);
  void prepareNetworkPair(tStatus2& status);
  bool isRemote(const tStatus2& status) const;

  tPrivateRuntime& runtime_;
  typename Direction::tKernelStream kernelStream_;
  nKVSMVRL100::tNetworkProxyPrimitiveSettings proxy_;
  nKVSMVRL100::tNetworkProxyPrimitiveSettings dispatcher_;
};

// The flag of changePrimitive: the records of the data path go with one, those of the converters with the other.
inline constexpr uint32_t kConverterChange = 0;
inline constexpr uint32_t kDataPathChange = 1;

// Applies the queued changes. The framework's kStatusRuntimeFaultToTranslate becomes
// kStatusCalibrationMeasurementFailed.
void applyChainChanges(tPrivateRuntime& runtime, tStatus2& status);

}  // namespace nKVSIGR100
