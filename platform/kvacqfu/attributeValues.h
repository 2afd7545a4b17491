#pragma once

#include <cstdint>

// The values of the enumerated attributes. An attribute stores them as int32_t, so the enumerations
// are unscoped; some share a number (every "none" is 10230).
namespace nKVACQA100 {

enum tChannelType : int32_t {
  kChannelTypeAI = 10100,
  kChannelTypeAO = 10102,
};

// What an input measures. The library tells the sensor types apart only by what they need of the front end.
enum tUsageTypeAI : int32_t {
  kUsageTypeAIVoltage = 10322,
  kUsageTypeAISensor1 = 10354,
  kUsageTypeAISensor2 = 10356,
  kUsageTypeAIDCSensor = 14835,
  kUsageTypeAIIEPESensor1 = 15895,
  kUsageTypeAIIEPESensor2 = 15966,
};

enum tUsageTypeAO : int32_t {
  kUsageTypeAOVoltage = 10322,
};

enum tTerminalConfiguration : int32_t {
  kTerminalConfigurationDifferential = 10106,
  kTerminalConfigurationPseudoDifferential = 12529,
};

enum tVoltageUnits : int32_t {
  kVoltageUnitsPicovolts = 10344,
  kVoltageUnitsNanovolts = 10345,
  kVoltageUnitsMicrovolts = 10346,
  kVoltageUnitsMillivolts = 10347,
  kVoltageUnitsVolts = 10348,
  kVoltageUnitsKilovolts = 10349,
};

enum tGainUnits : int32_t {
  kGainUnitsDecibels = 10138,
};

enum tResolutionType : int32_t {
  kResolutionTypeBits = 10109,
};

enum tDataJustification : int32_t {
  kDataJustificationLeft = 10209,
};

enum tDataTransferActiveTransferMode : int32_t {
  kTransferModeDMA = 10054,
  kTransferModeUSB = 12590,
};

// How full the board's FIFO is when it asks for a transfer.
enum tInputDataTransferCondition : int32_t {
  kInputTransferConditionHalfFull = 10237,
  kInputTransferConditionNotEmpty = 10241,
  kInputTransferConditionCustomThreshold = 12577,
};

enum tOutputDataTransferCondition : int32_t {
  kOutputTransferConditionStandard = 10242,
};

enum tCoupling : int32_t {
  kCouplingAC = 10045,
  kCouplingDC = 10050,
};

enum tExcitationSource : int32_t {
  kExcitationSourceExternal = 10167,
  kExcitationSourceInternal = 10200,
  kExcitationSourceNone = 10230,
};

enum tExcitationDCorAC : int32_t {
  kExcitationDC = 10050,
};

enum tExcitationVoltageOrCurrent : int32_t {
  kExcitationCurrent = 10134,
};

// The framework carries out the compression; the library only holds the choice.
enum tRawDataCompressionType : int32_t {
  kRawDataCompressionNone = 10230,
  kRawDataCompressionMethod1 = 12555,
  kRawDataCompressionMethod2 = 12556,
};

enum tFilterDelayUnits : int32_t {
  kFilterDelayUnitsSamples = 10286,
  kFilterDelayUnitsSeconds = 10364,
};

// What an output does while its task is not running.
enum tAOIdleOutputBehavior : int32_t {
  kIdleOutputZero = 12526,
  kIdleOutputDisconnected = 12527,
  kIdleOutputHoldValue = 12528,
};

enum tAcquisitionType : int32_t {
  kAcquisitionTypeContinuous = 10123,
  kAcquisitionTypeFinite = 10178,
};

enum tSampleTimingType : int32_t {
  kSampleTimingTypeSampleClock = 10388,
  kSampleTimingTypeOnDemand = 10390,
};

enum tPolarity : int32_t {
  kPolarityNormal = 10095,
  kPolarityInverted = 10096,
};

enum tEdge : int32_t {
  kEdgeFalling = 10171,
  kEdgeRising = 10280,
};

enum tHeldClockOption : int32_t {
  kHeldClockOptionNone = 10230,
  kHeldClockOption1 = 15888,
  kHeldClockOption2 = 15889,
};

enum tTriggerType : int32_t {
  kTriggerTypeAnalogEdge = 10099,
  kTriggerTypeAnalogWindow = 10103,
  kTriggerTypeDigitalEdge = 10150,
  kTriggerTypeNone = 10230,
};

enum tSlope : int32_t {
  kSlopeFalling = 10171,
  kSlopeRising = 10280,
};

enum tWindowTriggerCondition1 : int32_t {
  kWindowConditionEntering = 10163,
  kWindowConditionLeaving = 10208,
};

// How a read or write waits for the stream. Only sleeping takes an interval.
enum tWaitMode : int32_t {
  kWaitModeUntimed1 = 12524,
  kWaitModeUntimed2 = 12525,
  kWaitModeSleep = 12547,
};

enum tOverwriteMode : int32_t {
  kOverwriteModeKeepUnread = 10159,
  kOverwriteModeOverwrite = 10252,
};

enum tRegenerationMode : int32_t {
  kRegenerationAllowed = 10097,
  kRegenerationNotAllowed = 10158,
};

// Where an input stream starts to read.
enum tReadPosition : int32_t {
  kReadPositionCurrent = 10425,
  kReadPositionPretrigger = 12578,
};

}  // namespace nKVACQA100

using enum nKVACQA100::tChannelType;
using enum nKVACQA100::tUsageTypeAI;
using enum nKVACQA100::tUsageTypeAO;
using enum nKVACQA100::tTerminalConfiguration;
using enum nKVACQA100::tVoltageUnits;
using enum nKVACQA100::tGainUnits;
using enum nKVACQA100::tResolutionType;
using enum nKVACQA100::tDataJustification;
using enum nKVACQA100::tDataTransferActiveTransferMode;
using enum nKVACQA100::tInputDataTransferCondition;
using enum nKVACQA100::tOutputDataTransferCondition;
using enum nKVACQA100::tCoupling;
using enum nKVACQA100::tExcitationSource;
using enum nKVACQA100::tExcitationDCorAC;
using enum nKVACQA100::tExcitationVoltageOrCurrent;
using enum nKVACQA100::tRawDataCompressionType;
using enum nKVACQA100::tFilterDelayUnits;
using enum nKVACQA100::tAOIdleOutputBehavior;
using enum nKVACQA100::tAcquisitionType;
using enum nKVACQA100::tSampleTimingType;
using enum nKVACQA100::tPolarity;
using enum nKVACQA100::tEdge;
using enum nKVACQA100::tHeldClockOption;
using enum nKVACQA100::tTriggerType;
using enum nKVACQA100::tSlope;
using enum nKVACQA100::tWindowTriggerCondition1;
using enum nKVACQA100::tWaitMode;
using enum nKVACQA100::tOverwriteMode;
using enum nKVACQA100::tRegenerationMode;
using enum nKVACQA100::tReadPosition;
