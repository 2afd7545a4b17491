/*
 * Turns the attributes requested for one analog input channel into a range, a linear scaling and
 * an input expression for its raw samples. A verification settles the excitation current first,
 * then the sample format and its place in the scan, then the range, and derives gain and offset
 * from these. The range is selected on first need, so a scaling call made before a verification
 * can select it too. The sample width and the presence of the scanning protocol are shared state
 * on which later scaling results depend.
 */
#include "kvsigx/channel/tAIChannelExpert.h"

#include <algorithm>

#include "kvsigx/support/attributeErrors.h"
#include "kvsigx/support/expertSupport.h"

namespace nKVSIGX100 {
namespace {

using nKVSIGR100::kFamily832x;
using nKVSIGR100::tFrontEndCodes;

constexpr uint32_t kPlainSampleBits = 32;
constexpr uint32_t kPackedSampleBits = 24;

// A current source, and the requests that it serves, in amperes. The first that fits and that the model has is taken.
struct tCurrentSource {
  double nominal;
  tInterval serves;
};

// Order matters because the intervals overlap. A request for 0.015 takes 0.01 where the front end
// has it and 0.004 where it does not. The last entry is reached only by requests from 0.002 to
// 0.0022 on a front end without 0.004. Each nominal lies within its own interval, so a current
// that was snapped once snaps to itself again on the same front end.
constexpr tCurrentSource kCurrentSources[] = {{0.01, {0.01, 0.02}}, {0.004, {0.002, 0.02}}, {0.0021, {0.002, 0.0022}}};

// The currents that a front end offers, in the order of its table.
class tAvailableCurrents {
 public:
  explicit tAvailableCurrents(const tFrontEndCodes& codes) {
    for (size_t index = 0; index < codes.excitation.size(); ++index) {
      // Invalid entries leave no gap: the valid currents are packed at the front. The array has
      // the type of the table it is filled from, so it cannot overflow.
      if (codes.excitationValid[index]) currents_[count_++] = codes.excitation[index];
    }
  }

  // The span points into this object and is valid only while the object lives.
  std::span<const double> list() const { return {currents_.data(), count_}; }

  std::optional<double> findNominal(double requested) const {
    for (const auto& [nominal, serves] : kCurrentSources) {
      // Both ends of an interval count as inside. The nominal is matched by exact equality, so the
      // front end's table must hold the same double as kCurrentSources.
      if (requested >= serves.minimum && requested <= serves.maximum && std::ranges::count(list(), nominal) != 0)
        return nominal;
    }
    return {};
  }

