/*
 * Sets up one analog output channel: it selects a range from the requested limits or gain, derives
 * the codes per volt and builds the output expression. Configuring links three stages, so that a
 * value passes the limit check, is scaled to a code and then goes to its place in the scan. The
 * range is selected on first need, by a configuration or by a scaling call, and is kept while its
 * attributes count as applied. The channel must be initialized first.
 */
#include "kvsigx/channel/tAOChannelExpert831x.h"

#include <algorithm>
#include <cmath>

#include "kvsigx/support/attributeErrors.h"

namespace nKVSIGX100 {
namespace {

// An output range spans four fifths of the 32-bit codes.
constexpr double kCodesPerRange = 0xCCCCCCCC;

// One step of the DAC below the top of the range.
double highestOutput(const tInterval& range, uint32_t resolutionBits) {
  // With 16 bits and a maximum of 10 V this gives (1 - 2^-15) * 10, about 9.9997 V. The step
  // equals the full span divided by 2^16 if the range is symmetric about zero.
  return (1.0 - std::ldexp(1.0, 1 - static_cast<int>(resolutionBits))) * range.maximum;
}

}  // namespace

void tAOChannelExpert831x::initialize(const tDeviceContext& context, iChannelExpert* innerExpert,
                                      std::u16string_view channelName,
                                      const tPhysicalChannelConfiguration& configuration, tStatus2& status) {
  if (!require(context.caps && context.caps->aoCaps, kStatusNullArgument, status)) return;
  const nKVSIGR100::tAOChannelCaps& channels = *context.caps->aoCaps->channels;
  aoScalingCoefficients.setDefaultValue({}, status);
  aoInternalFlag.setDefaultValue(0, status);
  initializeChannel(
      context, innerExpert, channelName, configuration,
      {std::span(nKVSIGR100::kAOChannelNames).first(channels.channelCount), channels.channelRangeInitializer}, status);
}

tObject* tAOChannelExpert831x::getInterface(const tClass& requested, tStatus2& status) {
  if (status.isNotFatal() && requested.is<iOutputProviderExpert>()) return this;
  return tScalingChannelExpert::getInterface(requested, status);
}

bool tAOChannelExpert831x::isOffered(tAttributeID id) const {
  // Every attribute but aoExtraFlag is offered on all models.
  return id != aoExtraFlag.id || caps().aoCaps->channels->extraAttributeFlag;
}

double tAOChannelExpert831x::scaleOutward(double value, tScaleSelector, bool coerce, bool*, tStatus2& status) {
  if (!requireInitialized(status)) return value;
  const auto [range, codesPerVolt] = computeScaling(status);
  // The code is converted first because the range is in volts; scaleInward confines before it
  // converts.
  const double volts = confineToRange(value / codesPerVolt, range, coerce, status);
  addChannelNameToStatus(status);
  return volts;
}

double tAOChannelExpert831x::scaleInward(double value, tScaleSelector, bool coerce, bool*, tStatus2& status) {
  if (!requireInitialized(status)) return value;
  const auto [range, codesPerVolt] = computeScaling(status);
  const double volts = confineToRange(value, range, coerce, status);
  addChannelNameToStatus(status);
  return volts * codesPerVolt;
}

void tAOChannelExpert831x::configureOutput(uint32_t streamReference, uint32_t byteOffset, tStatus2& status) {
  if (!requireInitialized(status)) return;
  placeSample(outputDataSpecification_, streamReference, byteOffset, nKVSMVEL200::tRawDataKind::kI32, status);

  const auto [range, codesPerVolt] = computeScaling(status);
  outputScale_.setScalingValues(codesPerVolt, 0.0, status);
  outputScale_.setOutputPtr(&outputDataSpecification_, status);
  setScalingCoefficients(aoScalingCoefficients, 0.0, codesPerVolt, status);

  const double maximum = aoMaximum.getValue(status);
  const double minimum = aoMinimum.getValue(status);
  outputLimits_.setScaledLimits(minimum, maximum, status);
  // The coerced maximum stops at the highest voltage the DAC can produce. On a 10 V range with 16
  // bits, a maximum of 10 becomes about 9.9997, while a maximum of 5 stays 5.
  outputLimits_.setCoercedScaledLimits(minimum, std::min(maximum, highestOutput(range, caps().aoCaps->resolutionBits)),
                                       status);
  // The limit check is the head of the chain that getOutputExpression hands out.
  outputLimits_.setOutputPtr(&outputScale_, status);
  addChannelNameToStatus(status);
}

tAOChannelExpert831x::tScaling tAOChannelExpert831x::computeScaling(tStatus2& status) {
  const tRangeAttributes attributes{aoMinimum, aoMaximum, aoVoltageUnits, aoRangeLow, aoRangeHigh, aoGain};
  if (!attributes.areApplied()) selectRange(attributes, status);
  tInterval range = attributes.getRange(status);
  // Keeps a half-determined range from reaching the callers after an error.
  if (status.isFatal()) range = kUnknownRange;
  // For -10 V to 10 V this is 3435973836 / 20, about 171.8 million codes per volt. 10 V then
  // becomes about 1.718e9, which leaves headroom below the signed 32-bit limit of about 2.147e9.
  return {range, kCodesPerRange / (range.maximum - range.minimum)};
}

void tAOChannelExpert831x::selectRange(const tRangeAttributes& attributes, tStatus2& status) {
  const tFrontEndCaps& frontEnd = *caps().aoCaps->channels->frontEnd;
  // A gain set by the user decides the range alone; the limits count only while the gain is at its
  // default.
  const tInterval request = aoGain.isDefault()
                                ? getRequestedRange(attributes, frontEnd.getWidestFrontEndRange(), std::nullopt, status)
                                : findRangeOfGain(frontEnd, aoGain.desiredValue, status);

  const tRangeChoice choice = chooseRange(frontEnd, request, status);
  aoGain.setActualValue(choice.decibels, status);
  attributes.setActualValues(choice.range, {aoMinimum.desiredValue, aoMaximum.desiredValue}, status);
  if (status.isFatal()) return;
  // The actual limits are compared, after the chosen range has been taken into account. The
  // attributes are marked as applied only past this point, so a failed selection is repeated on
  // the next call.
  if (aoMinimum.getValue(status) >= aoMaximum.getValue(status)) return reportLimitsOutsideRange(status);
  markApplied(status, aoRangeLow, aoRangeHigh, aoMinimum, aoMaximum, aoVoltageUnits, aoGain);
}

void tAOChannelExpert831x::reportLimitsNotAscending(const tAttribute<double>& lower, const tAttribute<double>& upper,
                                                    tStatus2& status) {
  raise(status, kStatusRangeLimitsInverted,
        tAttributeReport().addProperty(lower.id, lower.desiredValue).addProperty(upper.id, upper.desiredValue));
}

// The range that the user fixed, by its ends or by the gain, leaves nothing between the limits.
void tAOChannelExpert831x::reportLimitsOutsideRange(tStatus2& status) const {
  tAttributeReport report;
  const auto add = [&](const tAttribute<double>& attribute) {
    report.addProperty(attribute.id, attribute.desiredValue);
  };
  report.addWStringItem(kTagChannelName, getChannelName()).addHeader(kTagConflictingPropertiesHeader);
  add(aoMaximum);
  add(aoMinimum);
  // The units go in as a related property, since they explain the limits but are not in conflict
  // themselves.
  report.addProperty(aoVoltageUnits.id, aoVoltageUnits.desiredValue, kTagValue, kTagRelatedProperty);
  // The report names what fixed the range: its two ends if the gain is at its default, otherwise
  // the gain. Each case has its own status code.
  if (aoGain.isDefault()) {
    add(aoRangeHigh);
    add(aoRangeLow);
    raise(status, kStatusAOChannelValueOutOfRange2, report);
  } else {
    add(aoGain);
    raise(status, kStatusAOChannelValueOutOfRange1, report);
  }
}

}  // namespace nKVSIGX100
