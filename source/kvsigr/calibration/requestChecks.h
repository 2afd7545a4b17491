#pragma once

#include "kvacqfu/calibration/iCalibrationManager.h"
#include "kvacqfu/values/tCalibrationContext.h"
#include "kvsigcaps/tDeviceCaps.h"

// What real and simulated devices alike demand of a calibration request. Each check answers like require. A window
// includes its ends, and NaN lies outside. The records must have a calibration descriptor.
namespace nKVSIGR100 {

// One step of an output's external adjustment: two levels that were generated, and what the instrument read, in volts.
struct tAOAdjustment {
  uint32_t channel = 0;
  double level1 = 0.0;
  double measured1 = 0.0;
  double level2 = 0.0;
  double measured2 = 0.0;
  double attenuation = 0.0;  // Decibels.
};

// The number that a text begins with, behind any white space; 0 when it begins with none. A number that is negative or
// too large gives a channel that no device has.
uint32_t parseLeadingChannelNumber(std::u16string_view text);

// Fewer than four values give kStatusValueOutOfRange.
tAOAdjustment readAOAdjustment(const tCalibrationContext& step, tStatus2& status);

// Checks that the model has outputs, then the channel, the attenuation and both levels. Answers the gain code of the
// attenuation, which means nothing on an error.
uint32_t checkAOAdjustment(const tDeviceCaps& caps, const tAOAdjustment& adjustment, tStatus2& status);

bool checkAIReference(const tDeviceCaps& caps, double volts, tStatus2& status);
// kStatusCalibrationNotSupported for a model whose timebase has no adjustment.
bool checkTimebaseReference(const tDeviceCaps& caps, double hertz, tStatus2& status);

bool checkNewPassword(const nKVTRM100::tCodeUnits& password, tStatus2& status);
// A text that will be cut only gives kStatusWarningStringTruncated.
bool checkUserString(const nKVTRM100::tCodeUnits& text, tStatus2& status);

}  // namespace nKVSIGR100
