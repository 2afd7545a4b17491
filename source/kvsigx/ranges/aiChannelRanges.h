/*
 * Builds, at compile time, the tables that give each input channel attribute its default and its
 * allowed values. A tAIChannelFamily holds what differs between families; inputFormat and
 * inputConditioning turn it into rows, and aiChannel joins the two. The helpers for 831x, 834x and
 * 830x fill in a family from a few arguments, and the constants below them are the finished
 * tables. The 832x table is joined by hand because it has one more row in the middle.
 */
#pragma once

#include "kvsigr/support/channelNames.h"
#include "kvsigx/ranges/tAttributeSetting.h"

namespace nKVSIGX100::nRanges {

// A family's input ranges, in volts.
struct tInputRanges {
  // Serves four rows at once, the minimum, the maximum and both ends of the range: 10 gives
  // defaults of -10 and 10. Both values have to be allowed by lows and highs, or a channel would
  // start outside its own range.
  double defaultRange;  // either side of 0
  tAllowed<double> lows;
  tAllowed<double> highs;
  tList<double> limitLow;  // one value each: what the inputs withstand
  tList<double> limitHigh;
};

// The voltage is a template argument because kF64List takes its values that way, which a function
// parameter could not supply. For 40.0 the default is 40, the only low is -40, the only high is
// 40, and the input limits are the same two values.
template <tF64Constant volts>
inline constexpr tInputRanges kSingleRange{volts.value, kF64List<-volts.value>, kF64List<volts>, kF64List<-volts.value>,
                                           kF64List<volts>};
// The range attributes accept anything up to 100 V either side of 0 and start at 10, while the
// input limits are fixed at 42.4. They are separate rows, so changing one does not move the other.
inline constexpr tInputRanges kRanges831x{10, tInterval<double>{-100, 100}, tInterval<double>{-100, 100},
                                          kF64List<-42.4>, kF64List<42.4>};
inline constexpr tInputRanges kRanges834x{10, tInterval<double>{-10, 10}, tInterval<double>{-10, 10}, kF64List<-10.0>,
                                          kF64List<10.0>};

// The first value becomes the default, because inputFormat passes the list to firstOf. Voltage
// therefore has to stay at the head of this list and of the two below.
inline constexpr auto kAllMeasurementTypes =
    kEnumList<kUsageTypeAIVoltage, kUsageTypeAISensor1, kUsageTypeAISensor2, kUsageTypeAIDCSensor,
              kUsageTypeAIIEPESensor1, kUsageTypeAIIEPESensor2>;
// Lacks the DC sensor type, and is used by the 834x tables whose coupling can only be AC.
inline constexpr auto kACMeasurementTypes = kEnumList<kUsageTypeAIVoltage, kUsageTypeAISensor1, kUsageTypeAISensor2,
                                                      kUsageTypeAIIEPESensor1, kUsageTypeAIIEPESensor2>;
inline constexpr auto kUnexcitedMeasurementTypes =
    kEnumList<kUsageTypeAIVoltage, kUsageTypeAISensor1, kUsageTypeAISensor2, kUsageTypeAIDCSensor>;

// Internal excitation is the default here because it stands first.
inline constexpr auto kWithExcitation =
    firstOf(kAttributeAIExcitationSource,
            kEnumList<kExcitationSourceInternal, kExcitationSourceExternal, kExcitationSourceNone>);
// The default is named apart from the list, which starts with the external source. The internal
// source is missing, so selecting it falls outside the allowed values.
inline constexpr auto kWithoutExcitation = choice(kAttributeAIExcitationSource, kExcitationSourceNone,
                                                  kEnumList<kExcitationSourceExternal, kExcitationSourceNone>);

inline constexpr auto kACCoupled = firstOf(kAttributeAICoupling, kEnumList<kCouplingAC>);
inline constexpr auto kDCCoupled = firstOf(kAttributeAICoupling, kEnumList<kCouplingDC>);
// This setting and the next allow the same two couplings and differ in their default, DC here and
// AC there. Swapping them would change how an untouched channel starts, not what it accepts.
inline constexpr auto kDCOrACCoupled = choice(kAttributeAICoupling, kCouplingDC, kEnumList<kCouplingAC, kCouplingDC>);
inline constexpr auto kACOrDCCoupled = choice(kAttributeAICoupling, kCouplingAC, kEnumList<kCouplingDC, kCouplingAC>);

// A switch starts off; one that the family does not have cannot be turned on.
constexpr tAttributeSetting offered(tAttributeID id) { return firstOf(id, kOffOrOn); }
constexpr tAttributeSetting notOffered(tAttributeID id) { return firstOf(id, kOffOnly); }

using tSwitches = std::array<tAttributeSetting, 4>;

// What differs between the input channels of the families; the defaults are what most of them have.
struct tAIChannelFamily {
  tList<int32_t> measurementTypes = kAllMeasurementTypes;
  tList<int32_t> terminalConfigurations = kEnumList<kTerminalConfigurationPseudoDifferential>;
  tInputRanges ranges;
  // Kept apart from the gains because a list need not start with its default: that of 831x starts
  // at -20 while the default stays 0. A family whose gains lack 0 has to set this field too.
  double defaultGain = 0;  // dB
  tList<double> gains;
  // The row's default is always 32, so a family that narrows this has to keep 32 in it.
  tAllowed<uint32_t> rawSampleSizes = tInterval<uint32_t>{24, 32};  // bits
  tList<int32_t> transferModes = kEnumList<kTransferModeDMA>;
  tList<int32_t> transferConditions = kEnumList<kInputTransferConditionNotEmpty, kInputTransferConditionHalfFull,
                                                kInputTransferConditionCustomThreshold>;
  tAttributeSetting coupling = kDCOrACCoupled;
  tAttributeSetting excitationSource = kWithExcitation;
  // Separate from the list below, whose first value is off, so that a family can start with the
  // decimation on, as 831x does.
  uint32_t defaultLowRateDecimation = 0;
  tList<uint32_t> lowRateDecimation = kOffOrOn;
  // Has no default worth relying on: each family here names its four switches, in the order in
  // which their rows are to stand.
  tSwitches switches;
  tList<uint32_t> raw24BitMode = kOffOrOn;
  tList<uint32_t> analogTriggerDelayOption = kOffOnly;
};

// Minimum and maximum take any finite value, whereas the low and high ends of the range are held
// to what the family allows. The terminal configuration is a choice with a fixed default, since
// the 831x list starts with the differential one; every family's list therefore has to contain the
// pseudo-differential one.
constexpr auto inputFormat(const tAIChannelFamily& family) {
  const tInputRanges& ranges = family.ranges;
  return std::array{
      firstOf(kAttributeChannelType, kEnumList<kChannelTypeAI>),
      text(kAttributeChannelText, u""),
      firstOf(kAttributeAIMeasurementType, family.measurementTypes),
      choice(kAttributeAITerminalConfiguration, kTerminalConfigurationPseudoDifferential,
             family.terminalConfigurations),
      f64(kAttributeAIRawOffset, 0, kAnyFiniteValue),
      f64(kAttributeAIMinimum, -ranges.defaultRange, kAnyFiniteValue),
      f64(kAttributeAIMaximum, ranges.defaultRange, kAnyFiniteValue),
      f64(kAttributeAIRangeLow, -ranges.defaultRange, ranges.lows),
      f64(kAttributeAIRangeHigh, ranges.defaultRange, ranges.highs),
      firstOf(kAttributeAIInputLimitLow, ranges.limitLow),
      firstOf(kAttributeAIInputLimitHigh, ranges.limitHigh),
      choice(kAttributeAIVoltageUnits, kVoltageUnitsVolts,
             kEnumList<kVoltageUnitsPicovolts, kVoltageUnitsNanovolts, kVoltageUnitsMicrovolts, kVoltageUnitsMillivolts,
                       kVoltageUnitsVolts, kVoltageUnitsKilovolts>),
      f64(kAttributeAIGain, family.defaultGain, family.gains),
      firstOf(kAttributeAIGainUnits, kEnumList<kGainUnitsDecibels>),
      firstOf(kAttributeAIResolutionUnits, kEnumList<kResolutionTypeBits>),
      firstOf(kAttributeAIResolution, kF64List<24.0>),
      u32(kAttributeAIRawSampleSize, 32, family.rawSampleSizes),
      firstOf(kAttributeAIDataJustification, kEnumList<kDataJustificationLeft>),
      firstOf(kAttributeAIDataTransferMechanism, family.transferModes),
      firstOf(kAttributeAIDataTransferRequestCondition, family.transferConditions),
      u32(kAttributeAIDataTransferCustomThreshold, 256),
  };
}

// The family's switches are spliced in between two fixed groups of rows. Their number is part of
// the array type, so a family with fewer than four could not simply leave one out; it marks it as
// not offered.
constexpr auto inputConditioning(const tAIChannelFamily& family) {
  return join(
      std::array{
          family.coupling,
          family.excitationSource,
          f64(kAttributeAIExcitationValue, 0, kAnyFiniteValue),
          firstOf(kAttributeAIExcitationDCorAC, kEnumList<kExcitationDC>),
          firstOf(kAttributeAIExcitationVoltageOrCurrent, kEnumList<kExcitationCurrent>),
          u32(kAttributeAILowRateDecimationEnable, family.defaultLowRateDecimation, family.lowRateDecimation),
      },
      family.switches,
      std::array{
          firstOf(kAttributeAIRawDataCompressionType,
                  kEnumList<kRawDataCompressionNone, kRawDataCompressionMethod1, kRawDataCompressionMethod2>),
          firstOf(kAttributeAIRaw24BitMode, family.raw24BitMode),
          firstOf(kAttributeAIAnalogTriggerDelayOption, family.analogTriggerDelayOption),
          f64(kAttributeAIFilterDelay, 0, kAnyFiniteValue),
          firstOf(kAttributeAIFilterDelayUnits, kEnumList<kFilterDelayUnitsSeconds, kFilterDelayUnitsSamples>),
      });
}

constexpr auto aiChannel(const tAIChannelFamily& family) {
  return join(inputFormat(family), inputConditioning(family));
}

// Designated initialisers have to follow the order in which tAIChannelFamily declares its fields.
// Those left out keep the defaults there, so these channels couple DC or AC, starting with DC, and
// use DMA.
constexpr auto aiChannel831x(tList<int32_t> measurementTypes, tList<double> gains,
                             const tAttributeSetting& excitationSource) {
  return aiChannel({
      .measurementTypes = measurementTypes,
      .terminalConfigurations = kEnumList<kTerminalConfigurationDifferential, kTerminalConfigurationPseudoDifferential>,
      .ranges = kRanges831x,
      .gains = gains,
      .excitationSource = excitationSource,
      .defaultLowRateDecimation = 1,
      .switches = {offered(kAttributeSwitch2A0D), offered(kAttributeSwitch2A0E), offered(kAttributeSwitch29FC),
                   notOffered(kAttributeSwitch2FB9)},
  });
}

inline constexpr auto kAIChannel831x =
    aiChannel831x(kAllMeasurementTypes, kF64List<-20.0, -10.0, 0.0, 10.0, 20.0, 30.0>, kWithExcitation);
// Excitation starts at none and the IEPE types are left out of the measurement types. The gain
// still starts at 0, which is in the list.
inline constexpr auto kAIChannel8315 =
    aiChannel831x(kUnexcitedMeasurementTypes, kF64List<0.0, 17.0, 23.0, 30.0>, kWithoutExcitation);

inline constexpr auto kTwoGains = kF64List<0.0, 20.0>;
inline constexpr auto kFourGains = kF64List<0.0, 10.0, 20.0, 30.0>;
inline constexpr tSwitches kSwitches834x{offered(kAttributeSwitch2A0E), offered(kAttributeSwitch2A0D),
                                         offered(kAttributeSwitch2FB9), offered(kAttributeSwitch29FC)};
// The same switches as above with the last two exchanged. Only the order of the rows differs, not
// what is offered.
inline constexpr tSwitches kSwitches834x4Gain{offered(kAttributeSwitch2A0E), offered(kAttributeSwitch2A0D),
                                              offered(kAttributeSwitch29FC), offered(kAttributeSwitch2FB9)};

// The switches are the last parameter so that a table can leave them out. Of the tables below only
// kAIChannel834x4Gain passes its own; kAIChannel834x4GainACDC has four gains as well but uses the
// common order.
constexpr auto aiChannel834x(tList<int32_t> measurementTypes, tList<double> gains, const tAttributeSetting& coupling,
                             const tAttributeSetting& excitationSource, const tSwitches& switches = kSwitches834x) {
  return aiChannel({
      .measurementTypes = measurementTypes,
      .ranges = kRanges834x,
      .gains = gains,
      .coupling = coupling,
      .excitationSource = excitationSource,
      .switches = switches,
      .analogTriggerDelayOption = kOffOrOn,
  });
}

inline constexpr auto kAIChannel834x4Gain =
    aiChannel834x(kACMeasurementTypes, kFourGains, kACCoupled, kWithExcitation, kSwitches834x4Gain);
inline constexpr auto kAIChannel834x2Gain = aiChannel834x(kACMeasurementTypes, kTwoGains, kACCoupled, kWithExcitation);
inline constexpr auto kAIChannel834x2GainDC =
    aiChannel834x(kAllMeasurementTypes, kTwoGains, kDCCoupled, kWithoutExcitation);
inline constexpr auto kAIChannel834x2GainACDC =
    aiChannel834x(kAllMeasurementTypes, kTwoGains, kACOrDCCoupled, kWithExcitation);
inline constexpr auto kAIChannel834x4GainACDC =
    aiChannel834x(kAllMeasurementTypes, kFourGains, kACOrDCCoupled, kWithExcitation);

// The gain list has to hold a value, since its first one becomes the default. For 8302 that is
// -20; the struct's default of 0 would not be among the allowed gains.
constexpr auto aiChannel830x(const tInputRanges& range, tList<double> gain) {
  return aiChannel({
      .ranges = range,
      .defaultGain = gain.values[0],
      .gains = gain,
      .rawSampleSizes = kU32List<32>,
      .transferModes = kEnumList<kTransferModeUSB>,
      .transferConditions = kEnumList<kInputTransferConditionNotEmpty>,
      .lowRateDecimation = kOffOnly,
      .switches = {offered(kAttributeSwitch2A0D), offered(kAttributeSwitch2A0E), notOffered(kAttributeSwitch2FB9),
                   offered(kAttributeSwitch29FC)},
  });
}

inline constexpr auto kAIChannel8301 = aiChannel830x(kSingleRange<10.0>, kF64List<0.0>);
inline constexpr auto kAIChannel8302 = aiChannel830x(kSingleRange<40.0>, kF64List<-20.0>);

// A named object rather than an argument, because inputFormat and inputConditioning are called on
// it separately below.
inline constexpr tAIChannelFamily kAIFamily832x{
    .ranges = kSingleRange<10.0>,
    .gains = kF64List<0.0>,
    .rawSampleSizes = kU32List<32>,
    .switches = {notOffered(kAttributeSwitch2A0D), notOffered(kAttributeSwitch2A0E), notOffered(kAttributeSwitch29FC),
                 offered(kAttributeSwitch2FB9)},
    .raw24BitMode = kOffOnly,
};

// On the other families the channel expert takes the internal channels from the capability record.
inline constexpr const char16_t* kInternalChannels832x[] = {
    nKVSIGR100::kInternalChannelExternal, nKVSIGR100::kInternalChannel5VReference, nKVSIGR100::kInternalChannelGround};
// The internal channel row goes between the two halves, which is why aiChannel is not used. Its
// default is the first entry of the array, the external channel, so reordering that array would
// change the default.
inline constexpr auto kAIChannel832x =
    join(inputFormat(kAIFamily832x),
         std::array{text(kAttributeAIInternalChannel, kInternalChannels832x[0], listOf(kInternalChannels832x))},
         inputConditioning(kAIFamily832x));

}  // namespace nKVSIGX100::nRanges
