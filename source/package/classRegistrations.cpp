#include "kvcore.h"
#include "kvsigr/arbitration/tAIAOTimingArbitrator831xPrimitiveSupervisor.h"
#include "kvsigr/arbitration/tSupervisorStateTracker.h"
#include "kvsigr/calibration/calibrators/t831xCalibrator.h"
#include "kvsigr/calibration/calibrators/t832xCalibrator.h"
#include "kvsigr/calibration/managers/tBaseSIGCalibrationManager.h"
#include "kvsigr/calibration/managers/tCalibrationManager831x.h"
#include "kvsigr/calibration/managers/tCalibrationManager832x.h"
#include "kvsigr/calibration/managers/tRemotingCalibrationManager.h"
#include "kvsigr/calibration/managers/tSIGLumaboxCalibrationManager.h"
#include "kvsigr/calibration/managers/tSimulatedCalibrationManager.h"
#include "kvsigr/calibration/providers/t8347CalInfoProvider.h"
#include "kvsigr/calibration/providers/tLumaboxCalInfoProvider.h"
#include "kvsigr/calibration/providers/tTesseraCalInfoProvider.h"
#include "kvsigr/calibration/storage/t8347StorageStrategy.h"
#include "kvsigr/calibration/storage/tLumaboxEEPROMRuntimeManager.h"
#include "kvsigr/calibration/storage/tTesseraDefaultStorageStrategy.h"
#include "kvsigr/calibration/storage/tTesseraEEPROMRuntimeManager.h"
#include "kvsigr/driver/driverInitializers.h"
#include "kvsigr/driver/tDriverClient831x.h"
#include "kvsigr/driver/tDriverClient8322.h"
#include "kvsigr/driver/tSIGConfluxFirmwareUpdaterDriverClient.h"
#include "kvsigr/driver/tSIGLumaboxConfluxDriverClient.h"
#include "kvsigr/eeprom/maps/tEEPROMCalMap831x.h"
#include "kvsigr/eeprom/maps/tEEPROMCalMap832x.h"
#include "kvsigr/eeprom/maps/tEEPROMCalMap8347.h"
#include "kvsigr/eeprom/maps/tSIGLumaboxEEPROMCalMap.h"
#include "kvsigr/eeprom/t831xCalibrationTemperature.h"
#include "kvsigr/routing/tTopography.h"
#include "kvsigr/settings/allSettings.h"
#include "kvsigr/support/externalInterfaces.h"
#include "kvsigx/channel/tAIChannelExpert.h"
#include "kvsigx/channel/tAOChannelExpert831x.h"
#include "kvsigx/channel/tSIGPhysicalChannelSupplier.h"
#include "kvsigx/device/tAIDeviceExpert831x.h"
#include "kvsigx/device/tAIDeviceExpert8322.h"
#include "kvsigx/device/tAODeviceExpert831x.h"
#include "kvsigx/ranges/rangeInitializers.h"
#include "kvsigx/timing/tAITimingExpert.h"
#include "kvsigx/timing/tAOTimingExpert.h"

