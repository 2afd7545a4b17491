#pragma once

namespace nKVSIGR100 {

// The two class names of one hardware primitive of the framework. Both are null where a model lacks the primitive.
struct tPrimitiveName {
  // Goes into the tGeneralIdentifier of the primitive's settings record.
  const char* primitive = nullptr;
  // The class that the framework's runtime creates to consume that record.
  const char* supervisor = nullptr;

  constexpr bool isPresent() const { return primitive != nullptr; }
};

// Every PCI, PXI and PXI Express board.
inline constexpr tPrimitiveName kPrimitiveAIController{"nKVSIGR100::tAIController",
                                                       "nKVSIGR100::tAIControllerPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveAIEventGenerator{"nKVSIGR100::tAIEventGenerator",
                                                           "nKVSIGR100::tAIEventGeneratorPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveAIDecimationFilter{"nKVSIGR100::tAIDecimationFilter",
                                                             "nKVSIGR100::tAIDecimationFilterPrimitiveSupervisor"};

// The 832x family.
inline constexpr tPrimitiveName kPrimitiveADCConfig8322{"nKVSIGR100::tADCConfig8322",
                                                        "nKVSIGR100::tADCConfig8322PrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveAIChannelConfig8322{"nKVSIGR100::tAIChannelConfig8322",
                                                              "nKVSIGR100::tAIChannelConfig8322PrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveAnalogHWTrigger8322{"nKVSIGR100::tAnalogHWTrigger8322",
                                                              "nKVSIGR100::tAnalogHWTrigger8322PrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveDDS8322{"nKVSIGR100::tDDS8322", "nKVSIGR100::tDDS8322PrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveEEPROM832x{"nKVSIGR100::tEEPROM832x",
                                                     "nKVSIGR100::tEEPROM832xPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveFPGAUpdator832x{"nKVSIGR100::tFPGAUpdator832x",
                                                          "nKVSIGR100::tFPGAUpdator832xPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveOverload8322{"nKVSIGR100::tOverload8322",
                                                       "nKVSIGR100::tOverload8322PrimitiveSupervisor"};

// The 831x and 834x families.
inline constexpr tPrimitiveName kPrimitiveADCConfig831x{"nKVSIGR100::tADCConfig831x",
                                                        "nKVSIGR100::tADCConfig831xPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveAIChannelConfig831x{"nKVSIGR100::tAIChannelConfig831x",
                                                              "nKVSIGR100::tAIChannelConfig831xPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveAIDivider831x{"nKVSIGR100::tAIDivider831x",
                                                        "nKVSIGR100::tAIDivider831xPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveAIReadPropertyRetriever{
    "nKVSIGR100::tAIReadPropertyRetriever", "nKVSIGR100::tAIReadPropertyRetrieverPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveAnalogHWTrigger831x{"nKVSIGR100::tAnalogHWTrigger831x",
                                                              "nKVSIGR100::tAnalogHWTrigger831xPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveDDS831x{"nKVSIGR100::tDDS831x", "nKVSIGR100::tDDS831xPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveEEPROM831x{"nKVSIGR100::tEEPROM831x",
                                                     "nKVSIGR100::tEEPROM831xPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveFPGAUpdator831x{"nKVSIGR100::tFPGAUpdator831x",
                                                          "nKVSIGR100::tFPGAUpdator831xPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitivePLL831x{"nKVSIGR100::tPLL831x", "nKVSIGR100::tPLL831xPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitivePLLCalDAC831x{"nKVSIGR100::tPLLCalDAC831x",
                                                        "nKVSIGR100::tPLLCalDAC831xPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveSyncPulse{"nKVSIGR100::tSyncPulse",
                                                    "nKVSIGR100::tSyncPulsePrimitiveSupervisor"};

// The timing arbitrator also serves the 830x family. Its supervisor is the only one that this library implements.
inline constexpr tPrimitiveName kPrimitiveAIAOTimingArbitrator831x{
    "nKVSIGR100::tAIAOTimingArbitrator831x", "nKVSIGR100::tAIAOTimingArbitrator831xPrimitiveSupervisor"};

// The analog output of the 8311 models.
inline constexpr tPrimitiveName kPrimitiveAOChannelConfig831x{"nKVSIGR100::tAOChannelConfig831x",
                                                              "nKVSIGR100::tAOChannelConfig831xPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveAOController{"nKVSIGR100::tAOController",
                                                       "nKVSIGR100::tAOControllerPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveAODivider831x{"nKVSIGR100::tAODivider831x",
                                                        "nKVSIGR100::tAODivider831xPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveAOEventGenerator{"nKVSIGR100::tAOEventGenerator",
                                                           "nKVSIGR100::tAOEventGeneratorPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveAOInterpolationFilter8311{
    "nKVSIGR100::tAOInterpolationFilter8311", "nKVSIGR100::tAOInterpolationFilter8311PrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveDACConfig8311{"nKVSIGR100::tDACConfig8311",
                                                        "nKVSIGR100::tDACConfig8311PrimitiveSupervisor"};

// The 830x family, reached through the Conflux transport.
inline constexpr tPrimitiveName kPrimitiveConfluxADCConfig{"nKVSIGR100::tSIGConfluxADCConfig",
                                                           "nKVSIGR100::tSIGConfluxADCConfigPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveConfluxAIChannelConfig{
    "nKVSIGR100::tSIGConfluxAIChannelConfig", "nKVSIGR100::tSIGConfluxAIChannelConfigPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveConfluxAIController{"nKVSIGR100::tSIGConfluxAIController",
                                                              "nKVSIGR100::tSIGConfluxAIControllerPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveConfluxAIDivider{"nKVSIGR100::tSIGConfluxAIDivider",
                                                           "nKVSIGR100::tSIGConfluxAIDividerPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveConfluxAIReadPropertyRetriever{
    "nKVSIGR100::tSIGConfluxAIReadPropertyRetriever",
    "nKVSIGR100::tSIGConfluxAIReadPropertyRetrieverPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveConfluxAnalogHWTrigger{
    "nKVSIGR100::tSIGConfluxAnalogHWTrigger", "nKVSIGR100::tSIGConfluxAnalogHWTriggerPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveConfluxAOChannelConfig{
    "nKVSIGR100::tSIGConfluxAOChannelConfig", "nKVSIGR100::tSIGConfluxAOChannelConfigPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveConfluxAOController{"nKVSIGR100::tSIGConfluxAOController",
                                                              "nKVSIGR100::tSIGConfluxAOControllerPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveConfluxAOInterpolationFilter{
    "nKVSIGR100::tSIGConfluxAOInterpolationFilter", "nKVSIGR100::tSIGConfluxAOInterpolationFilterPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveConfluxDDS{"nKVSIGR100::tSIGConfluxDDS",
                                                     "nKVSIGR100::tSIGConfluxDDSPrimitiveSupervisor"};
inline constexpr tPrimitiveName kPrimitiveLumaboxConfluxEEPROM{
    "nKVSIGR100::tSIGLumaboxConfluxEEPROM", "nKVSIGR100::tSIGLumaboxConfluxEEPROMPrimitiveSupervisor"};
// The library never runs this primitive, so it knows no supervisor for it.
inline constexpr tPrimitiveName kPrimitiveConfluxFPGAUpdator{"nKVSIGR100::tSIGConfluxFPGAUpdator"};

// Supervisors that stand for no hardware primitive of their own.
inline constexpr const char* kAtomicTKCCounterSupervisorName = "nKVSIGR100::tAtomicTKCCounterSupervisor";
inline constexpr const char* kRemotingCalibrationManagerSupervisorName =
    "nKVSIGR100::tRemotingCalibrationManagerSupervisor";

}  // namespace nKVSIGR100
