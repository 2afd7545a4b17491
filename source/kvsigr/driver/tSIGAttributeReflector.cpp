/*
 * Answers queries for a device's attributes, mostly from its capability tables. getAttribute asks
 * four groups in turn, for the device, its outputs, its inputs and a single channel, until one
 * returns true. A group either hands a value to the receiver or returns false to pass the query
 * on, and a query that nobody takes ends in kStatusAttributeNotSupported. initialize has to supply
 * the tables first; the driver itself is asked only for the output rate of an 830x device that is
 * not simulated.
 */
#include "kvsigr/driver/tSIGAttributeReflector.h"

#include "kvacqfu/attributeValues.h"
#include "kvsigr/support/driverControls.h"
#include "kvsigr/support/statusDescriptions.h"
#include "kvsigr/support/textConversion.h"

namespace nKVSIGR100 {
namespace {

using nKVDVL100::kTriggerUsageReference;
using nKVDVL100::kTriggerUsageStart;
using nKVVALL100::iValue;
using tI32List = tVector<int32_t>;
using tF64List = tVector<double>;

constexpr double kReferenceClockHz = 1.0e7;
// The output of a USB device whose rate option is 0, in samples per second.
constexpr double kLimitedOutputRate = 96000.0;
// The widest input range spans ±100 V, but is reported as ±42.4 V.
constexpr tInterval kWidestInputRange{-100.0, 100.0};
constexpr tInterval kWidestInputRangeReported{-42.4, 42.4};

// Always true, so that a group can return it.
template <class T>
bool answer(iValue& receiver, T value, tStatus2& status) {
  // A list that ran out of memory while it grew is caught here, so the functions that build lists
  // need no check of their own. Returning true even then stops the search, so getAttribute does
  // not go on to report the attribute as unsupported.
  if (hasAllocationFailed(value)) raise(status.code(), kStatusOutOfMemory);
  nKVVALL100::assignValue(receiver, std::move(value), status);
  return true;
}

// The receiver gets a 32-bit 0 or 1, not a bool.
bool answerFlag(iValue& receiver, bool flag, tStatus2& status) { return answer(receiver, uint32_t{flag}, status); }

tI32List sampleModes() { return {kAcquisitionTypeFinite, kAcquisitionTypeContinuous}; }

tF64List outputRanges(const tFrontEndCaps& frontEnd) {
  tF64List ends;
  for (uint32_t i = 0; i < kFrontEndRangeCount; ++i) {
    // The list is flat, each minimum followed by its maximum: valid ranges of ±1 and ±10 give -1,
    // 1, -10, 10. Outputs are filtered by valid, inputs by validByGainCode.
    if (frontEnd.codes->valid[i]) ends.append(std::array{frontEnd.range[i].minimum, frontEnd.range[i].maximum});
  }
  return ends;
}

tF64List inputRanges(const tFrontEndCaps& frontEnd) {
  tF64List ends;
  for (uint32_t i = 0; i < kFrontEndRangeCount; ++i) {
    // Only a range equal to ±100 at both ends is replaced; the others are reported as they stand.
    const tInterval range = frontEnd.range[i] == kWidestInputRange ? kWidestInputRangeReported : frontEnd.range[i];
    if (frontEnd.codes->validByGainCode[i]) ends.append(std::array{range.minimum, range.maximum});
  }
  return ends;
}

// In decibels, in the order of the ranges.
tF64List gains(const tFrontEndCaps& frontEnd, tStatus2& status) {
  tF64List decibels;
  for (const uint32_t code : frontEnd.codes->gainCode) {
    // The validity table is indexed by the code, not by its place in the list. With codes 2, 0, 1
    // and validity true, false, true, code 2 is reported first, then code 0, and code 1 is
    // skipped.
    if (frontEnd.codes->validByGainCode[code]) decibels.push_back(tFrontEndCaps::gainCodeToDecibels(code, status));
  }
  return decibels;
}

tF64List excitationCurrents(const tFrontEndCodes& codes) {
  tF64List amperes;
  for (size_t i = 0; i < codes.excitation.size(); ++i) {
    if (codes.excitationValid[i]) amperes.push_back(codes.excitation[i]);
  }
  return amperes;
}

tI32List couplings(const tInputFeatures& features) {
  // DC comes before AC. With neither, the list is empty, and the attribute still counts as
  // answered.
  tI32List offered;
  if (features.dcCoupling) offered.push_back(kCouplingDC);
  if (features.acCoupling) offered.push_back(kCouplingAC);
  return offered;
}

// Serves inputs and outputs alike; only the 831x family adds the differential configuration.
tI32List terminalConfigurations(tFamily family) {
  if (family == kFamily831x) return {kTerminalConfigurationDifferential, kTerminalConfigurationPseudoDifferential};
  return {kTerminalConfigurationPseudoDifferential};
}

tVector<tCaseInsensitiveBasicString> internalChannels(const tAIChannelCaps& channels) {
  tVector<tCaseInsensitiveBasicString> names;
  for (const char16_t* name : channels.internalChannelNames) names.push_back(name);
  return names;
}

uint32_t dmaChannelCount(const tDeviceCaps& caps) {
  // Needs aiCaps, which answerForDevice tests before the call. The result is 0 without DMA, 1 with
  // inputs alone and 2 when the device also has outputs.
  if (!caps.aiCaps->dataTransfer->dmaCapable) return 0;
  return caps.aoCaps ? 2 : 1;
}

// Whether the selector begins with the prefix, in either case. One that the code page cannot hold is an error.
bool selects(const tCaseInsensitiveBasicString& selector, std::u16string_view prefix, tStatus2& status) {
  tString narrow;
  // The narrow text itself is not used; the conversion serves to raise the error for characters it
  // cannot hold.
  toNarrowString(tWString(selector), narrow, status);
  // Only as many characters as the prefix has are compared: "AI3" is cut to "AI" and matches "ai",
  // while "a" stays "a" and does not.
  return status.isNotFatal() && compareNoCase(selector.view().substr(0, prefix.size()), prefix) == 0;
}

}  // namespace

void tSIGAttributeReflector::initialize(const tDeviceCaps* caps, const tGUID& device, bool simulated,
                                        tStatus2& status) {
  // After an earlier error nothing is stored, so the reflector keeps the state it had.
  if (status.isFatal()) return;
  caps_ = caps;
  device_ = device;
  simulated_ = simulated;
}

void tSIGAttributeReflector::getAttribute(const uint32_t& id, const tCaseInsensitiveBasicString& selector,
                                          iValue& receiver, tStatus2& status) {
  if (!require(caps_ != nullptr, kStatusMissingCollaborator, status)) return;
  // The first group that returns true ends the chain. A group that knows the attribute but lacks
  // the table for it returns false, and as the later groups have no case for it, the query falls
  // through to the error below.
  if (answerForDevice(id, receiver, status) || answerForOutput(id, receiver, status) ||
      answerForInput(id, receiver, status) || answerForChannel(id, selector, receiver, status)) {
    return;
  }
  raise(status, kStatusAttributeNotSupported,
        tGenericStatusDescription().addDeviceItem(device_).addPropertyIDItem(kTagProperty, id));
}

bool tSIGAttributeReflector::answerForDevice(uint32_t id, iValue& receiver, tStatus2& status) const {
  const tTimingCaps* timing = caps_->timingCaps;
  switch (id) {
    case kDeviceAttributeDMAChannelCount: return caps_->aiCaps && answer(receiver, dmaChannelCount(*caps_), status);
    case kDeviceAttributeFeature1:
    case kDeviceAttributeFeature2: return answerFlag(receiver, true, status);
    case kDeviceAttributeFeature3: return answerFlag(receiver, false, status);
    case kDeviceAttributeReferenceClockSupported:
      // Without clock synchronization this attribute is answered with 0, but the rate below is not
      // answered at all and so ends as unsupported.
      return timing && answerFlag(receiver, timing->timingFeatures.hasReferenceClockSync, status);
    case kDeviceAttributeReferenceClockRate:
      return timing && timing->timingFeatures.hasReferenceClockSync && answer(receiver, kReferenceClockHz, status);
    case kDeviceAttributeFamilyFeature:
      return answerFlag(receiver, caps_->family == kFamily831x || caps_->family == kFamily832x, status);
    default: return false;
  }
}

bool tSIGAttributeReflector::answerForOutput(uint32_t id, iValue& receiver, tStatus2& status) const {
  // Ends the group for a device without outputs, and makes it valid to dereference aoCaps two
  // lines below.
  if (!caps_->aoCaps) return false;
  const tAOTimingCaps* timing = caps_->timingCaps ? caps_->timingCaps->aoTiming : nullptr;
  const tFrontEndCaps& frontEnd = *caps_->aoCaps->channels->frontEnd;
  switch (id) {
    case kDeviceAttributeAOTriggerUsage: return answer(receiver, tI32List{kTriggerUsageStart}, status);
    case kDeviceAttributeAOFeature: return answerFlag(receiver, true, status);
    case kDeviceAttributeAOMaximumRate:
      // The timing table is tested first because the rate is computed from it, possibly with a
      // query to the driver.
      return timing && answer(receiver, readMaximumOutputRate(*timing, status), status);
    case kDeviceAttributeAOMinimumRate: return timing && answer(receiver, timing->minimumRate, status);
    case kDeviceAttributeAORanges: return answer(receiver, outputRanges(frontEnd), status);
    case kDeviceAttributeAOGains: return answer(receiver, gains(frontEnd, status), status);
    case kDeviceAttributeAOSampleModes: return answer(receiver, sampleModes(), status);
    default: return false;
  }
}

bool tSIGAttributeReflector::answerForInput(uint32_t id, iValue& receiver, tStatus2& status) const {
  const tAITimingCaps* timing = caps_->timingCaps ? caps_->timingCaps->aiTiming : nullptr;
  // Either pointer may be null. The cases that need one test it with &&, so a missing table gives
  // false before anything is read from it.
  const tAIChannelCaps* channels = caps_->aiCaps ? caps_->aiCaps->channels : nullptr;
  switch (id) {
    case kDeviceAttributeAITriggerUsage:
      // The trigger usages, the feature flag and the sample modes are fixed answers that need no
      // table, so they are given for a device without inputs too.
      return answer(receiver, tI32List{kTriggerUsageStart, kTriggerUsageReference}, status);
    case kDeviceAttributeAIMaximumSingleChannelRate:
    case kDeviceAttributeAIMaximumMultiChannelRate: return timing && answer(receiver, timing->maximumRate, status);
    case kDeviceAttributeAIMinimumRate: return timing && answer(receiver, timing->minimumRate, status);
    case kDeviceAttributeAIFeature: return answerFlag(receiver, true, status);
    case kDeviceAttributeAIRanges: return channels && answer(receiver, inputRanges(*channels->frontEnd), status);
    case kDeviceAttributeAIGains: return channels && answer(receiver, gains(*channels->frontEnd, status), status);
    case kDeviceAttributeAICouplings: return channels && answer(receiver, couplings(channels->inputFeatures), status);
    case kDeviceAttributeAIExcitationCurrents:
      return channels && answer(receiver, excitationCurrents(*channels->frontEnd->codes), status);
    case kDeviceAttributeAISampleModes: return answer(receiver, sampleModes(), status);
    default: return false;
  }
}

bool tSIGAttributeReflector::answerForChannel(uint32_t id, const tCaseInsensitiveBasicString& selector,
                                              iValue& receiver, tStatus2& status) const {
  const tAIChannelCaps* channels = caps_->aiCaps ? caps_->aiCaps->channels : nullptr;
  switch (id) {
    case kDeviceAttributeAITerminalConfigurations:
      // The selector decides here: "ai0" is answered, while "ao0" is passed on and ends as
      // unsupported.
      return selects(selector, u"ai", status) && answer(receiver, terminalConfigurations(caps_->family), status);
    case kDeviceAttributeAOTerminalConfigurations:
      return selects(selector, u"ao", status) && answer(receiver, terminalConfigurations(caps_->family), status);
    case kDeviceAttributeAIInternalChannels:
      // Unlike the couplings, an empty list of internal channels counts as no answer.
      return selects(selector, u"ai", status) && channels && !channels->internalChannelNames.empty() &&
             answer(receiver, internalChannels(*channels), status);
    default: return false;
  }
}

double tSIGAttributeReflector::readMaximumOutputRate(const tAOTimingCaps& timing, tStatus2& status) const {
  // The order of the tests keeps the driver out of it for other families and for simulated
  // devices, and tests the proxy before it is dereferenced.
  const bool limited = caps_->family == kFamily830x && !simulated_ &&
                       require(driverProxy_ != nullptr, kStatusMissingCollaborator, status) &&
                       queryDriver<uint8_t>(*driverProxy_, kDriverControlGetRateOption, status) == 0;
  // The option is believed only if no error was raised. A real 830x device with option 0 gives
  // 96000; with any other option, or after an error, the rate comes from the timing table.
  return limited && status.isNotFatal() ? kLimitedOutputRate : timing.maximumRate;
}

}  // namespace nKVSIGR100
