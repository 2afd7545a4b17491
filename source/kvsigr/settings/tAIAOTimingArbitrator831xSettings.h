#pragma once

#include "kvsigr/settings/settingsRecord.h"

namespace nKVSIGR100 {

// One task's clock plan, and the primitives through which the timing arbitrator settles it against the other task that
// shares the board's DDS.
struct tAIAOTimingArbitrator831xSettings : tSettingsRecord<tAIAOTimingArbitrator831xSettings> {
  KV_CLASS(nKVSIGR100::tAIAOTimingArbitrator831xSettings, tPrimitiveSettings);

  // Low-rate decimation of the input path; 1 is none.
  uint32_t decimationFactor = 1;
  uint32_t interpolationFactor = 1;
  // Timebase ticks in 1.25 us, rounded to a multiple of 2.
  uint32_t ticksPer1250ns = 0;
  // Timebase ticks in 1 us, rounded to a multiple of 4.
  uint32_t ticksPerMicrosecond = 0;
  uint32_t ddsPrimitiveID = kNoPrimitiveID;
  // The DDS word: timebase in Hz times tuningFactor, rounded up.
  uint32_t tuningWord = 1125899906;
  // DDS word scale, in words per Hz.
  double tuningFactor = 42.94967296;
  // Timebase to converter clock.
  uint32_t clockDivider = 1;
  // The divider of this direction, or the interpolation filter where the output has none.
  uint32_t dividerPrimitiveID = kNoPrimitiveID;
  // The task is synchronized: it stays in step with other devices.
  uint8_t syncPulseSourceUserSet = 0;
  // The timebase is routed in from outside the DDS.
  uint8_t externalTimebase = 0;
  // The limits of the model. Only carried in the stream: the arbitrator takes them from the capability record.
  uint32_t maximumDecimation = 32;
  uint32_t maximumInterpolation = 128;
  uint32_t maximumClockDivider = 128;
  uint32_t maximumOversamplingRatio = 256;
  // S/s.
  double maximumSampleRate = 204800.0;
  // S/s.
  double minimumSampleRate = 1000.0;
  uint32_t oversamplingRatio = 64;
  tGeneralIdentifier identifier;
  // The coerced rate that the plan produces, in S/s.
  double sampleRate = 204800.0;
  uint32_t syncPulsePrimitiveID = kNoPrimitiveID;
  // A tArbitrationDirection.
  int32_t direction = 0;
  // Hz. Only carried in the stream.
  double nominalTimebase = 26214400.2;
  // A tReferenceClockKind.
  int32_t referenceClockKind = kReferenceClockOther;
  // Output only. Also allows divider doubling when the DDS keeps another task's word.
  uint32_t discreteRatesOnly = 1;

  void setTickCounts(double timebaseHz) {
    // NOLINTBEGIN(bugprone-incorrect-roundings): never negative
    ticksPer1250ns = 2 * static_cast<uint32_t>(timebaseHz / 1.6e6 + 0.5);
    ticksPerMicrosecond = 4 * static_cast<uint32_t>(timebaseHz / 4e6 + 0.5);
    // NOLINTEND(bugprone-incorrect-roundings)
  }

  template <class Self, class Visit>
  static void fields(Self& self, Visit&& visit) {
    visit(self.decimationFactor, self.interpolationFactor, self.ticksPer1250ns, self.ticksPerMicrosecond,
          self.ddsPrimitiveID, self.tuningWord, self.tuningFactor, self.clockDivider, self.dividerPrimitiveID,
          self.syncPulseSourceUserSet, self.externalTimebase, self.maximumDecimation, self.maximumInterpolation,
          self.maximumClockDivider, self.maximumOversamplingRatio, self.maximumSampleRate, self.minimumSampleRate,
          self.oversamplingRatio, self.identifier, self.sampleRate, self.syncPulsePrimitiveID, self.direction,
          self.nominalTimebase, self.referenceClockKind, self.discreteRatesOnly);
  }
};

}  // namespace nKVSIGR100
