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

// For a timebase that cannot be tuned: the largest power of two from `smallest` up that exceeds neither `largest` nor
// the rounded ideal divider.
uint32_t fitDivider(double ideal, uint32_t smallest, uint32_t largest);

}  // namespace nKVSIGR100
