#pragma once

#include "kvsigr/settings/tADCConfig8322Settings.h"
#include "kvsigr/settings/tAIDecimationFilterSettings.h"
#include "kvsigr/settings/tDDS8322Settings.h"
#include "kvsigx/clock/clockPlan.h"
#include "kvsigx/support/tSettingsManager.h"

namespace nKVSIGX100 {

// The clocks of an input task on an 832x board, which has no reference clock, divider or timing arbitrator.
class tClockManagerSubExpert8322 final : public iClockManagerSubExpert {
 public:
  // kStatusNullArgument for a model without input timing. After an error the object can only be destroyed.
  tClockManagerSubExpert8322(const tDeviceContext& context, tStatus2& status);

  void configureClocks(const tClockRequest& request, tStatus2& status) override;
  void resolveReferenceClock(bool& followsReferenceClock, tStatus2& status) override;
  void addCommitOperations(iControlOperationAdder& adder, tStatus2& status) override;
  void addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) override;
  void addStartOperations(iControlOperationAdder&, tStatus2&) override {}
  void addStopOperations(iControlOperationAdder&, tStatus2&) override {}
  double getActualSampleRate() const override { return plan_.sampleRate; }
  void exportAttributes(iObjectWriter&, tStatus2&) override {}
  void hideAttributes(tStatus2&) override {}
  // Only after a plan that failed.
  bool isReconfigurationPending() const override { return reconfigurationPending_; }

  tAttributeBase* getAttributeVariant(tAttributeID id, uint32_t variant, tStatus2& status) override;
  tAttributeBase* getAttribute(tAttributeID, tStatus2&) override { return nullptr; }

 private:
  void fillRecords(bool externalTimebase);

  tSettingsManager<nKVSIGR100::tDDS8322Settings> ddsSettings_;
  tSettingsManager<nKVSIGR100::tAIDecimationFilterSettings> aiDecimationSettings_;
  tSettingsManager<nKVSIGR100::tADCConfig8322Settings> adcConfigSettings_;
  const tDeviceCaps* caps_;
  tClockPlan plan_;  // the last that succeeded
  bool reconfigurationPending_ = false;
};

}  // namespace nKVSIGX100
