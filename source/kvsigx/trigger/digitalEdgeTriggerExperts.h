#pragma once

#include "kvsigx/support/tSettingsManager.h"
#include "kvsigx/trigger/tDigitalTrigger.h"
#include "kvsigx/trigger/tTriggerExpert.h"
#include "kvtkcru/tTKCCounterPrimitiveSettings.h"

namespace nKVSIGX100 {

// A counter of the timing controller, and the engine clock that passes through it.
struct tTriggerCounterRole {
  const char* name;
  std::string_view engineClock;
  std::string_view source;
  std::string_view gate;
  std::string_view output;
};

// The digital triggers of one engine. While one of them arrives over the backplane, the engine's clock passes through a
// counter, which starts in the commit list and stops in the uncommit list. The USB devices have no counter.
class tDigitalEdgeTriggerExpert : public virtual iAttributeProvider {
 public:
  tAttributeBase* getAttributeVariant(tAttributeID id, uint32_t variant, tStatus2& status) override;
  // Also answers the trigger types.
  tAttributeBase* getAttribute(tAttributeID id, tStatus2& status) override;
  // Ends with the trigger types.
  void exportAttributes(iObjectWriter& writer, tStatus2& status) const;

  // The terminal that the engine takes its clock from, as of the last verification.
  std::string_view getClockSource() const { return counterUsed_ ? counter_.output : counter_.engineClock; }

 protected:
  tDigitalEdgeTriggerExpert(tTriggerExpert& triggerExpert, const tTriggerCounterRole& counter)
      : triggerExpert_(triggerExpert), counter_(counter) {}

  virtual const tAttributeTable& attributes() const = 0;

  void initializeCounter(const tDeviceContext& context, int32_t environmentCapability, tStatus2& status);
  void verifyCounter(bool wanted, tStatus2& status);
  void addCounterCommitOperations(iControlOperationAdder& adder, tStatus2& status) const;

  tTriggerExpert& triggerExpert_;
  tDeviceContext context_;
  tExpertRoute counterSourceRoute_;
  tExpertRoute counterGateRoute_;
  tSettingsManager<nKVTKCR100::tTKCCounterPrimitiveSettings> counterSettings_;

 private:
  const tTriggerCounterRole& counter_;
  bool counterUsed_ = false;
};

class tAIDigitalEdgeTriggerExpert final : public tDigitalEdgeTriggerExpert {
 public:
  explicit tAIDigitalEdgeTriggerExpert(tTriggerExpert& triggerExpert);

  void initialize(const tDeviceContext& context, tStatus2& status);
  void verify(tStatus2& status);

  void addCommitOperations(iControlOperationAdder& adder, tStatus2& status) const;
  void addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) const;

 private:
  const tAttributeTable& attributes() const override { return attributes_; }

  tDigitalTrigger start_;
  tDigitalTrigger reference_;
  tAttributeTable attributes_{{&start_.edge, &start_.source, &reference_.source, &reference_.edge}};
};

// An output task has no reference trigger, and ignores an analog start trigger.
class tAODigitalEdgeTriggerExpert final : public tDigitalEdgeTriggerExpert {
 public:
  explicit tAODigitalEdgeTriggerExpert(tTriggerExpert& triggerExpert);

  void initialize(const tDeviceContext& context, tStatus2& status);
  void verify(tStatus2& status);

  void addCommitOperations(iControlOperationAdder& adder, tStatus2& status) const;
  void addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) const;

 private:
  const tAttributeTable& attributes() const override { return attributes_; }

  tDigitalTrigger start_;
  tAttributeTable attributes_{{&start_.edge, &start_.source}};
};

}  // namespace nKVSIGX100
