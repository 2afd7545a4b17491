/*
 * Fills in the records of a stream chain and registers them with a private runtime. An owner calls
 * prepare, may then adjust the public records, and calls addPrimitives, which queues copies;
 * applyChainChanges puts the queue into effect. The network pair is prepared for every host but
 * registered only for a remote one, and then findSupervisor answers with the proxy's supervisor in
 * place of the user stream's.
 */
#include "kvsigr/runtime/tStreamChain.h"

#include <bit>
#include <cstdio>

#include "kvobmu/generateGUID.h"
#include "kvsigr/support/hostNames.h"

namespace nKVSIGR100 {
namespace {

using namespace nKVSTRMDR100;

// Copied by position: options[0] and options[4] get 0, options[1] to options[3] and options[5] get
// 1. Should kOptionCount grow, the added options would silently be 0.
constexpr std::array<uint32_t, tDMATransferCoordinatorPrimitiveSettings::kOptionCount> kCoordinatorOptions{0, 1, 1,
                                                                                                           1, 0, 1};

tString generatePairName() {
  struct tFields {
    uint32_t first;
    uint16_t second, third;
    std::array<uint8_t, 8> bytes;
  };
  // The cast compiles only while both sides have the same size: 4 + 2 + 2 + 8 = 16 bytes, without
  // padding.
  const auto [first, second, third, b] = std::bit_cast<tFields>(nKVOBM100::generateGUID().words());
  // 32 hex digits, 4 hyphens and the terminator take 37 characters.
  char text[40];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", first, second, third, b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7]);
  return text;
}

}  // namespace

// All ids are assigned before any record is filled, because the records refer to each other: the
// user stream names the kernel stream, the coordinator names the kernel stream and the tap, and
// the dispatcher names the user stream. Filled in earlier, those fields would copy the initial 0
// of ids.
template <class Direction>
void tStreamChain<Direction>::prepare(std::string_view dispatcherPrefix, uint32_t sampleBytes, uint32_t bufferSize,
                                      tStatus2& status) {
  ids.userStream = runtime_.assignPrimitiveID(userStream, status);
  ids.kernelStream = runtime_.assignPrimitiveID(kernelStream_, status);
  ids.tap = runtime_.assignPrimitiveID(tap, status);
  ids.coordinator = runtime_.assignPrimitiveID(coordinator, status);
  ids.proxy = runtime_.assignPrimitiveID(proxy_, status);
  ids.dispatcher = runtime_.assignPrimitiveID(dispatcher_, status);
  prepareStreams(dispatcherPrefix, sampleBytes, bufferSize, status);
  // An input's tap learns the sample size with the first sample count.
  configureTap(Direction::kIsOutput ? std::optional(sampleBytes) : std::nullopt, status);
  prepareCoordinator(sampleBytes, bufferSize);
  prepareNetworkPair(status);
}

// Both halves of the stream must carry the same dispatcher name, the prefix followed by the
// device's GUID as text. If that name cannot be allocated, the error is in the status and no field
// is set.
template <class Direction>
void tStreamChain<Direction>::prepareStreams(std::string_view dispatcherPrefix, uint32_t sampleBytes,
                                             uint32_t bufferSize, tStatus2& status) {
  tString name(dispatcherPrefix);
  name += runtime_.getDevice().toString(status.code());
  if (!checkAllocation(name, status)) return;
  userStream.bufferUpdaterDispatcherName = kernelStream_.bufferUpdaterDispatcherName = name;
  userStream.accessorDeployment = kernelStream_.accessorDeployment = nKVSTRMRL100::kAccessorDeploymentUserMode;
  userStream.kernelPrimitiveID = ids.kernelStream;
  userStream.sampleAggregateSize = sampleBytes;
  userStream.mainBufferSize = bufferSize;
}

// With 4-byte samples, prepare passes 4 for an output and the block carries that size; for an
// input it passes nothing and the attribute is left out. This changes only the record: a tap that
// is already queued or applied has its own copy and needs a changePrimitive.
template <class Direction>
void tStreamChain<Direction>::configureTap(std::optional<uint32_t> sampleBytes, tStatus2& status) {
  tDMAConfigParamBlock block;
  if (sampleBytes) block.setU32(kDMAU32AttributeSampleBytes, *sampleBytes, status);
  block.setU32(kDMAU32AttributeScanSize, 1, status);
  block.set(kDMAAttributeMode, kDMAModeStandard, status);
  block.setIndexedDMAAttribute(Direction::kDMAChannel, status);
  tap.device = runtime_.getDevice();
  tap.configuration.set(block);
}

template <class Direction>
void tStreamChain<Direction>::prepareCoordinator(uint32_t sampleBytes, uint32_t bufferSize) {
  coordinator.device = runtime_.getDevice();
  coordinator.isOutput.set(Direction::kIsOutput);
  for (size_t i = 0; i < kCoordinatorOptions.size(); ++i) coordinator.options[i].set(kCoordinatorOptions[i]);
  coordinator.bufferSize.set(bufferSize);
  coordinator.kernelStreamPrimitiveID.set(ids.kernelStream);
  coordinator.tapPrimitiveID.set(ids.tap);
  coordinator.sampleSize.set(sampleBytes);
}

// Proxy and dispatcher share one pair name, generated anew by each prepare, as well as the host
// name and connection kind. The strings are assigned first and checked for lost allocations at the
// end.
template <class Direction>
void tStreamChain<Direction>::prepareNetworkPair(tStatus2& status) {
  proxy_.pairName = dispatcher_.pairName = generatePairName();
  proxy_.hostName = dispatcher_.hostName = runtime_.getHostName();
  proxy_.connectionKind = dispatcher_.connectionKind = proxy_.kConnectionKindStream;
  dispatcher_.servedPrimitiveID = ids.userStream;
  checkAllocation(proxy_, status);
  checkAllocation(dispatcher_, status);
}

template <class Direction>
void tStreamChain<Direction>::addPrimitives(tStatus2& status) {
  runtime_.addPrimitive(userStream, userStream.kSupervisorClassName, kInUserMode, status);
  runtime_.addPrimitive(kernelStream_, kernelStream_.kSupervisorClassName, kInKernelMode, status);
  runtime_.addPrimitive(tap, tap.kSupervisorClassName, kInKernelMode, status);
  runtime_.addPrimitive(coordinator, coordinator.kSupervisorClassName, kInKernelMode, status);
  // On the local host the pair stays out of the change list. Its two ids remain allocated until
  // the runtime closes.
  if (!isRemote(status)) return;
  runtime_.addPrimitive(dispatcher_, Direction::kDispatcher, kInUserMode, status);
  runtime_.addPrimitive(proxy_, Direction::kProxy, kInNetworkProxy, status);
}

template <class Direction>
typename Direction::iSupervisor* tStreamChain<Direction>::findSupervisor(tStatus2& status) {
  auto* supervisor = runtime_.getPrimitiveSupervisor(isRemote(status) ? ids.proxy : ids.userStream, status);
  if (!require(supervisor != nullptr, kStatusMissingCollaborator, status)) return nullptr;
  auto* stream = castTo<typename Direction::iSupervisor>(supervisor);
  require(stream != nullptr, kStatusInvalidInternalArgument, status);
  return stream;
}

// addPrimitives and findSupervisor must both decide by this test, or the lookup could ask for a
// proxy that was never added.
template <class Direction>
bool tStreamChain<Direction>::isRemote(const tStatus2& status) const {
  return !isHostLocal(runtime_.getHostName().c_str(), status);
}

// The members are defined in this source file, so another direction needs its own instantiation
// here to link.
template class tStreamChain<tInputDirection>;
template class tStreamChain<tOutputDirection>;

void applyChainChanges(tPrivateRuntime& runtime, tStatus2& status) {
  // An earlier fatal error passes through untranslated, and the queued changes are left alone.
  if (status.isFatal()) return;
  runtime.applyChanges(status);
  // Clearing first lets the new code replace the framework's.
  if (status.getCode() == kStatusRuntimeFaultToTranslate) raise(status.clear(), kStatusCalibrationMeasurementFailed);
}

}  // namespace nKVSIGR100
