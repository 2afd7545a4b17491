#pragma once

#include "kvacqfu/iAttributeProvider.h"

namespace nKVEXL200 {

class iAttributeRangeInitializer : public virtual tObject {
  KV_INTERFACE(nKVEXL200::iAttributeRangeInitializer, tObject);
  // Gives one group of attributes their defaults and allowed values. It skips those that the provider does not own,
  // and stops at the first error.
  virtual void initialize(iAttributeProvider& provider, tStatus2& status) = 0;
};

}  // namespace nKVEXL200
