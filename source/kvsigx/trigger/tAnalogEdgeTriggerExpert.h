#pragma once

#include "kvsigx/support/iAnalogHWTriggerSubExpert.h"
#include "kvsigx/trigger/tAnalogTrigger.h"
#include "kvsigx/trigger/tTriggerExpert.h"

namespace nKVSIGX100 {

// The analog edge and window triggers of an input task. The device has one comparator, so a start and a reference
// trigger that are both analog must agree.
class tAnalogEdgeTriggerExpert final : public virtual iAttributeProvider {
 public:
  explicit tAnalogEdgeTriggerExpert(tTriggerExpert& triggerExpert);

  void initialize(const tDeviceContext& context, iAnalogHWTriggerSubExpert& comparator, tStatus2& status);

  tAttributeBase* getAttributeVariant(tAttributeID id, uint32_t variant, tStatus2& status) override;
  // Also answers the trigger types.
  tAttributeBase* getAttribute(tAttributeID id, tStatus2& status) override;
  // Ends with the trigger types.
  void exportAttributes(iObjectWriter& writer, tStatus2& status) const;

  // The name of the channel that the comparator watches; empty when no trigger is analog.
  std::u16string_view getActiveSource(tStatus2& status);

  // Sets the comparator and routes its output, or disables it. `range` is that of the active source.
  void verify(const tChannelIndexMap* channels, const tTriggerSourceRange& range, tStatus2& status);

  void addCommitOperations(iControlOperationAdder& adder, tStatus2& status) const;
  void addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) const;

 private:
  uint32_t resolveTriggerChannel(const tChannelIndexMap& channels, tStatus2& status);
  void checkAnalogTriggerConflict(tStatus2& status);
  void configureTrigger(tAnalogTrigger& trigger, uint32_t channel, const tTriggerSourceRange& range, tStatus2& status);
  // The start trigger when both are analog; null when neither is.
  tAnalogTrigger* findActiveTrigger(tStatus2& status);

  tTriggerExpert& triggerExpert_;
  tDeviceContext context_;
  iAnalogHWTriggerSubExpert* comparator_ = nullptr;
  tAnalogTrigger start_;
  tAnalogTrigger reference_;
  tAttributeTable attributes_{{&start_.edgeSource, &start_.slope, &start_.level, &start_.hysteresis,
                               &reference_.edgeSource, &reference_.slope, &reference_.level, &reference_.hysteresis,
                               &start_.windowSource, &start_.condition, &start_.top, &start_.bottom,
                               &reference_.windowSource, &reference_.condition, &reference_.top, &reference_.bottom}};
};

}  // namespace nKVSIGX100
