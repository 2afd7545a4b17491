#pragma once

#include "kvsigx/timing/tTimingExpert.h"
#include "kvsigx/trigger/tTriggerExpert.h"

namespace nKVSIGX100 {

// The signals of the input or the output engine.
struct tEngineSignals {
  std::string_view startTrigger;
  std::string_view sampleClock;
};

// What the timing experts of input and output share: the trigger types, the clock manager, and the routes of the
// engine's sample clock and start trigger.
class tEngineTimingExpert : public virtual tTimingExpert, public virtual iAttributeProvider {
 public:
  tAttributeBase* getAttributeVariant(tAttributeID id, uint32_t variant, tStatus2& status) override;
  // The trigger experts are asked first, then the clock manager.
  tAttributeBase* getAttribute(tAttributeID id, tStatus2& status) override;

  void resolveSignalTerminals(tStatus2& status) override;

  // The primitive of the data transfer, for the controller's record. kNoPrimitiveID gives kStatusNotAvailable.
  void setTransferPrimitiveID(uint32_t id, tStatus2& status);
  // Withdraws the controller's record, so that the next submission adds it again.
  virtual void removeControllerSettings(tStatus2& status) = 0;

  // With the two of the base, the expert's share of the control lists. Only after a successful verification.
  virtual void addStartOperations(iControlOperationAdder& adder, tStatus2& status) = 0;
  virtual void addStopOperations(iControlOperationAdder& adder, tStatus2& status) = 0;

  tTriggerExpert triggerTypeExpert;

 protected:
  explicit tEngineTimingExpert(const tEngineSignals& signals) : signals_(signals) {}

  void initialize(const tDeviceContext& context, iClockManagerSubExpert& clockManager, tStatus2& status);
  // Applies the general timing initializer, then the engine's.
  void applyRangeInitializers(const char* engineInitializer, tStatus2& status);
  void hideAttributes(tStatus2& status);

  virtual tAttributeBase* getTriggerAttribute(tAttributeID id, tStatus2& status) = 0;
  virtual tAttributeBase* getOwnAttribute(tAttributeID id, tStatus2& status) = 0;

  // Routes the reference clock, the timebase and the sync pulse, and checks the sample timing type.
  void verifyClockSources(int32_t unsupportedTimingTypeCode, tStatus2& status);
  // Exports the sample clock and the start trigger.
  void configureSignalExports(tStatus2& status);
  // Plans the clocks, unless the last plan still stands.
  void configureClockManager(tDecimationDecision& decimation, bool discreteRatesOnly, tStatus2& status);

  iClockManagerSubExpert* clockManager_ = nullptr;
  uint32_t transferPrimitiveID_ = kNoPrimitiveID;
  // Whether the PLL follows the reference clock has changed at some time.
  bool referenceClockChanged_ = false;
  tExpertRoute sampleClockRoute_;
  tExpertRoute startTriggerExportRoute_;
  tExpertRoute sampleClockExportRoute_;

 private:
  void resolveReferenceClock(tStatus2& status);
  bool needsClockPlan() const;

  tEngineSignals signals_;
};

}  // namespace nKVSIGX100
