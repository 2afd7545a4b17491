#include "kvsigr/calibration/requestChecks.h"

#include <cmath>
#include <limits>

#include "kvacqfu/calibration/calibrationIDs.h"
#include "kvsigr/calibration/tCalibratedRanges.h"
#include "kvsigr/eeprom/stringField.h"
#include "kvsigr/support/statusDescriptions.h"

namespace nKVSIGR100 {
namespace {

constexpr size_t kAOValueCount = 4;
constexpr std::array<int32_t, 3> kAttenuations{0, -20, -40};

uint32_t findAttenuationCode(double attenuation, tStatus2& status) {
  if (std::ranges::count(kAttenuations, std::trunc(attenuation)) == 0) {
    raise(status, kStatusAdjustmentGainNotSupported,
          tGenericStatusDescription()
              .addF64Item(kTagRequestedCalibrationValue, attenuation)
              .addI32ListItem(kTagAllowedValues, kAttenuations));
  }
  return tFrontEndCaps::decibelsToGainCode(std::trunc(attenuation), status);
}

void checkAOLevel(const tInterval& range, double level, double attenuation, tStatus2& status) {
  if (range.contains(level)) return;
  raise(status, kStatusAOCalibrationVoltageOutOfRange,
        tGenericStatusDescription()
            .addF64Item(kTagCalibrationGain, attenuation)
            .addF64Item(kTagOutputVoltage, level)
            .addRangeItem(kTagAllowedRange, range.minimum, range.maximum));
}

}  // namespace

uint32_t parseLeadingChannelNumber(std::u16string_view text) {
  constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
  text.remove_prefix(std::min(text.find_first_not_of(u" \t\n\v\f\r"), text.size()));
  const bool negative = text.starts_with(u'-');
  if (negative || text.starts_with(u'+')) text.remove_prefix(1);

  int64_t number = 0;
  for (const char16_t digit : text.substr(0, text.find_first_not_of(u"0123456789"))) {
    number = std::min(10 * number + (digit - u'0'), kLargest);
  }
  return static_cast<uint32_t>(negative ? -number : number);
}

tAOAdjustment readAOAdjustment(const tCalibrationContext& step, tStatus2& status) {
  tVector<double> values;
  step.getF64VectorValue(kContextAOReferenceValues, values, status);
  const uint32_t channel = parseLeadingChannelNumber(step.getStringValue(kContextChannels, status));
  const double attenuation = step.getF64Value(kAttributeAOGain, status);
  if (!require(values.size() >= kAOValueCount, kStatusValueOutOfRange, status)) return {};
  return {channel, values[0], values[1], values[2], values[3], attenuation};
}

uint32_t checkAOAdjustment(const tDeviceCaps& caps, const tAOAdjustment& adjustment, tStatus2& status) {
  if (!require(caps.aoCaps != nullptr, kStatusCalibrationNotSupported, status)) return kGainCode0dB;
  const tAOChannelCaps& outputs = *caps.aoCaps->channels;
  require(adjustment.channel < outputs.channelCount, kStatusChannelIndexOutOfRange, status);

  const uint32_t gainCode = findAttenuationCode(adjustment.attenuation, status);
  const tInterval range = getRangeOfGainCode(*outputs.frontEnd, gainCode);
  checkAOLevel(range, adjustment.level1, adjustment.attenuation, status);
  checkAOLevel(range, adjustment.level2, adjustment.attenuation, status);
  return gainCode;
}

bool checkAIReference(const tDeviceCaps& caps, double volts, tStatus2& status) {
  const tInterval& window = caps.calibrationDescriptor->aiParameters->externalReference;
  return require(window.contains(volts), kStatusReferenceVoltageOutOfRange, status);
}

bool checkTimebaseReference(const tDeviceCaps& caps, double hertz, tStatus2& status) {
  const tTimebaseCalibrationParameters* timebase = caps.calibrationDescriptor->timebaseParameters;
  return require(timebase != nullptr, kStatusCalibrationNotSupported, status) &&
         require(timebase->referenceFrequency.contains(hertz), kStatusReferenceFrequencyOutOfRange, status);
}

bool checkNewPassword(const nKVTRM100::tCodeUnits& password, tStatus2& status) {
  return checkAllocation(password, status) &&
         require(password.size() <= kStringFieldMaxLength, kStatusPasswordTooLong, status);
}

bool checkUserString(const nKVTRM100::tCodeUnits& text, tStatus2& status) {
  if (text.size() > kStringFieldMaxLength) raise(status, kStatusWarningStringTruncated);
  return checkAllocation(text, status);
}

}  // namespace nKVSIGR100
