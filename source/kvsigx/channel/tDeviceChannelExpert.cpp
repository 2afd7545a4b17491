/*
 * Ties a channel expert to one physical channel of a device and holds the range logic that inputs
 * and outputs share. Initialisation finds the channel's index in the bank, prepares the attributes
 * and only then stores the capabilities, whose presence marks the expert as ready. After that,
 * attribute lookups are filtered by what the model offers, and range requests are checked and
 * turned into volts.
 */
#include "kvsigx/channel/tDeviceChannelExpert.h"

#include <algorithm>

#include "kvsigx/support/expertSupport.h"

namespace nKVSIGX100 {
namespace {

// The position in `names` becomes the channel index, so the order of that table matters. Only the
// first configured name is compared; an empty list or a name outside the bank gives no index.
std::optional<uint32_t> findChannel(std::span<const char16_t* const> names,
                                    const tPhysicalChannelConfiguration& configuration, tStatus2& status) {
  const tStringList& physicalNames = configuration.getPhysicalChannelNameVtrRef(status);
  if (status.isFatal() || physicalNames.empty()) return {};
  for (uint32_t index = 0; index < names.size(); ++index) {
    if (physicalNames.front() == names[index]) return index;
  }
  return {};
}

}  // namespace

tAttributeBase* tDeviceChannelExpert::getAttribute(tAttributeID id, tStatus2& status) {
  if (status.isFatal()) return nullptr;
  // An own attribute that is not offered ends the search with null; the inner expert is not asked
  // for it.
  if (tAttributeBase* own = attributeTable().find(id, status)) return !caps_ || isOffered(id) ? own : nullptr;
  return getInnerExpert() ? getInnerExpert()->getAttribute(id, status) : nullptr;
}

void tDeviceChannelExpert::exportAttributes(iObjectWriter& writer, tStatus2& status) {
  attributeTable().exportTo(writer, status);
}

uint32_t tDeviceChannelExpert::getChannelIndex(tStatus2& status) const {
  return require(channelIndex_.has_value(), kStatusChannelNotInMap, status) ? *channelIndex_ : 0;
}

void tDeviceChannelExpert::initializeChannel(const tDeviceContext& context, iChannelExpert* innerExpert,
                                             std::u16string_view channelName,
                                             const tPhysicalChannelConfiguration& configuration,
                                             const tChannelBank& bank, tStatus2& status) {
  initialize(channelName, context.broker, innerExpert, status);
  channelIndex_ = findChannel(bank.names, configuration, status);
  // Without a match the attributes get neither owner nor ranges, and the channel name is added to
  // the status.
  if (!require(channelIndex_.has_value(), kStatusChannelNotInMap, status)) return addChannelNameToStatus(status);
  attributeTable().setOwner(context.broker, status);
  applyAttributeRangeInitializer(*this, bank.rangeInitializerClassName, status);
  // Stored last, so after a failed first initialisation requireInitialized still refuses the
  // expert.
  if (status.isNotFatal()) caps_ = context.caps;
}

tInterval tDeviceChannelExpert::getRequestedRange(const tRangeAttributes& attributes, const tInterval& limitBounds,
                                                  const std::optional<tInterval>& rangeBounds, tStatus2& status) {
  // Not the actual unit, which is volts as soon as a range has been chosen.
  const int32_t unit = attributes.voltageUnits.desiredValue;
  // The bounds go into the user's unit because the limits are compared, and reported, in that
  // unit. With millivolts, a bound of 10 V becomes 10000.
  const tInterval limitBoundsInUnit{convertToUnitPrefix(limitBounds.minimum, unit, status),
                                    convertToUnitPrefix(limitBounds.maximum, unit, status)};

  struct tEnd {
    const tAttribute<double>& source;
    double volts;
  };
  // Each end is decided on its own, so one may come from the range and the other from a limit.
  // With rangeLow set to -5 and a maximum of 2000 mV, the request is -5 V to 2 V. The source
  // attribute is kept so that an error can name what the user really set.
  const auto requestedEnd = [&](const tAttribute<double>& rangeEnd, const tAttribute<double>& limit,
                                tAttributeID otherLimit) -> tEnd {
    if (rangeEnd.isDefault()) {
      verifyRangeAttribute(limit, limitBoundsInUnit, otherLimit, status);
      return {limit, convertFromUnitPrefix(limit.desiredValue, unit, status)};
    }
    // No scale applies to an end of the range, so it is its own partner.
    if (rangeBounds) verifyRangeAttribute(rangeEnd, *rangeBounds, rangeEnd.id, status);
    return {rangeEnd, rangeEnd.desiredValue};
  };

  const tEnd lower = requestedEnd(attributes.rangeLow, attributes.minimum, attributes.maximum.id);
  const tEnd upper = requestedEnd(attributes.rangeHigh, attributes.maximum, attributes.minimum.id);
  // Compared in volts, since the two ends may have been given in different units. Equal ends are
  // refused as well.
  if (status.isNotFatal() && lower.volts >= upper.volts) reportLimitsNotAscending(lower.source, upper.source, status);
  return {lower.volts, upper.volts};
}

void tDeviceChannelExpert::tRangeAttributes::setActualValues(const tInterval& range, const tInterval& limits,
                                                             tStatus2& status) const {
  rangeLow.setActualValue(range.minimum, status);
  rangeHigh.setActualValue(range.maximum, status);
  voltageUnits.setActualValue(kVoltageUnitsVolts, status);
  // The limits are cut to the range: limits of -42 and 42 with a range of -10 to 10 give -10 and
  // 10.
  minimum.setActualValue(std::max(limits.minimum, range.minimum), status);
  maximum.setActualValue(std::min(limits.maximum, range.maximum), status);
}

void tDeviceChannelExpert::setScalingCoefficients(tAttribute<tVector<double>>& attribute, double offset, double gain,
                                                  tStatus2& status) {
  if (status.isFatal()) return;
  const std::array coefficients{offset, gain};
  // The write is skipped only if the attribute permits it and already holds both numbers in the
  // same order, offset before gain.
  if (!maySkipUnchangedWrite(attribute) || !std::ranges::equal(attribute.desiredValue, coefficients)) {
    attribute.setCoercedValue(tVector<double>{offset, gain}, status);
  }
  checkAllocation(attribute.getValue(status), status);
}

void tDeviceChannelExpert::placeSample(nKVSMVEL200::tDataSpecification& sample, uint32_t streamReference,
                                       uint32_t byteOffset, nKVSMVEL200::tRawDataKind kind, tStatus2& status) {
  sample.setStreamReference(streamReference, status);
  sample.setByteOffset(byteOffset, status);
  sample.setDataKind(kind, status);
}

}  // namespace nKVSIGX100
