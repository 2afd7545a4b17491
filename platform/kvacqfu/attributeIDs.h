/*
 * Gives the task attributes their numeric ids and declares the lookups between an id and its
 * textual name. The constants are grouped by the part of a task they belong to, and several are
 * meaningful only together with a neighbour that holds their unit. The numbers follow no overall
 * order, so an id has to be taken from its constant and not computed from another. All share one
 * integer type, which means that the compiler cannot notice a mix-up.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace nKVACQA100 {

// The id of a task attribute. An attribute built without an id has 0.
using tAttributeID = uint32_t;

// The name is a view and owns nothing, so its text must outlive every copy of the entry.
struct tAttributeName {
  tAttributeID id;
  std::string_view name;  // "sampleRate" for kAttributeSampleRate
};

// Every task attribute, once.
std::span<const tAttributeName> getAttributeNames();

// Empty for an id that is not a task attribute.
std::string_view getAttributeName(tAttributeID id);

// The optional keeps an unknown name apart from the id 0, which stands for an attribute built
// without an id.
std::optional<tAttributeID> findAttributeID(std::string_view name);

}  // namespace nKVACQA100

using nKVACQA100::tAttributeID;

// Channels of either direction.
inline constexpr tAttributeID kAttributeChannelType = 0x187F;
inline constexpr tAttributeID kAttributeChannelText = 0x1926;
// The calibration switch kAttributeSwitch29FC is defined from this constant, so a change here
// moves both.
inline constexpr tAttributeID kAttributeChannelOptionFlag = 0x29FC;

// Analog-input channels.
inline constexpr tAttributeID kAttributeAIMeasurementType = 0x0695;
inline constexpr tAttributeID kAttributeAITerminalConfiguration = 0x1097;
// Counted in raw sample units, so it cannot be added to a limit in volts without scaling.
inline constexpr tAttributeID kAttributeAIRawOffset = 0x191E;  // raw sample units
// The number alone does not give a voltage: read it with kAttributeAIVoltageUnits. The minimum has
// the higher id of the pair, 0x17DE against 0x17DD.
inline constexpr tAttributeID kAttributeAIMinimum = 0x17DE;    // in aiVoltageUnits
inline constexpr tAttributeID kAttributeAIMaximum = 0x17DD;    // in aiVoltageUnits
// The unit for the minimum and maximum above; the range and input limits below are in volts
// whatever it holds.
inline constexpr tAttributeID kAttributeAIVoltageUnits = 0x1094;
// Low has the higher id here, 0x1816 against 0x1815, while the output range has low first, 0x182D
// and then 0x182E.
inline constexpr tAttributeID kAttributeAIRangeLow = 0x1816;             // volts
inline constexpr tAttributeID kAttributeAIRangeHigh = 0x1815;            // volts
// The order in the list matters: element 0 is the offset and element 1 the gain.
inline constexpr tAttributeID kAttributeAIScalingCoefficients = 0x1930;  // {offset, gain}
// A second pair of limits in volts, with ids of its own; here the low one comes first.
inline constexpr tAttributeID kAttributeAIInputLimitLow = 0x22C5;        // volts
inline constexpr tAttributeID kAttributeAIInputLimitHigh = 0x22C6;       // volts
// In decibels, not a factor: for a voltage, 20 dB is a factor of 10 and -20 dB a factor of 0.1.
inline constexpr tAttributeID kAttributeAIGain = 0x1818;                 // dB
inline constexpr tAttributeID kAttributeAIGainUnits = 0x1817;
inline constexpr tAttributeID kAttributeAIResolutionUnits = 0x1764;
inline constexpr tAttributeID kAttributeAIResolution = 0x1765;
// A size in bits, so 32 means 4 bytes per sample.
inline constexpr tAttributeID kAttributeAIRawSampleSize = 0x22DA;  // bits
inline constexpr tAttributeID kAttributeAIDataJustification = 0x0050;
inline constexpr tAttributeID kAttributeAIDataTransferMechanism = 0x1821;
inline constexpr tAttributeID kAttributeAIDataTransferRequestCondition = 0x188B;
// Counts samples, not bytes; a comparison with a byte count needs the sample size as well.
inline constexpr tAttributeID kAttributeAIDataTransferCustomThreshold = 0x230C;  // samples
inline constexpr tAttributeID kAttributeAIInternalChannel = 0x2198;
inline constexpr tAttributeID kAttributeAICoupling = 0x0064;
inline constexpr tAttributeID kAttributeAIExcitationSource = 0x17F4;
// In amperes, so 4 mA is written as 0.004.
inline constexpr tAttributeID kAttributeAIExcitationValue = 0x17F5;  // amperes
inline constexpr tAttributeID kAttributeAIExcitationDCorAC = 0x17FB;
inline constexpr tAttributeID kAttributeAIExcitationVoltageOrCurrent = 0x17F6;
inline constexpr tAttributeID kAttributeAILowRateDecimationEnable = 0x2294;
inline constexpr tAttributeID kAttributeAIRawDataCompressionType = 0x22D8;
inline constexpr tAttributeID kAttributeAIRaw24BitMode = 0x2A21;
inline constexpr tAttributeID kAttributeAIAnalogTriggerDelayOption =
    0x2FBD;                                                      // non-zero: make up for the analog trigger's delay
// Meaningful only with the units attribute that follows; the same number can stand for different
// delays.
inline constexpr tAttributeID kAttributeAIFilterDelay = 0x2FED;  // in aiFilterDelayUnits
inline constexpr tAttributeID kAttributeAIFilterDelayUnits = 0x3071;

// Front-end switches that the calibration measurements set on an input channel.
inline constexpr tAttributeID kAttributeSwitch2A0D = 0x2A0D;
inline constexpr tAttributeID kAttributeSwitch2A0E = 0x2A0E;
inline constexpr tAttributeID kAttributeSwitch2FB9 = 0x2FB9;
// An alias, not a further attribute: a write through either constant addresses the same id on the
// channel.
inline constexpr tAttributeID kAttributeSwitch29FC = kAttributeChannelOptionFlag;

// Analog-output channels.
inline constexpr tAttributeID kAttributeAOOutputType = 0x1108;
// In volts, unlike the input minimum, which depends on a units attribute.
inline constexpr tAttributeID kAttributeAOMinimum = 0x1187;  // volts
inline constexpr tAttributeID kAttributeAOMaximum = 0x1186;  // volts
inline constexpr tAttributeID kAttributeAOVoltageUnits = 0x1184;
inline constexpr tAttributeID kAttributeAOTerminalConfiguration = 0x188E;
inline constexpr tAttributeID kAttributeAOResolutionType = 0x182B;
inline constexpr tAttributeID kAttributeAOResolution = 0x182C;
inline constexpr tAttributeID kAttributeAORangeLow = 0x182D;   // volts
inline constexpr tAttributeID kAttributeAORangeHigh = 0x182E;  // volts
// In decibels like the input gain, but its id lies far from that of its units, 0x0118 against
// 0x1834.
inline constexpr tAttributeID kAttributeAOGain = 0x0118;       // dB
inline constexpr tAttributeID kAttributeAOGainUnits = 0x1834;
inline constexpr tAttributeID kAttributeAODataTransferMechanism = 0x0134;
inline constexpr tAttributeID kAttributeAODataTransferRequestCondition = 0x183C;
// The list has the same length as the input's, but element 0 is zero and element 1 counts codes
// per volt: at 1000 codes per volt, 2 V comes to 2000 codes.
inline constexpr tAttributeID kAttributeAOScalingCoefficients = 0x1931;  // {0, DAC codes per volt}
inline constexpr tAttributeID kAttributeAOIdleOutputBehavior = 0x2240;
inline constexpr tAttributeID kAttributeAOExtraFlag = 0x183A;
inline constexpr tAttributeID kAttributeAOInternalFlag = 0x3105;

// Timing of every task.
inline constexpr tAttributeID kAttributeAcquisitionType = 0x1300;
// Counted per channel: 1000 on a task with two channels makes 2000 samples in all.
inline constexpr tAttributeID kAttributeSamplesPerChannel = 0x1310;
inline constexpr tAttributeID kAttributeSampleTimingType = 0x1347;
// The help of the task command uses this attribute as its example, as 0x1344 or sampleRate.
inline constexpr tAttributeID kAttributeSampleRate = 0x1344;  // S/s
inline constexpr tAttributeID kAttributeSampleClockSource = 0x1852;
// In the same unit as the sample rate, so the two can be compared directly.
inline constexpr tAttributeID kAttributeSampleClockMaximumRate = 0x22C8;  // S/s
inline constexpr tAttributeID kAttributeSampleClockTimebaseSource = 0x1308;
// The rate of the timebase in Hz, not the rate at which samples are taken; the two have separate
// ids.
inline constexpr tAttributeID kAttributeSampleClockTimebaseRate = 0x1303;  // Hz
// The start trigger and the sample clock each have a polarity id right after their terminals id;
// the two exported timebase entries have terminals alone.
inline constexpr tAttributeID kAttributeExportedStartTriggerTerminals = 0x0584;
inline constexpr tAttributeID kAttributeExportedStartTriggerPolarity = 0x0585;
inline constexpr tAttributeID kAttributeExportedSampleClockTerminals = 0x1663;
inline constexpr tAttributeID kAttributeExportedSampleClockPolarity = 0x1664;
inline constexpr tAttributeID kAttributeExportedSampleClockTimebaseTerminals = 0x18F9;
inline constexpr tAttributeID kAttributeExportedDividedSampleClockTimebaseTerminals = 0x21A1;
inline constexpr tAttributeID kAttributeSampleClockActiveEdge = 0x1301;
inline constexpr tAttributeID kAttributeSampleClockTimebaseActiveEdge = 0x18EC;
inline constexpr tAttributeID kAttributeSyncPulseSource = 0x223D;
// Both delays are in seconds, so one microsecond is 1e-6.
inline constexpr tAttributeID kAttributeSyncPulseMinimumDelay = 0x223E;  // seconds
inline constexpr tAttributeID kAttributeSyncPulseDelay = 0x223F;         // seconds
inline constexpr tAttributeID kAttributeExportedSyncPulseTerminals = 0x223C;
// Separate from the exported start trigger terminals, 0x0584, despite the similar name; the sync
// pulse and the sample clock have such a second id too.
inline constexpr tAttributeID kAttributeStartTriggerTerminal = 0x2F1E;
inline constexpr tAttributeID kAttributeSyncPulseTerminal = 0x2F85;
inline constexpr tAttributeID kAttributeSampleClockTerminal = 0x2F1B;
// Input and output have an id each, so code that serves both directions must choose by direction.
inline constexpr tAttributeID kAttributeAIBufferSizeMultiple = 0x2314;
inline constexpr tAttributeID kAttributeAOBufferSizeMultiple = 0x2315;
inline constexpr tAttributeID kAttributeUserModeTimingOption1 = 0x2552;
inline constexpr tAttributeID kAttributeUserModeTimingOption2 = 0x2553;

// Timing of one direction.
inline constexpr tAttributeID kAttributeReferenceTriggerPretriggerSamples = 0x1445;
inline constexpr tAttributeID kAttributeExportedReferenceTriggerTerminals = 0x0590;
inline constexpr tAttributeID kAttributeExportedReferenceTriggerPolarity = 0x0591;
// Follows the start trigger's terminal, 0x2F1E, in number, and is not the exported terminals id
// 0x0590.
inline constexpr tAttributeID kAttributeReferenceTriggerTerminal = 0x2F1F;
inline constexpr tAttributeID kAttributeAOTimingOption = 0x30FC;

// The clock manager.
inline constexpr tAttributeID kAttributeReferenceClockSource = 0x1316;
// In Hz; one less than the id of its source, not one more.
inline constexpr tAttributeID kAttributeReferenceClockRate = 0x1315;  // Hz
inline constexpr tAttributeID kAttributeHeldClockOption = 0x2F80;
// The three divider words have consecutive ids, 0x2A3C to 0x2A3E, in the order of their numbers.
inline constexpr tAttributeID kAttributeAIDividerWord1 = 0x2A3C;
inline constexpr tAttributeID kAttributeAIDividerWord2 = 0x2A3D;
inline constexpr tAttributeID kAttributeAIDividerWord3 = 0x2A3E;

// The start trigger.
inline constexpr tAttributeID kAttributeStartTriggerType = 0x1393;
// The digital, analog edge and analog window groups each have a source id of their own; take the
// one that belongs to the group being set.
inline constexpr tAttributeID kAttributeStartTriggerDigitalSource = 0x1407;
inline constexpr tAttributeID kAttributeStartTriggerDigitalEdge = 0x1404;
// In this group the ids fall from 0x1398 to 0x1395 as the list goes down.
inline constexpr tAttributeID kAttributeStartTriggerAnalogEdgeSource = 0x1398;
inline constexpr tAttributeID kAttributeStartTriggerAnalogEdgeSlope = 0x1397;
inline constexpr tAttributeID kAttributeStartTriggerAnalogEdgeLevel = 0x1396;
inline constexpr tAttributeID kAttributeStartTriggerAnalogEdgeHysteresis = 0x1395;
inline constexpr tAttributeID kAttributeStartTriggerAnalogWindowSource = 0x1400;
inline constexpr tAttributeID kAttributeStartTriggerAnalogWindowCondition = 0x1401;
// Top has the higher id, 0x1403 against 0x1402, and the same holds for the reference trigger's
// window.
inline constexpr tAttributeID kAttributeStartTriggerAnalogWindowTop = 0x1403;
inline constexpr tAttributeID kAttributeStartTriggerAnalogWindowBottom = 0x1402;

// The reference trigger.
inline constexpr tAttributeID kAttributeReferenceTriggerType = 0x1419;
inline constexpr tAttributeID kAttributeReferenceTriggerDigitalSource = 0x1434;
inline constexpr tAttributeID kAttributeReferenceTriggerDigitalEdge = 0x1430;
inline constexpr tAttributeID kAttributeReferenceTriggerAnalogEdgeSource = 0x1424;
inline constexpr tAttributeID kAttributeReferenceTriggerAnalogEdgeSlope = 0x1423;
inline constexpr tAttributeID kAttributeReferenceTriggerAnalogEdgeLevel = 0x1422;
inline constexpr tAttributeID kAttributeReferenceTriggerAnalogEdgeHysteresis = 0x1421;
inline constexpr tAttributeID kAttributeReferenceTriggerAnalogWindowSource = 0x1426;
inline constexpr tAttributeID kAttributeReferenceTriggerAnalogWindowCondition = 0x1427;
inline constexpr tAttributeID kAttributeReferenceTriggerAnalogWindowTop = 0x1429;
inline constexpr tAttributeID kAttributeReferenceTriggerAnalogWindowBottom = 0x1428;

// The device of an input task.
inline constexpr tAttributeID kAttributeAIBufferSize = 0x186C;         // samples per channel
inline constexpr tAttributeID kAttributeAIOnboardBufferSize = 0x230A;  // samples per channel
inline constexpr tAttributeID kAttributeAIWaitMode = 0x2232;
// In seconds: one millisecond is 0.001.
inline constexpr tAttributeID kAttributeAIWaitModeInterval = 0x22B0;  // seconds
inline constexpr tAttributeID kAttributeAIOverwriteMode = 0x1211;
inline constexpr tAttributeID kAttributeHeldDeviceOption = 0x22C7;
// Each of the three conditions has a pair of ids, the one for existence directly before the one
// for the channels.
inline constexpr tAttributeID kAttributeOverloadedChannelsExist = 0x2174;
inline constexpr tAttributeID kAttributeOverloadedChannels = 0x2175;
inline constexpr tAttributeID kAttributeOpenCurrentLoopChannelsExist = 0x2A09;
inline constexpr tAttributeID kAttributeOpenCurrentLoopChannels = 0x2A0A;
inline constexpr tAttributeID kAttributeOvercurrentChannelsExist = 0x29E6;
inline constexpr tAttributeID kAttributeOvercurrentChannels = 0x29E7;

// The device of an output task.
inline constexpr tAttributeID kAttributeAOBufferSize = 0x186D;         // samples per channel
inline constexpr tAttributeID kAttributeAOOnboardBufferSize = 0x230B;  // samples per channel
inline constexpr tAttributeID kAttributeAOWaitMode = 0x22B1;
// Also in seconds, but the constant is called WaitInterval here and WaitModeInterval on the input
// side.
inline constexpr tAttributeID kAttributeAOWaitInterval = 0x22B2;  // seconds
inline constexpr tAttributeID kAttributeAORegenerationMode = 0x1453;

// Owned by the framework; the experts only name them in reports.
inline constexpr tAttributeID kAttributeOuterScaleText = 0x17E0;  // a text of the channel's outermost expert
inline constexpr tAttributeID kAttributeTaskChannelCount = 0x2181;
