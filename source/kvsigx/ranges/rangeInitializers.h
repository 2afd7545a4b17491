#pragma once

#include "kvacqfu/iAttributeRangeInitializer.h"

// Declares, for example, nKVSIGX100::n831x::tAOTimingAttributeRangeInitializer. The experts create these classes by
// name. They keep no state, and an attribute of another type than its row's gives kStatusInterfaceCastFailed.
#define KV_RANGE_INITIALIZER(family, group, table)                                                         \
  namespace nKVSIGX100::family {                                                                           \
  class t##group##AttributeRangeInitializer final : public virtual nKVEXL200::iAttributeRangeInitializer { \
    KV_CLASS(nKVSIGX100::family::t##group##AttributeRangeInitializer, iAttributeRangeInitializer);         \
    void initialize(nKVEXL200::iAttributeProvider& provider, tStatus2& status) override;                   \
  };                                                                                                       \
  }
#include "kvsigx/ranges/rangeInitializers.def"
#undef KV_RANGE_INITIALIZER
