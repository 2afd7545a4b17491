#pragma once

#include "kvcore.h"

namespace nKVSMV100 {

// The capability of a device class that says where its primitives run, and its values.
inline constexpr uint32_t kCapabilityEnvironment = 12411;
inline constexpr int32_t kEnvironmentCapabilityUnknown = 16039;
inline constexpr int32_t kEnvironmentCapabilityKernelMode = 16040;
inline constexpr int32_t kEnvironmentCapabilityUserMode = 16041;

// Names a host; empty for the local one.
class tURL {
 public:
  tURL(std::u16string_view text, tStatus2& status) : text_(text) { checkAllocation(text_, status); }

 private:
  tWString text_;
};

class tCapabilitiesAccessor {
 public:
  // Every class runs its primitives in kernel mode. Another capability gives kStatusPropertyNotFound and leaves
  // `value`.
  static void getClassI32Attribute(const tURL& host, const tGUID& deviceClass, uint32_t capability, int32_t& value,
                                   tStatus2& status);
};

// While it lives, every class reports this environment capability to the constructing thread.
class tEnvironmentCapabilityOverride {
 public:
  explicit tEnvironmentCapabilityOverride(int32_t value);
  ~tEnvironmentCapabilityOverride();
  tEnvironmentCapabilityOverride(const tEnvironmentCapabilityOverride&) = delete;
  tEnvironmentCapabilityOverride& operator=(const tEnvironmentCapabilityOverride&) = delete;

 private:
  int32_t previous_;
};

}  // namespace nKVSMV100
