#pragma once

#include "kvsigcaps/tDeviceCaps.h"

// The factors that follow from a sample rate, in tasks and calibration runtimes alike. Rates are in samples per second,
// and one within the model's tolerance of a band's upper end belongs to that band.
namespace nKVSIGR100 {

// Of a model with analog input.
bool isLowConverterRate(double rate, const tDeviceCaps& caps);
uint32_t chooseOversamplingRatio(double rate, const tDeviceCaps& caps);

// Each of the two filters doubles its factor whenever the rate halves.
uint32_t chooseDecimation(double rate, bool enabled, const tTimingCaps& timing);
uint32_t chooseInterpolation(double rate, const tTimingCaps& timing);

}  // namespace nKVSIGR100
