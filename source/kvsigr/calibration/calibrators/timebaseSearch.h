#pragma once

#include "kvcore.h"
#include "kvsigcaps/tCalibrationDescriptor.h"

namespace nKVSIGR100 {

// A timebase that a DAC trims, and a reference tone that is sampled with it.
class iTunableTimebase {
 public:
  virtual void setCode(uint32_t code, tStatus2& status) = 0;
  // The frequency in hertz at which the tone appears. It falls as the code rises.
  virtual double measure(tStatus2& status) = 0;

 protected:
  ~iTunableTimebase() = default;
};

// The DAC code at which the tone appears closest to its true frequency; meaningless on an error. The DAC is left at
// that code, or after an error at the one that was set last. Every code set lies within the DAC's span.
//
// kStatusTimebaseMeasurementOutOfRange unless the tone stays in its window and crosses the reference between the two
// end codes; kStatusTimebaseAdjustRangeTooSmall when one code moves it by more than 1 ppm;
// kStatusTimebaseAdjustNotConverged.
uint32_t findTimebaseCode(iTunableTimebase& timebase, const tTimebaseCalibrationParameters& parameters,
                          double referenceHertz, tStatus2& status);

}  // namespace nKVSIGR100
