#pragma once

#include <array>

#include "kvsigr/settings/settingsValues.h"
#include "kvsigr/settings/tADCConfig831xSettings.h"
#include "kvsigr/settings/tAIAOTimingArbitrator831xSettings.h"
#include "kvsigr/settings/tAIDecimationFilterSettings.h"
#include "kvsigr/settings/tAIDivider831xSettings.h"
#include "kvsigr/settings/tAODivider831xSettings.h"
#include "kvsigr/settings/tAOInterpolationFilter8311Settings.h"
#include "kvsigr/settings/tDACConfig8311Settings.h"
#include "kvsigr/settings/tDDS831xSettings.h"
#include "kvsigr/settings/tPLL831xSettings.h"
#include "kvsigr/settings/tPLLCalDAC831xSettings.h"
#include "kvsigr/settings/tSyncPulseSettings.h"
#include "kvsigx/clock/clockPlan.h"
#include "kvsigx/support/tAttributeTable.h"
#include "kvsigx/support/tExpertRoute.h"
#include "kvsigx/support/tSettingsManager.h"

namespace nKVSIGX100 {

// The clocks of an input or an output task on an 831x, 834x or 830x device. The records of the other direction, and of
// primitives that the model lacks, stay unbound. The DDS, the divider and the sync pulse get no control steps, because
// the timing arbitrator programs them.
class tClockManagerSubExpert831x final : public iClockManagerSubExpert {
 public:
  // `taskChannelCount` is the device expert's and must outlive this object. kStatusNullArgument for a model without
  // timing in that direction. After an error the object can only be destroyed.
  tClockManagerSubExpert831x(const tDeviceContext& context, nKVSIGR100::tArbitrationDirection mode,
                             const uint32_t* taskChannelCount, tStatus2& status);

  void configureClocks(const tClockRequest& request, tStatus2& status) override;
  void resolveReferenceClock(bool& followsReferenceClock, tStatus2& status) override;
  void addCommitOperations(iControlOperationAdder& adder, tStatus2& status) override;
  void addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) override;
  void addStartOperations(iControlOperationAdder& adder, tStatus2& status) override;
  void addStopOperations(iControlOperationAdder& adder, tStatus2& status) override;
  double getActualSampleRate() const override { return plan_.sampleRate; }
  void exportAttributes(iObjectWriter& writer, tStatus2& status) override;
  void hideAttributes(tStatus2& status) override;
  bool isReconfigurationPending() const override;

  tAttributeBase* getAttributeVariant(tAttributeID id, uint32_t variant, tStatus2& status) override;
  tAttributeBase* getAttribute(tAttributeID id, tStatus2& status) override;

  tStringAttribute referenceClockSource{kAttributeReferenceClockSource};  // empty for none
  tAttribute<double> referenceClockRate{kAttributeReferenceClockRate};
  tAttribute<int32_t> heldClockOption{kAttributeHeldClockOption};  // only held for the framework
  tAttribute<uint32_t> aiDividerWord1{kAttributeAIDividerWord1};
  tAttribute<uint32_t> aiDividerWord2{kAttributeAIDividerWord2};
  // Until the user sets it: the sample period in units of 100 ns, times the number of channels.
  tAttribute<uint32_t> aiDividerWord3{kAttributeAIDividerWord3};

 private:
  using tDividerWords = std::array<uint32_t, 3>;

  bool isInput() const { return mode_ == nKVSIGR100::kDirectionAnalogInput; }
  const nKVSIGR100::tTimingCaps& timing() const { return *context_.caps->timingCaps; }

  void bindConverterRecords(const nKVRTL100::tEnvironmentID& environment, tStatus2& status);
  void bindTimebaseRecords(const nKVRTL100::tEnvironmentID& environment, tStatus2& status);

  void routeReferenceClock(tStatus2& status);
  void steerOscillator();

  tInterval getRateLimits() const;
  void coerceRequestedRate(const tClockRequest& request, tStatus2& status) const;
  void fillInputRecords();
  void fillOutputRecords(bool discreteRatesOnly);
  void fillSharedRecords(const tTimebaseRouting& routing);
  void submitRecords(tStatus2& status);

  bool hasDividerWords() const;
  tDividerWords getDividerWords() const;
  void refreshDividerWord3(tStatus2& status);

  tSettingsManager<nKVSIGR100::tAIAOTimingArbitrator831xSettings> arbitratorSettings_;
  tSettingsManager<nKVSIGR100::tADCConfig831xSettings> adcConfigSettings_;
  tSettingsManager<nKVSIGR100::tAIDivider831xSettings> aiDividerSettings_;
  tSettingsManager<nKVSIGR100::tSyncPulseSettings> syncPulseSettings_;
  tSettingsManager<nKVSIGR100::tAODivider831xSettings> aoDividerSettings_;
  tSettingsManager<nKVSIGR100::tDDS831xSettings> ddsSettings_;
  tSettingsManager<nKVSIGR100::tDACConfig8311Settings> dacConfigSettings_;
  tSettingsManager<nKVSIGR100::tAOInterpolationFilter8311Settings> aoInterpolationSettings_;
  tSettingsManager<nKVSIGR100::tAIDecimationFilterSettings> aiDecimationSettings_;
  tSettingsManager<nKVSIGR100::tPLL831xSettings> pllSettings_;
  tSettingsManager<nKVSIGR100::tPLLCalDAC831xSettings> pllCalDACSettings_;

  tDeviceContext context_;
  nKVSIGR100::tArbitrationDirection mode_;
  const uint32_t* taskChannelCount_;
  tClockPlan plan_;  // the last that succeeded
  tExpertRoute referenceClockRoute_;
  nKVSIGR100::tReferenceClockKind referenceClockKind_ = nKVSIGR100::kReferenceClockNone;
  bool hideUnsupportedAttributes_ = false;
  bool reconfigurationPending_ = true;
  tAttributeTable attributes_{
      {&referenceClockSource},
      {&referenceClockRate, &heldClockOption, &aiDividerWord1, &aiDividerWord2, &aiDividerWord3}};
};

}  // namespace nKVSIGX100
