#include "emulator/clockChain.h"
#include "emulator/faults.h"
#include "emulator/supervisors/controllers.h"
#include "emulator/supervisors/networkPair.h"
#include "emulator/supervisors/streams.h"
#include "emulator/supervisors/tRemotingSupervisor.h"
#include "emulator/tEmulatedSupervisor.h"
#include "emulator/tFPGARegisters.h"
#include "emulator/tPartSupervisor.h"

namespace nKVEMU100 {
namespace {

using nKVOBM100::tClassImplementation;
using enum nKVRTL120::tDriverFamily;
using tPlain = tEmulatedSupervisor;

template <class Supervisor>
constexpr tClassImplementation supervisor(std::string_view className) {
  tClassImplementation entry = nKVOBM100::concreteClass<Supervisor>();
  entry.id = nKVOBM100::tClassID(className);
  return entry;
}

// The framework's supervisors, by the names under which the plug-in asks for them.
// clang-format off
constexpr tClassImplementation kSupervisors[] = {
    // The classes that they name as their own, and are deleted through
    nKVOBM100::concreteClass<tEmulatedSupervisor>(),
    nKVOBM100::concreteClass<tNetworkProxy>(),
    nKVOBM100::concreteClass<tNetworkDispatcher>(),

    // Converters and channels
    supervisor<tPlain>("nKVSIGR100::tADCConfig8322PrimitiveSupervisor"),
    supervisor<tPlain>("nKVSIGR100::tADCConfig831xPrimitiveSupervisor"),
    supervisor<tPlain>("nKVSIGR100::tSIGConfluxADCConfigPrimitiveSupervisor"),
    supervisor<tPlain>("nKVSIGR100::tDACConfig8311PrimitiveSupervisor"),
    supervisor<tPlain>("nKVSIGR100::tAIChannelConfig8322PrimitiveSupervisor"),
    supervisor<tPlain>("nKVSIGR100::tAIChannelConfig831xPrimitiveSupervisor"),
    supervisor<tPlain>("nKVSIGR100::tSIGConfluxAIChannelConfigPrimitiveSupervisor"),
    supervisor<tPlain>("nKVSIGR100::tAOChannelConfig831xPrimitiveSupervisor"),
    supervisor<tPlain>("nKVSIGR100::tSIGConfluxAOChannelConfigPrimitiveSupervisor"),

    // Faults
    supervisor<tFaultSupervisor>("nKVSIGR100::tOverload8322PrimitiveSupervisor"),
    supervisor<tFaultSupervisor>("nKVSIGR100::tAIReadPropertyRetrieverPrimitiveSupervisor"),
    supervisor<tFaultSupervisor>("nKVSIGR100::tSIGConfluxAIReadPropertyRetrieverPrimitiveSupervisor"),

    // Controllers and event generators
    supervisor<tInputControllerSupervisor>("nKVSIGR100::tAIControllerPrimitiveSupervisor"),
    supervisor<tInputControllerSupervisor>("nKVSIGR100::tSIGConfluxAIControllerPrimitiveSupervisor"),
    supervisor<tOutputControllerSupervisor>("nKVSIGR100::tAOControllerPrimitiveSupervisor"),
    supervisor<tOutputControllerSupervisor>("nKVSIGR100::tSIGConfluxAOControllerPrimitiveSupervisor"),
    supervisor<tPlain>("nKVSIGR100::tAIEventGeneratorPrimitiveSupervisor"),
    supervisor<tPlain>("nKVSIGR100::tAOEventGeneratorPrimitiveSupervisor"),

    // The clock chain
    supervisor<tDDS8322Supervisor>("nKVSIGR100::tDDS8322PrimitiveSupervisor"),
    supervisor<tArbitratedDDSSupervisor>("nKVSIGR100::tDDS831xPrimitiveSupervisor"),
    supervisor<tArbitratedDDSSupervisor>("nKVSIGR100::tSIGConfluxDDSPrimitiveSupervisor"),
    supervisor<tInputDividerSupervisor>("nKVSIGR100::tAIDivider831xPrimitiveSupervisor"),
    supervisor<tInputDividerSupervisor>("nKVSIGR100::tSIGConfluxAIDividerPrimitiveSupervisor"),
    supervisor<tOutputDividerSupervisor>("nKVSIGR100::tAODivider831xPrimitiveSupervisor"),
    supervisor<tSyncPulseSupervisor>("nKVSIGR100::tSyncPulsePrimitiveSupervisor"),
    supervisor<tPlain>("nKVSIGR100::tPLL831xPrimitiveSupervisor"),
    supervisor<tPlain>("nKVSIGR100::tPLLCalDAC831xPrimitiveSupervisor"),
    supervisor<tPlain>("nKVSIGR100::tAIDecimationFilterPrimitiveSupervisor"),
    supervisor<tPlain>("nKVSIGR100::tAOInterpolationFilter8311PrimitiveSupervisor"),
    supervisor<tOutputDividerSupervisor>("nKVSIGR100::tSIGConfluxAOInterpolationFilterPrimitiveSupervisor"),

    // EEPROMs and registers
    supervisor<tPartSupervisor<tEEPROM, k832x>>("nKVSIGR100::tEEPROM832xPrimitiveSupervisor"),
    supervisor<tPartSupervisor<tEEPROM, k831x, k834x>>("nKVSIGR100::tEEPROM831xPrimitiveSupervisor"),
    supervisor<tPartSupervisor<tEEPROM, k830x>>("nKVSIGR100::tSIGLumaboxConfluxEEPROMPrimitiveSupervisor"),
    supervisor<tPartSupervisor<tFPGARegisters, k832x>>("nKVSIGR100::tFPGAUpdator832xPrimitiveSupervisor"),
    supervisor<tPartSupervisor<tFPGARegisters, k831x, k834x>>("nKVSIGR100::tFPGAUpdator831xPrimitiveSupervisor"),

    // The stream of a task
    supervisor<tTaskTransferSupervisor>("nKVSTRMDR100::tDMATransferPrimitiveSupervisor"),

    // The streams of the private runtimes
    supervisor<tInputStreamSupervisor>("nKVSTRMRL100::tBufferInputStreamUserModeSupervisor"),
    supervisor<tKernelInputStreamSupervisor>("nKVSTRMRL100::tBufferInputStreamKernelModeSupervisor"),
    supervisor<tOutputStreamSupervisor>("nKVSTRMRL100::tBufferOutputStreamUserModeSupervisor"),
    supervisor<tKernelOutputStreamSupervisor>("nKVSTRMRL100::tBufferOutputStreamKernelModeSupervisor"),
    supervisor<tPlain>("nKVSTRMDR100::tDMATapPrimitiveSupervisor"),
    supervisor<tPlain>("nKVSTRMDR100::tDMATransferCoordinatorPrimitiveSupervisor"),
    supervisor<tNetworkProxy>("nKVSMVRL100::tInputStreamNetworkProxySupervisor"),
    supervisor<tNetworkDispatcher>("nKVSMVRL100::tInputStreamNetworkDispatcherSupervisor"),
    supervisor<tNetworkProxy>("nKVSMVRL100::tOutputStreamNetworkProxySupervisor"),
    supervisor<tNetworkDispatcher>("nKVSMVRL100::tOutputStreamNetworkDispatcherSupervisor"),

    // Calibration from another host
    supervisor<tRemotingSupervisor>("nKVSIGR100::tRemotingCalibrationManagerSupervisor"),

    // Triggers and their counters
    supervisor<tPlain>("nKVSIGR100::tAnalogHWTrigger8322PrimitiveSupervisor"),
    supervisor<tPlain>("nKVSIGR100::tAnalogHWTrigger831xPrimitiveSupervisor"),
    supervisor<tPlain>("nKVSIGR100::tSIGConfluxAnalogHWTriggerPrimitiveSupervisor"),
    supervisor<tPlain>("nKVSIGR100::tAtomicTKCCounterSupervisor"),
    supervisor<tPlain>("nKVTKCR100::tTKCCounterPrimitiveSupervisor"),
};
// clang-format on

const nKVOBM100::tClassRegistrations registrations(kSupervisors);

}  // namespace
}  // namespace nKVEMU100
