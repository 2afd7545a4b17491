#pragma once

// The clock plan as a value, and the steps of planning that all families share. Rates are in samples per second,
// clocks in hertz, and delay words in microseconds.

#include <optional>

#include "kvsigx/support/iClockManagerSubExpert.h"

namespace nKVSIGX100 {

// What a plan is made from.
struct tClockDemand {
  double sampleRate = 0.0;
  tDecimationDecision decimation;
  // Each is present only when it was chosen for the task. A timebase rate asks for a plan that does without the DDS.
  std::optional<double> timebaseRate;
  std::optional<double> syncPulseDelay;  // seconds
  std::u16string_view timebaseSource;
  tTimebaseRouting routing;
  // A plan that does without the DDS leaves it on this word.
  uint32_t lastTuningWord = 0;
};

// How long the converters take to settle after the sync pulse.
struct tSettlingDelay {
  double minimum = 0.0;    // seconds
  double effective = 0.0;  // the same, or the task's longer delay
  uint32_t word = 0;       // of the effective delay
};

struct tClockPlan {
  uint32_t tuningWord = 0;
  double timebaseFrequency = 0.0;  // ahead of the model's timebase multiplier
  uint32_t clockDivider = 1;
  uint32_t oversamplingRatio = 0;
  bool lowRateADCMode = false;
  uint32_t decimationFactor = 1;
  uint32_t interpolationFactor = 1;
  double sampleRate = 0.0;

  std::optional<tSettlingDelay> settling;  // USB devices have no sync pulse
  uint32_t groupDelayWord1 = 0;
  uint32_t groupDelayWord2 = 0;
  uint32_t decimationDelayWord = 0;  // of an output: the delay of its interpolation filter

  uint32_t filterDelayWord() const { return settling ? settling->word : 0; }
};

// The two ends of every plan: from the timing attributes, and back into their actual values.
tClockDemand readClockDemand(const tClockRequest& request, uint32_t lastTuningWord, tStatus2& status);
void writeBackClockPlan(const tClockPlan& plan, const nKVSIGR100::tTimingCaps& timing, const tClockRequest& request,
                        tStatus2& status);

// Refuses an input rate that the converter reaches only through its decimation filter.
void refuseRateWithoutDecimation(double rate, const nKVSIGR100::tAITimingCaps& timing, tStatus2& status);

// Sets the oversampling ratio and the mode of the input converter.
void chooseOversampling(tClockPlan& plan, double rate, const tDeviceCaps& caps);

// Sets the tuning word for a timebase, and the timebase that this word really gives.
void tuneDDS(tClockPlan& plan, double timebaseFrequency, const nKVSIGR100::tTimingCaps& timing);

// A timebase rate can be chosen only for a timebase that is routed in: kStatusUnsupportedTimebaseSource.
bool requireExternalTimebase(const tClockDemand& demand, tStatus2& status);

// The rates that an external timebase could give, for the error that says it cannot give the one asked for.
class tReachableRates {
 public:
  explicit tReachableRates(double tolerance) : tolerance_(tolerance) {}

  // Both list `shown` for a candidate that passes. A band does not hold its own lower end, so the lowest rate of all
  // has to be offered apart.
  void addIfInBand(double candidate, const tInterval& band, double shown);
  void addIfEqual(double candidate, double rate, double shown);

  // kStatusNoValidClockDivisor with the list, even an empty one.
  void raiseUnreachable(double timebaseRate, tStatus2& status) const;

 private:
  double tolerance_;
  tVector<double> rates_;
};

// The converter's settling time in sample periods; kStatusUnsupportedOversampleFactor for a ratio that has none.
double getSettlingSamples(uint32_t oversamplingRatio, const nKVSIGR100::tOversamplingCaps& caps, tStatus2& status);

// kStatusValueOutOfRange when the task's own delay does not fit the word.
tSettlingDelay planSettlingDelay(double minimumSeconds, const tClockDemand& demand, tStatus2& status);

// The delay of the decimation or interpolation filter whose table is given.
uint32_t getFilterDelayWord(std::span<const nKVSIGR100::tFactorDelay> table, uint32_t factor, double sampleRate);

// Sets the two group delays, which are given in samples ahead of the decimation filter, and that filter's delay.
void planInputDelays(tClockPlan& plan, double groupDelay1, double groupDelay2, const nKVSIGR100::tAITimingCaps& timing);

// Whether the model has every record that an input plan reads; kStatusNullArgument otherwise.
bool requireClockCaps(const tDeviceCaps* caps, tStatus2& status);

}  // namespace nKVSIGX100