namespace nKVSIGR100 {
namespace {

using nKVOBM100::abstractClass;
using nKVOBM100::concreteClass;

// Every class that the framework can ask for by name, in the order of registration.
// clang-format off
constexpr std::initializer_list<nKVOBM100::tClassImplementation> kClasses = {
    // The 832x family, and the timing arbitrator
    abstractClass<iBoardCalibrator832x>(),
    concreteClass<tDriverClient8322>(),
    concreteClass<t832xCalibrator>(),
    concreteClass<tCalibrationManager832x>(),
    concreteClass<tDriverInitializer8322>(),
    concreteClass<tAIAOTimingArbitrator831xSettings>(),
    concreteClass<tAIAOTimingArbitrator831xPrimitiveSupervisor>(),

    // The 831x and 834x families
    abstractClass<iBoardCalibrator831x>(),
    concreteClass<tDriverClient831x>(),
    concreteClass<tTesseraEEPROMRuntimeManager>(),
    concreteClass<tTesseraCalInfoProvider>(),
    concreteClass<t8347CalInfoProvider>(),
    concreteClass<tTesseraDefaultStorageStrategy>(),
    concreteClass<t8347StorageStrategy>(),
    concreteClass<tCalibrationManager831x>(),
    concreteClass<tTEDSCommunicator>(),
    concreteClass<t831xCalibrator>(),
    concreteClass<t831xCalibrationTemperature>(),
    abstractClass<iStorageStrategy>(),
    concreteClass<tDriverInitializer831x>(),
    concreteClass<tSIGAttributeReflector>(),

    // Range initializers
#define KV_RANGE_INITIALIZER(family, group, table) \
    concreteClass<nKVSIGX100::family::t##group##AttributeRangeInitializer>(),
#include "kvsigx/ranges/rangeInitializers.def"
#undef KV_RANGE_INITIALIZER

    // Experts
    concreteClass<nKVSIGX100::tAIDeviceExpert831x>(),
    abstractClass<nKVSIGX100::tChannelExpertScaler>(),
    abstractClass<nKVSIGX100::tScalingChannelExpert>(),
    concreteClass<nKVSIGX100::tAIChannelExpert>(),
    concreteClass<nKVSIGX100::tAITimingExpert>(),
    concreteClass<nKVSIGX100::tTimingExpert>(),
    concreteClass<nKVSIGX100::tAODeviceExpert831x>(),
    concreteClass<nKVSIGX100::tAOChannelExpert831x>(),
    concreteClass<nKVSIGX100::tAOTimingExpert>(),
    concreteClass<nKVSIGX100::tSIGPhysicalChannelSupplier>(),

    // Lumabox calibration, and the calibration managers of every family
    concreteClass<tLumaboxEEPROMRuntimeManager>(),
    concreteClass<tLumaboxCalInfoProvider>(),
    concreteClass<tSIGLumaboxCalibrationManager>(),
    concreteClass<tSimulatedCalibrationManager>(),
    concreteClass<tRemotingCalibrationManager>(),
    abstractClass<tBaseSIGCalibrationManager>(),

    // The 832x device expert, the USB driver clients and the topographies
    concreteClass<nKVSIGX100::tAIDeviceExpert8322>(),
    concreteClass<tSIGConfluxFirmwareUpdaterDriverClient>(),
    concreteClass<tSIGLumaboxConfluxDriverClient>(),
    concreteClass<tTopography<kBoardPCI832x>>(),
    concreteClass<tTopography<kBoardPXI832x>>(),
    concreteClass<tTopography<kBoardFPGA832x>>(),
    concreteClass<tTopography<kBoardPXI831x>>(),
    concreteClass<tTopography<kBoardFPGA831x>>(),
    concreteClass<tTopography<kBoardFPGA831xEZK>>(),
    concreteClass<tTopography<kBoardPCI831x>>(),
    concreteClass<tTopography<kBoardPXI831xEKZ>>(),
    concreteClass<tTopography<kBoardLumabox>>(),

    // Interfaces
    abstractClass<iEventGeneratorSupervisor>(),
    abstractClass<iSupervisorStateTracker>(),
    abstractClass<iEEPROMCalMap>(),
    abstractClass<iRoutableRegistrar>(),

    // Settings records and calibration maps
    concreteClass<tAIChannelConfig8322Settings>(),
    concreteClass<tADCConfig8322Settings>(),
    concreteClass<tAnalogHWTrigger8322Settings>(),
    concreteClass<tDDS8322Settings>(),
    concreteClass<tEEPROM832xSettings>(),
    concreteClass<tEEPROMCalMap832x>(),
    concreteClass<tFPGAUpdator8322Settings>(),
    concreteClass<tOverload8322Settings>(),
    concreteClass<tEEPROMCalMap831x>(),
    concreteClass<tEEPROMCalMap8347>(),
    concreteClass<tADCConfig831xSettings>(),
    concreteClass<tAIChannelConfig831xSettings>(),
    concreteClass<tAIControllerSettings>(),
    concreteClass<tAIDivider831xSettings>(),
    concreteClass<tAnalogHWTrigger831xSettings>(),
    concreteClass<tAOChannelConfig831xSettings>(),
    concreteClass<tAOControllerSettings>(),
    concreteClass<tAODivider831xSettings>(),
    concreteClass<tAOEventGeneratorSettings>(),
    concreteClass<tAOInterpolationFilter8311Settings>(),
    concreteClass<tDACConfig8311Settings>(),
    concreteClass<tDDS831xSettings>(),
    concreteClass<tEEPROM831xSettings>(),
    concreteClass<tFPGAUpdator831xSettings>(),
    concreteClass<tAIReadPropertyRetrieverSettings>(),
    concreteClass<tPLL831xSettings>(),
    concreteClass<tPLLCalDAC831xSettings>(),
    concreteClass<tSyncPulseSettings>(),
    concreteClass<tSupervisorStateTracker>(),
    concreteClass<tAIDecimationFilterSettings>(),
    concreteClass<tAIEventGeneratorSettings>(),
    concreteClass<tRemotingCalibrationManagerSettings>(),
    concreteClass<tSIGLumaboxEEPROMCalMap>(),
};
// clang-format on

// Made before the package events of the load, and destroyed after those of the unload.
[[gnu::init_priority(1000)]] const nKVOBM100::tClassRegistrations registrations({kClasses.begin(), kClasses.size()});

}  // namespace
}  // namespace nKVSIGR100