 private:
  decltype(tFrontEndCodes::excitation) currents_{};
  size_t count_ = 0;
};

void refuseCurrent(double requested, std::span<const double> accepted, tStatus2& status) {
  raise(status, kStatusValueOutOfRange,
        tAttributeReport()
            .addF64ListItem(kTagAcceptedValues, accepted)
            .addPropertyF64ValueItems(kAttributeAIExcitationValue, requested));
}

template <class Protocol>
tObject* provideProtocol(tOwned<Protocol>& protocol, std::u16string_view channelName, tStatus2& status) {
  if (!protocol) {
    tOwned<Protocol> created = create<Protocol>(status);
    if (created) created->setChannelName(channelName, status);
    // The member is set only after the name was accepted too. A failure therefore leaves it null,
    // and the next request tries again.
    if (status.isNotFatal()) protocol = std::move(created);
  }
  return protocol.get();
}

}  // namespace

void tAIChannelExpert::initialize(const tDeviceContext& context, iChannelExpert* innerExpert,
                                  std::u16string_view channelName, const tPhysicalChannelConfiguration& configuration,
                                  uint32_t storageProperty, tStatus2& status) {
  if (!require(context.caps && context.caps->aiCaps, kStatusNullArgument, status)) return;
  const nKVSIGR100::tAIChannelCaps& channels = *context.caps->aiCaps->channels;
  storageProperty_ = storageProperty;
  // Only the first channelCount names of the list are accepted: a model with 8 inputs knows the
  // first 8 names.
  initializeChannel(
      context, innerExpert, channelName, configuration,
      {std::span(nKVSIGR100::kAIChannelNames).first(channels.channelCount), channels.channelRangeInitializer}, status);
  aiScalingCoefficients.setDefaultValue({}, status);

  // The 832x family's range initializer has its own list.
  if (status.isFatal() || context.caps->family == kFamily832x) return;
  internalChannelFlyweight_ = {channels.internalChannelNames.data(), channels.internalChannelNames.size()};
  aiInternalChannel.setDefaultValue(nKVSIGR100::kInternalChannelExternal, status);
  aiInternalChannel.setRange(internalChannelFlyweight_, status);
}

tObject* tAIChannelExpert::getInterface(const tClass& requested, tStatus2& status) {
  if (status.isFatal()) return nullptr;
  if (requested.is<iInputProviderExpert>()) return this;
  // Creating this protocol has a side effect: from then on computeScaling includes aiRawOffset.
  if (requested.is<nKVSYNP100::iSynchronousScanningProtocol>())
    return provideProtocol(scanningProtocol_, getChannelName(), status);
  if (requested.is<nKVSYNP100::iTrackHoldProtocol>())
    return provideProtocol(trackHoldProtocol_, getChannelName(), status);
  return tScalingChannelExpert::getInterface(requested, status);
}

tAttributeBase* tAIChannelExpert::getAttributeVariant(tAttributeID, uint32_t, tStatus2& status) {
  return refuse(kStatusNotImplemented, status);
}

const nKVSMVEL200::iInputExpression* tAIChannelExpert::getInputExpression(tStatus2& status) {
  return status.isFatal() ? nullptr : &inputExpression_;
}

bool tAIChannelExpert::isOffered(tAttributeID id) const {
  if (id == aiDataTransferCustomThreshold.id) return transferFeatures().customThreshold;
  if (id == aiRawDataCompressionType.id) return transferFeatures().packedSamples;
  return true;
}

double tAIChannelExpert::scaleOutward(double value, tScaleSelector, bool coerce, bool*, tStatus2& status) {
  if (!requireInitialized(status)) return value;
  const tInterval range = computeRange(nullptr, status);
  const auto [gain, offset] = computeScaling(range, status);
  // The conversion comes first because the range is in volts, as is the result.
  const double volts = confineToRange(gain * value + offset, range, coerce, status);
  addChannelNameToStatus(status);
  return volts;
}

double tAIChannelExpert::scaleInward(double value, tScaleSelector, bool coerce, bool*, tStatus2& status) {
  if (!requireInitialized(status)) return value;
  const tInterval range = computeRange(nullptr, status);
  const auto [gain, offset] = computeScaling(range, status);
  // Here the value is already in volts, so it is confined before the conversion to raw units.
  const double volts = confineToRange(value, range, coerce, status);
  addChannelNameToStatus(status);
  return (volts - offset) / gain;
}

void tAIChannelExpert::verifyExcitation(uint32_t streamReference, uint32_t byteOffset,
                                        tTriggerSourceRange* triggerRange, tStatus2& status) {
  if (!requireInitialized(status)) return;
  coerceExcitationCurrent(status);
  configureInputScaling(streamReference, byteOffset, triggerRange, status);
  addChannelNameToStatus(status);
}

tInterval tAIChannelExpert::computeRange(tTriggerSourceRange* triggerRange, tStatus2& status) {
  const tRangeAttributes attributes{aiMinimum, aiMaximum, aiVoltageUnits, aiRangeLow, aiRangeHigh, aiGain};
  // A range that is already applied is kept, so repeated calls work with the same one.
  if (!attributes.areApplied()) selectRange(attributes, status);
  const tInterval range = attributes.getRange(status);
  if (status.isFatal()) return kUnknownRange;
  // Filled only after the error check, so a caller's structure is left untouched when no range
  // could be determined.
  if (triggerRange) *triggerRange = {range.minimum, range.maximum, getOuterScaler(status), this};
  return range;
}

void tAIChannelExpert::selectRange(const tRangeAttributes& attributes, tStatus2& status) {
  const tFrontEndCaps& frontEnd = *channelCaps().frontEnd;
  const bool hasGainStage = caps().family != kFamily832x;
  const tInterval widest = frontEnd.getWidestFrontEndRange();
  const tInterval inputLimits{aiInputLimitLow.getValue(status), aiInputLimitHigh.getValue(status)};

  // Remains the request when the user has set a gain on the 832x family, which is treated as
  // having no gain stage.
  tInterval request = widest;
  if (aiGain.isDefault()) {
    request = getRequestedRange(attributes, inputLimits, widest, status);
  } else if (hasGainStage) {
    request = findRangeOfGain(frontEnd, aiGain.desiredValue, status);
  }

  const tRangeChoice choice = chooseRange(frontEnd, request, status);
  // Without a gain stage aiGain is neither given an actual value nor marked as applied.
  if (hasGainStage) {
    aiGain.setActualValue(choice.decibels, status);
    markApplied(status, aiGain);
  }
  attributes.setActualValues(choice.range, inputLimits, status);
  markApplied(status, aiRangeLow, aiRangeHigh, aiMinimum, aiMaximum, aiVoltageUnits);
}

void tAIChannelExpert::reportLimitsNotAscending(const tAttribute<double>& lower, const tAttribute<double>& upper,
                                                tStatus2& status) {
  bool inverted = false;
  double low = toUserUnits(lower.desiredValue, tScaleSelector::kLowerEnd, &inverted);
  double high = toUserUnits(upper.desiredValue, tScaleSelector::kUpperEnd);
  // With an outer scaler, two different limits can coincide in user units; naming them as inverted
  // would then make no sense.
  if (hasOuterScaler() && low == high) return raise(status, kStatusRangeNotSupported);
  // The swap restores the user's own pairing. With a scaler of slope -2, limits of 3 V and 1 V
  // become -6 and -2; after the swap the report shows a minimum of -2 above a maximum of -6.
  if (inverted) std::swap(low, high);
  raise(status, kStatusRangeLimitsInverted, tAttributeReport().addProperty(lower.id, low).addProperty(upper.id, high));
}

tAIChannelExpert::tScaling tAIChannelExpert::computeScaling(const tInterval& range, tStatus2& status) {
  // The shift needs the 64-bit operand, since 1 shifted by 32 does not fit a 32-bit type.
  const auto codeCount = static_cast<double>(uint64_t{1} << (raw24BitMode_ ? kPackedSampleBits : kPlainSampleBits));
  const double spanFactor = raw24BitMode_ ? channelCaps().alternateSpanFactor : channelCaps().spanFactor;
  // For a range of -10 V to 10 V and a span factor of 1, a 32-bit code is worth 20 / 2^32, about
  // 4.66 nV, and a 24-bit code 20 / 2^24, about 1.19 uV.
  const double gain = (range.maximum - range.minimum) / codeCount * spanFactor;
  // The raw offset belongs to an accessory that scans in step with the device.
  return {gain, scanningProtocol_ ? gain * aiRawOffset.getValue(status) : 0.0};
}

void tAIChannelExpert::coerceExcitationCurrent(tStatus2& status) {
  const double requested = aiExcitationValue.getValue(status);
  // Zero means no excitation and passes on every channel, even one without a current source.
  if (requested == 0.0) return;
  const tFrontEndCodes& codes = *channelCaps().frontEnd->codes;
  // On a channel without excitation the report lists 0 as the one accepted value.
  if (!codes.channelExcitation[getChannelIndex(status)]) return refuseCurrent(requested, std::array{0.0}, status);
  if (aiExcitationSource.getValue(status) == kExcitationSourceExternal) {
    // An earlier verification may have snapped the current to one of the board's.
    aiExcitationValue.setActualValue(aiExcitationValue.desiredValue, status);
    return;
  }

  const tAvailableCurrents available(codes);
  const std::optional<double> nominal = available.findNominal(requested);
  if (!nominal) return refuseCurrent(requested, available.list(), status);
  aiExcitationValue.setActualValue(*nominal, status);
}

void tAIChannelExpert::configureInputScaling(uint32_t streamReference, uint32_t byteOffset,
                                             tTriggerSourceRange* triggerRange, tStatus2& status) {
  using nKVSMVEL200::tRawDataKind;
  // A refused excitation current ends the verification here, before any sample format or range is
  // changed.
  if (status.isFatal()) return;
  // Must precede placeSample and computeScaling, which both depend on the mode. Models without
  // packed samples keep the initial false.
  if (transferFeatures().packedSamples) raw24BitMode_ = aiRaw24BitMode.getValue(status) != 0;
  placeSample(inputDataSpecification_, streamReference, byteOffset,
              raw24BitMode_ ? tRawDataKind::kI24 : tRawDataKind::kI32, status);
  if (!raw24BitMode_) {
    // The size attribute follows the format in use. With packed samples it is adjusted only if the
    // storage property is zero, and otherwise stays as it is.
    coerceIfChanged(aiRawSampleSize, kPlainSampleBits, status);
  } else if (storageProperty_ == 0) {
    coerceIfChanged(aiRawSampleSize, kPackedSampleBits, status);
  }

  const auto [gain, offset] = computeScaling(computeRange(triggerRange, status), status);
  inputExpression_.setScalingValues(gain, offset, status);
  inputExpression_.setInputPtr(&inputDataSpecification_, status);
  // The coefficients go in ascending order of power: offset first, then gain.
  setScalingCoefficients(aiScalingCoefficients, offset, gain, status);

  if (!scanningProtocol_) return;
  // The protocol must read the same bytes as the input expression, so it gets its position and
  // width after placeSample has set them.
  scanningProtocol_->setByteOffset(byteOffset, status);
  scanningProtocol_->setSampleBytes(inputDataSpecification_.getSampleBytes(), status);
}

}  // namespace nKVSIGX100
