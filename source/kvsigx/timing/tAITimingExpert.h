#pragma once

#include "kvsigr/settings/tAIControllerSettings.h"
#include "kvsigr/settings/tAIEventGeneratorSettings.h"
#include "kvsigx/timing/tEngineTimingExpert.h"
#include "kvsigx/trigger/digitalEdgeTriggerExperts.h"
#include "kvsigx/trigger/tAnalogEdgeTriggerExpert.h"

namespace nKVSIGX100 {

// The timing and triggers of an input task, on every family. A full verification is setTransferPrimitiveID, verify and
// computeTriggerSampleCounts, in this order.
class tAITimingExpert final : public tEngineTimingExpert, public virtual nKVEXL200::iSupportedSyncStrategies {
  KV_CLASS(nKVSIGX100::tAITimingExpert, tTimingExpert, iSupportedSyncStrategies);

  tAITimingExpert();

  // The two sub-experts must outlive the expert. A model without analog input gives kStatusNullArgument.
  void initialize(const tDeviceContext& context, iClockManagerSubExpert& clockManager,
                  iAnalogHWTriggerSubExpert& hwTriggerSubExpert, tStatus2& status);

  void exportAttributes(iObjectWriter& writer, tStatus2& status) override;
  void resolveSignalTerminals(tStatus2& status) override;
  void addSupportedSyncStrategies(nKVEXL200::iItemAdder<tString>& strategies, tStatus2& status) override;

  // The name of the channel that the active analog trigger watches, empty when there is none. The view is of the
  // attribute's value.
  std::u16string_view getAnalogTriggerSource(tStatus2& status) { return analogEdgeExpert_.getActiveSource(status); }

  // Routes and plans the clocks only. The plan may overrule the decision, here and in verify.
  void verifyTiming(tDecimationDecision& decimation, tStatus2& status);
  // Triggers, clocks, exports and the shape of the acquisition. `triggerRange` is that of getAnalogTriggerSource's
  // channel, and `transferCondition` the channels' common tInputDataTransferCondition.
  void verify(const tChannelIndexMap* channels, const tTriggerSourceRange& triggerRange,
              tDecimationDecision& decimation, int32_t transferCondition, tStatus2& status);
  // Splits the samples around the reference trigger, and submits the controller's and the event generator's records.
  void computeTriggerSampleCounts(bool decimation, uint32_t triggerDelayOption, tStatus2& status);
  // How many samples late an analog trigger comes; 0 unless the model makes up for that and the option asks for it.
  uint32_t getAnalogTriggerDelaySamples(bool decimation, uint32_t triggerDelayOption, tStatus2& status);

  // Of the last verify; 0 without a reference trigger.
  uint32_t getPretriggerSamples() const { return pretriggerSamples_; }

  void removeControllerSettings(tStatus2& status) override { controllerSettings_.remove(status); }

  void addCommitOperations(iControlOperationAdder& adder, tStatus2& status) override;
  void addStartOperations(iControlOperationAdder& adder, tStatus2& status) override;
  void addStopOperations(iControlOperationAdder& adder, tStatus2& status) override;
  void addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) override;

  tAttribute<uint32_t> referenceTriggerPretriggerSamples{kAttributeReferenceTriggerPretriggerSamples};
  tStringListAttribute exportedReferenceTriggerTerminals{kAttributeExportedReferenceTriggerTerminals};
  tPolarityAttribute exportedReferenceTriggerPolarity{kAttributeExportedReferenceTriggerPolarity};
  tStringAttribute referenceTriggerTerminal{kAttributeReferenceTriggerTerminal};

 private:
  tAttributeBase* getTriggerAttribute(tAttributeID id, tStatus2& status) override;
  tAttributeBase* getOwnAttribute(tAttributeID id, tStatus2& status) override;

  void planClocks(tDecimationDecision& decimation, tStatus2& status);
  void configureAcquisition(int32_t transferCondition, tStatus2& status);
  void checkReferenceTrigger(tStatus2& status);
  void checkSampleCount(uint32_t delaySamples, tStatus2& status);
  void configureInternalClockRoutes(tStatus2& status);

  tExpertRoute startClockRoute_;
  tExpertRoute aiStopRoute_;
  tExpertRoute referenceTriggerExportRoute_;
  tAnalogEdgeTriggerExpert analogEdgeExpert_{triggerTypeExpert};
  tAIDigitalEdgeTriggerExpert digitalEdgeExpert_{triggerTypeExpert};
  iAnalogHWTriggerSubExpert* hwTriggerSubExpert_ = nullptr;
  tSettingsManager<nKVSIGR100::tAIControllerSettings> controllerSettings_;
  tSettingsManager<nKVSIGR100::tAIEventGeneratorSettings> eventGeneratorSettings_;
  bool lastDecimationDecision_ = false;
  uint32_t pretriggerSamples_ = 0;

  // The terminal is saved apart from the others, after the triggers.
  tAttributeTable ownAttributes_{
      {&referenceTriggerPretriggerSamples, &exportedReferenceTriggerTerminals, &exportedReferenceTriggerPolarity},
      {&referenceTriggerTerminal}};
};

}  // namespace nKVSIGX100
