#pragma once

#include "kvsigr/settings/tAOControllerSettings.h"
#include "kvsigr/settings/tAOEventGeneratorSettings.h"
#include "kvsigx/timing/tEngineTimingExpert.h"
#include "kvsigx/trigger/digitalEdgeTriggerExperts.h"

namespace nKVSIGX100 {

// The timing and start trigger of an output task.
class tAOTimingExpert final : public tEngineTimingExpert {
  KV_CLASS(nKVSIGX100::tAOTimingExpert, tTimingExpert);

  tAOTimingExpert();

  // The clock manager must outlive the expert. A model without analog output gives kStatusNullArgument. On a USB device
  // this reads the EEPROM, which says whether the output is limited to a list of rates.
  void initialize(const tDeviceContext& context, iClockManagerSubExpert& clockManager, tStatus2& status);

  void exportAttributes(iObjectWriter& writer, tStatus2& status) override;

  // After setTransferPrimitiveID. Ends by submitting the controller's and the event generator's records.
  void verify(tStatus2& status);

  const tSettingsManager<nKVSIGR100::tAOControllerSettings>& getControllerSettings() const {
    return controllerSettings_;
  }
  void removeControllerSettings(tStatus2& status) override { controllerSettings_.remove(status); }

  void addCommitOperations(iControlOperationAdder& adder, tStatus2& status) override;
  void addStartOperations(iControlOperationAdder& adder, tStatus2& status) override;
  void addStopOperations(iControlOperationAdder& adder, tStatus2& status) override;
  void addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) override;

  // Only held for the framework.
  tAttribute<uint32_t> aoTimingOption{kAttributeAOTimingOption};

 private:
  tAttributeBase* getTriggerAttribute(tAttributeID id, tStatus2& status) override;
  tAttributeBase* getOwnAttribute(tAttributeID id, tStatus2& status) override;

  void restrictToDiscreteRates(tStatus2& status);
  void fillControllerSettings(tStatus2& status);

  tAODigitalEdgeTriggerExpert digitalEdgeExpert_{triggerTypeExpert};
  tSettingsManager<nKVSIGR100::tAOControllerSettings> controllerSettings_;
  tSettingsManager<nKVSIGR100::tAOEventGeneratorSettings> eventGeneratorSettings_;
  // Also set on the models that have no list of rates: the arbitrator's record carries it.
  bool discreteRatesOnly_ = true;
  nKVEXL200::tDiscreteRangeFlyweight<double> discreteRateList_{};
  tAttributeTable ownAttributes_{{&aoTimingOption}};
};

}  // namespace nKVSIGX100
