/*
 * Makes a channel expert a step of the scaling chain and words its range errors for the user. A
 * value is checked in this expert's units; only when it fails is the range carried outward through
 * the outer scalers. The report then looks up the attribute on the outermost expert, first tries
 * an error that blames the scale, and falls back to a plain out-of-range error. Lookups and
 * conversions made for a report use a separate status, so their failures do not replace the real
 * error.
 */
#include "kvsigx/channel/tScalingChannelExpert.h"

#include "kvsigx/channel/voltageRanges.h"
#include "kvsigx/support/attributeErrors.h"

namespace nKVSIGX100 {
namespace {

using tRangeError = nKVSIGR100::nKVQUOKKA_1_0::tContinuousRangeErrorDescription<double>;

}  // namespace

void tScalingChannelExpert::initialize(std::u16string_view channelName, iPrimitiveSettingsBroker* broker,
                                       iChannelExpert* innerExpert, tStatus2& status) {
  tChannelExpert::initialize(channelName, broker, innerExpert, status);
  // The base class comes first; if it fails, the status makes this call do nothing and the inner
  // scaler stays unbound.
  bindInnerScaler(innerExpert, status);
}

tObject* tScalingChannelExpert::getInterface(const tClass& requested, tStatus2& status) {
  return status.isNotFatal() && requested.is<iChannelExpertScaler>() ? this : nullptr;
}

void tScalingChannelExpert::bindOuterScaler(tStatus2& status) {
  // Without an outer expert the scaler stays null, and values count as being in the user's units
  // already.
  if (status.isFatal() || !getOuterExpert()) return;
  setOuterScaler(
      castTo<iChannelExpertScaler>(getOuterExpert()->getInterfaceOrOuter(tClass::of<iChannelExpertScaler>(), status)));
}

void tScalingChannelExpert::verifyRangeAttribute(const tAttribute<double>& attribute, const tInterval& deviceRange,
                                                 tAttributeID partnerID, tStatus2& status) {
  // An accepted value returns before the outer scalers are touched, so the check alone does not
  // bind them.
  if (status.isFatal() || isWithinRange(attribute.desiredValue, deviceRange)) return;

  tAttributeID userID = attribute.id;
  tInterval scaledRange = deviceRange;
  bool inverted = false;
  if (hasOuterScaler()) {
    // If the outer steps multiply by -2, a range of -10 to 5 becomes 20 and -10. The ends are then
    // swapped to -10 and 20, and the error names the partner, since this expert's minimum is the
    // user's maximum.
    scaledRange = {toUserUnits(deviceRange.minimum, tScaleSelector::kLowerEnd, &inverted),
                   toUserUnits(deviceRange.maximum, tScaleSelector::kUpperEnd)};
    // A scale that maps both ends to practically the same value leaves the user no range to choose
    // from, so the error gives only the channel.
    if (tTolerantDouble{scaledRange.maximum, nKVSIGR100::kFrontEndTolerance} == scaledRange.minimum) {
      return raise(status, kStatusRangeNotSupported,
                   tAttributeReport().addWStringItem(kTagChannelName, getChannelName()));
    }
    if (scaledRange.maximum < scaledRange.minimum) {
      std::swap(scaledRange.minimum, scaledRange.maximum);
      userID = partnerID;
    }
  }
  reportOutOfRange(userID, attribute.desiredValue, scaledRange, deviceRange, inverted, status);
}

void tScalingChannelExpert::reportOutOfRange(tAttributeID userID, double deviceValue, const tInterval& scaledRange,
                                             const tInterval& deviceRange, bool inverted, tStatus2& status) {
  tStatus2 dropped;
  iChannelExpert* outermost = findOutermostExpert();
  auto* userAttribute = outermost ? getAttributeAs<tAttribute<double>>(*outermost, userID, dropped) : nullptr;

  double value = deviceValue;
  // A number that the user typed is reported as it stands; a conversion is needed only if there is
  // none.
  if (!userAttribute || !userAttribute->isUserSet()) value = toUserUnits(deviceValue, tScaleSelector::kUpperEnd);
  if (userAttribute) {
    // Stored in the attribute first, so that the value read back below is the one the attribute
    // holds.
    if (!userAttribute->isUserSet()) userAttribute->setCoercedValue(value, dropped);
    value = userAttribute->desiredValue;
    reportScaledRangeError(*userAttribute, value, scaledRange, outermost, deviceRange, inverted, status);
  }
  // Already fatal when the scale was blamed, and then the general error must not follow.
  if (status.isFatal()) return;
  tRangeError report(value, userID, scaledRange.minimum, scaledRange.maximum, status);
  raise(status, kStatusValueOutOfRange, report.addWStringItem(kTagChannelName, getChannelName()));
}

void tScalingChannelExpert::reportScaledRangeError(tAttribute<double>& userAttribute, double value,
                                                   const tInterval& scaledRange, iChannelExpert* outermostExpert,
                                                   const tInterval& deviceRange, bool inverted, tStatus2& status) {
  if (status.isFatal() || !outermostExpert || value > scaledRange.maximum || value < scaledRange.minimum) return;
  auto* scaleText = castTo<tStringAttribute>(outermostExpert->getAttribute(kAttributeOuterScaleText, status));
  if (status.isFatal() || !scaleText) return;

  // A named scale is reported by its name; the two other codes serve a scale without one.
  if (const tCaseInsensitiveBasicString& scaleName = scaleText->getValue(status); !scaleName.empty()) {
    tRangeError report(value, userAttribute.id, scaledRange.minimum, scaledRange.maximum, status);
    return raise(status, kStatusScaledRangeInvalid3, report.addWStringItem(kTagScaleName, scaleName));
  }
  const double actual = userAttribute.getValue(status);
  // For a device range of -10 to 10, an actual value of 12 counts as too large. With an inverted
  // scale -12 does, because the direction is turned round.
  const bool isTooLarge = inverted ? actual < deviceRange.minimum : actual > deviceRange.maximum;
  raise(status, isTooLarge ? kStatusScaledRangeInvalid1 : kStatusScaledRangeInvalid2,
        tAttributeReport().addProperty(userAttribute.id, value));
}

double tScalingChannelExpert::toUserUnits(double value, tScaleSelector selector, bool* inverted) {
  if (!hasOuterScaler()) return value;
  tStatus2 dropped;
  // Gives the outer steps a place to write the flag when the caller did not ask for it.
  bool unasked = false;
  return getOuterScaler(dropped)->scale(value, selector, tScaleDirection::kOutwardFromHere, /*coerce=*/true,
                                        inverted ? inverted : &unasked, dropped);
}

bool tScalingChannelExpert::hasOuterScaler() {
  // A fresh status lets the lookup run even while the caller's status holds an error. Asking also
  // fixes the binding.
  tStatus2 dropped;
  return getOuterScaler(dropped) != nullptr;
}

}  // namespace nKVSIGX100
