#pragma once

#include <span>

#include "kvcore.h"

namespace nKVDCFG100 {

class tDHWConfiguration;

// One physical channel of a device. A setter whose copy fails raises kStatusOutOfMemory.
class tPhysicalChannelInfo {
 public:
  void setName(std::u16string_view name, tStatus2& status);
  void setSupportedTerminalConfigurationTypes(std::span<const int32_t> types, tStatus2& status);
  // The class name of the device expert that serves the channel.
  void setExpert(std::string_view className, tStatus2& status);
  void setUsageTypes(std::span<const int32_t> types, tStatus2& status);

  const tCaseInsensitiveBasicString& getName() const { return name_; }
  const tVector<int32_t>& getSupportedTerminalConfigurationTypes() const { return terminalConfigurations_; }
  const tString& getExpert() const { return expert_; }
  const tVector<int32_t>& getUsageTypes() const { return usageTypes_; }

  bool allocationFailed() const;

  tGUID device;

 private:
  tCaseInsensitiveBasicString name_;
  tVector<int32_t> terminalConfigurations_;
  tString expert_;
  tVector<int32_t> usageTypes_;
};

class iPhysicalChannelSupplier : public virtual tObject {
  KV_INTERFACE(nKVDCFG100::iPhysicalChannelSupplier, tObject);
  // Appends the device's channels to the list.
  virtual void getPhysicalChannels(const tGUID& device, tVector<tPhysicalChannelInfo>& channels,
                                   tDHWConfiguration& configuration, tStatus2& status) = 0;
};

}  // namespace nKVDCFG100
