/*
 * Builds the compile-time tables of defaults and allowed values for output channels. A
 * tAOChannelFamily holds what differs between families, and aoChannel turns it into one row per
 * attribute, with the shared values written out in place. The 8301 table puts one more row in
 * front of the common ones.
 */
#pragma once

#include "kvsigx/ranges/tAttributeSetting.h"

namespace nKVSIGX100::nRanges {

// What differs between the output channels of the families. A list's first value is the default.
struct tAOChannelFamily {
  // Separate from the range, because the two can differ: 8301 starts with limits of 0 and 3.5
  // while its range runs from -3.5 to 3.5.
  tInterval<double> defaultLimits;  // volts
  tList<int32_t> terminalConfigurations;
  // Gives the defaults of both range rows, negated for the low one, so rangeLows has to allow the
  // negative value and rangeHighs the positive one.
  double widestRange;  // volts, either side of 0
  tAllowed<double> rangeLows;
  tAllowed<double> rangeHighs;
  tList<double> gains;  // dB
  tList<int32_t> transferModes;
  // Named apart from the list because 831x starts with the disconnected state, which is second in
  // its list. It has to be one of idleBehaviors.
  int32_t defaultIdleBehavior;
  tList<int32_t> idleBehaviors;
};

constexpr auto aoChannel(const tAOChannelFamily& family) {
  return std::array{
      firstOf(kAttributeChannelType, kEnumList<kChannelTypeAO>),
      text(kAttributeChannelText, u""),
      f64(kAttributeAOMaximum, family.defaultLimits.maximum, kAnyFiniteValue),
      f64(kAttributeAOMinimum, family.defaultLimits.minimum, kAnyFiniteValue),
      firstOf(kAttributeAOOutputType, kEnumList<kUsageTypeAOVoltage>),
      firstOf(kAttributeAOVoltageUnits, kEnumList<kVoltageUnitsVolts>),
      firstOf(kAttributeAOTerminalConfiguration, family.terminalConfigurations),
      firstOf(kAttributeAOResolutionType, kEnumList<kResolutionTypeBits>),
      firstOf(kAttributeAOResolution, kF64List<24.0>),
      f64(kAttributeAORangeLow, -family.widestRange, family.rangeLows),
      f64(kAttributeAORangeHigh, family.widestRange, family.rangeHighs),
      firstOf(kAttributeAOGainUnits, kEnumList<kGainUnitsDecibels>),
      firstOf(kAttributeAOGain, family.gains),
      firstOf(kAttributeAODataTransferMechanism, family.transferModes),
      firstOf(kAttributeAODataTransferRequestCondition, kEnumList<kOutputTransferConditionStandard>),
      choice(kAttributeAOIdleOutputBehavior, family.defaultIdleBehavior, family.idleBehaviors),
      firstOf(kAttributeChannelOptionFlag, kOffOrOn),
  };
}

inline constexpr auto kAOChannel831x = aoChannel({
    .defaultLimits = {-10, 10},
    .terminalConfigurations = kEnumList<kTerminalConfigurationDifferential, kTerminalConfigurationPseudoDifferential>,
    .widestRange = 10,
    .rangeLows = tInterval<double>{-10, 10},
    .rangeHighs = tInterval<double>{-10, 10},
    .gains = kF64List<0.0, -20.0, -40.0>,
    .transferModes = kEnumList<kTransferModeDMA>,
    .defaultIdleBehavior = kIdleOutputDisconnected,
    .idleBehaviors = kEnumList<kIdleOutputZero, kIdleOutputDisconnected, kIdleOutputHoldValue>,
});

// The single-value lists pin the range at -3.5 and 3.5, where 831x accepts an interval.
inline constexpr tAOChannelFamily kAOFamily8301{
    .defaultLimits = {0, 3.5},
    .terminalConfigurations = kEnumList<kTerminalConfigurationPseudoDifferential>,
    .widestRange = 3.5,
    .rangeLows = kF64List<-3.5>,
    .rangeHighs = kF64List<3.5>,
    .gains = kF64List<0.0>,
    .transferModes = kEnumList<kTransferModeUSB>,
    .defaultIdleBehavior = kIdleOutputZero,
    .idleBehaviors = kEnumList<kIdleOutputZero, kIdleOutputHoldValue>,
};
inline constexpr auto kAOChannel8301 =
    join(std::array{firstOf(kAttributeAOExtraFlag, kOffOrOn)}, aoChannel(kAOFamily8301));

}  // namespace nKVSIGX100::nRanges
