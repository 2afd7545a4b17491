#pragma once

#include "kvsigx/support/tAttributeTable.h"
#include "kvsigx/support/tDeviceContext.h"

namespace nKVSIGX100 {

// Which kinds of start and reference trigger a task uses. The other trigger experts read it to know which of their
// attributes are active, answer its attributes after their own, and save them.
class tTriggerExpert final : public virtual iAttributeProvider {
 public:
  void initialize(const tDeviceContext& context, tStatus2& status);

  tAttributeBase* getAttributeVariant(tAttributeID id, uint32_t variant, tStatus2& status) override;
  tAttributeBase* getAttribute(tAttributeID id, tStatus2& status) override;
  void exportAttributes(iObjectWriter& writer, tStatus2& status) const;

  // Each holds a tTriggerType.
  tAttributeObservable<int32_t> startTriggerType{kAttributeStartTriggerType};
  tAttributeObservable<int32_t> referenceTriggerType{kAttributeReferenceTriggerType};

 private:
  tAttributeTable attributes_{{&startTriggerType, &referenceTriggerType}};
};

}  // namespace nKVSIGX100
