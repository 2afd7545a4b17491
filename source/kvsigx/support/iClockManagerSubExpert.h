#pragma once

#include "kvsigx/support/expertTypes.h"

namespace nKVSIGX100 {

// Whether an input task uses low-rate decimation. The device expert decides, and the clock plan may overrule it.
struct tDecimationDecision {
  bool enabled = false;
  bool userSet = false;  // on any channel
};

// What the timing expert found when it routed the timebase and the sync pulse.
struct tTimebaseRouting {
  bool externalTimebase = false;
  // The maximum decimation and the maximum interpolation of the device that supplies the timebase.
  uint32_t sourceDeviceAITimingWord = 1;
  uint32_t sourceDeviceDecimationWord = 1;
  bool syncPulseSourceUserSet = false;
  bool syncPulseFromOwnTerminal = false;
  tGUID syncPulseSourceDevice;
};

// The inputs of a clock plan. The plan writes the actual values of the four attributes, and the decimation decision.
struct tClockRequest {
  tAttribute<double>& sampleRate;
  tAttribute<double>& sampleClockTimebaseRate;
  tDecimationDecision& decimation;
  tAttribute<double>& syncPulseMinimumDelay;
  tAttribute<double>& syncPulseDelay;
  std::u16string_view timebaseSource;  // for reports
  const tTimebaseRouting& routing;
  bool discreteRatesOnly = false;
};

// Plans the chain from the oscillator to the sample clock for one task. The device expert owns it, and the timing
// expert drives it and answers its attributes.
class iClockManagerSubExpert : public virtual iAttributeProvider {
 public:
  // Fills and submits the clock records. A plan that fails changes no record.
  virtual void configureClocks(const tClockRequest& request, tStatus2& status) = 0;
  // Routes the reference clock, and says whether the PLL follows "PXI_Clk10".
  virtual void resolveReferenceClock(bool& followsReferenceClock, tStatus2& status) = 0;

  virtual void addCommitOperations(iControlOperationAdder& adder, tStatus2& status) = 0;
  virtual void addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) = 0;
  virtual void addStartOperations(iControlOperationAdder& adder, tStatus2& status) = 0;
  virtual void addStopOperations(iControlOperationAdder& adder, tStatus2& status) = 0;

  // Of the last plan, in samples per second.
  virtual double getActualSampleRate() const = 0;

  virtual void exportAttributes(iObjectWriter& writer, tStatus2& status) = 0;
  // From now on getAttribute withholds what the model does not support.
  virtual void hideAttributes(tStatus2& status) = 0;

  // The clocks must be planned again, even though no timing attribute changed.
  virtual bool isReconfigurationPending() const = 0;
};

}  // namespace nKVSIGX100
