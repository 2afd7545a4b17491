#pragma once

#include "kvsigx/support/iAnalogHWTriggerSubExpert.h"
#include "kvsigx/support/tSettingsManager.h"

namespace nKVSIGX100 {

// A level in whole steps of the comparator, cut toward zero; 0 when the step is. kStatusValueOutOfRange for NaN and
// for what the word cannot hold.
int32_t toComparatorCode(double level, double step, tStatus2& status);

// What the comparators of all families share. `Settings` is the family's record.
template <class Settings>
class tAnalogHWTriggerSubExpert : public iAnalogHWTriggerSubExpert {
 public:
  void setEnabled(bool enable, tStatus2& status) override {
    if (status.isFatal()) return;
    triggerSettings_.settings.enable = enable;
    triggerSettings_.submit(status);
  }

  void addCommitOperations(iControlOperationAdder& adder, tStatus2& status) override {
    triggerSettings_.addOperation(adder, kPrimitiveControlCommit, status);
  }
  // Only the comparator of a USB device is started and stopped.
  void addStartOperations(iControlOperationAdder& adder, tStatus2& status) override {
    if (caps_->isUSB()) triggerSettings_.addOperation(adder, kPrimitiveControlStart, status);
  }
  void addStopOperations(iControlOperationAdder& adder, tStatus2& status) override {
    if (caps_->isUSB()) triggerSettings_.addOperation(adder, kPrimitiveControlStop, status);
  }
  void addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) override {
    triggerSettings_.addOperation(adder, kPrimitiveControlUncommit, status);
  }

  uint32_t getCodeCount() const override { return uint32_t{1} << caps_->aiCaps->resolutionBits; }

 protected:
  // kStatusNullArgument for a model without analog input. After an error the object can only be destroyed.
  tAnalogHWTriggerSubExpert(const tDeviceContext& context, const nKVRTL100::tEnvironmentID& environment,
                            tStatus2& status)
      : caps_(context.caps) {
    if (!require(caps_ && caps_->aiCaps, kStatusNullArgument, status)) return;
    triggerSettings_.bind(context, environment, caps_->aiCaps->supervisorNames->analogHWTrigger, status);
  }

  // `conditionCodes` are the family's, by tComparatorMode. Any other mode gives kStatusUnsupportedSelector.
  template <class Code, size_t count>
  void setCondition(uint32_t sourceChannel, tComparatorMode mode, const Code (&conditionCodes)[count],
                    tStatus2& status) {
    if (status.isFatal()) return;
    triggerSettings_.settings.sourceChannel = sourceChannel;
    const auto index = static_cast<size_t>(mode);
    if (!require(index < count, kStatusUnsupportedSelector, status)) return;
    triggerSettings_.settings.conditionCode = conditionCodes[index];
  }

  // All of the comparator's codes together cover `span`, in the units of the levels.
  void setLevels(double first, double second, double span, tStatus2& status) {
    const double step = span / getCodeCount();
    const int32_t firstCode = toComparatorCode(first, step, status);
    const int32_t secondCode = toComparatorCode(second, step, status);
    if (status.isFatal()) return;
    triggerSettings_.settings.firstLevelCode = firstCode;
    triggerSettings_.settings.secondLevelCode = secondCode;
  }

  tSettingsManager<Settings> triggerSettings_;
  const tDeviceCaps* caps_;
};

}  // namespace nKVSIGX100
