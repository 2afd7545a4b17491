#pragma once

#include "kvcore.h"

namespace nKVEXL200 {

// The physical channels behind one channel of a task, by their device-local names ("ai0").
class tPhysicalChannelConfiguration {
 public:
  tPhysicalChannelConfiguration() = default;
  explicit tPhysicalChannelConfiguration(std::u16string_view name) {
    names_.push_back(tCaseInsensitiveBasicString(name));
  }

  // kStatusOutOfMemory when this is an incomplete copy.
  const tVector<tCaseInsensitiveBasicString>& getPhysicalChannelNameVtrRef(tStatus2& status) const {
    checkAllocation(names_, status);
    return names_;
  }
  bool allocationFailed() const { return names_.allocationFailed(); }

 private:
  tVector<tCaseInsensitiveBasicString> names_;
};

// Points at a configuration, which must outlive it.
class tPhysicalChannelConfigurationItr {
 public:
  explicit tPhysicalChannelConfigurationItr(const tPhysicalChannelConfiguration& configuration)
      : configuration_(&configuration) {}

  const tPhysicalChannelConfiguration& getPhysicalChannelConfigurationRef() const { return *configuration_; }

 private:
  const tPhysicalChannelConfiguration* configuration_;
};

}  // namespace nKVEXL200
