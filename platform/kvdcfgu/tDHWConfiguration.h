#pragma once

#include "kvdcfgu/propertyStorage.h"
#include "kvdcfgu/tPhysicalChannelInfo.h"

namespace nKVDCFG100 {

// The installed devices. One that is not installed gives kStatusDeviceNotFound and leaves the result alone.
class tDeviceConfiguration {
 public:
  // Names compare without case.
  void getDeviceGuidByDeviceIdentifier(std::u16string_view name, tGUID& device, tStatus2& status) const;
  void getProductNumber(const tGUID& device, uint32_t& productID, tStatus2& status) const;
};

class tCapabilityAccess {
 public:
  explicit tCapabilityAccess(tDHWConfiguration& configuration) : configuration_(configuration) {}

  // Appends what the plug-in's physical channel supplier lists.
  void getDevicePhysicalChannels(const tGUID& device, tVector<tPhysicalChannelInfo>& channels, tStatus2& status) const;

 private:
  tDHWConfiguration& configuration_;
};

// A view of the process's one hardware configuration, always up to date. The plug-in opens it with initialize and ends
// it with finalize; the stand-in and tests may simply construct one.
class tDHWConfiguration {
 public:
  // Null on an error. There is one store, so the arguments that select one are not looked at.
  static tDHWConfiguration* initialize(const void* store, tStatus2& status);
  static tDHWConfiguration* initialize(const char16_t* name, uint32_t flags, tStatus2& status);
  static tDHWConfiguration* initialize4(std::u16string_view name, uint32_t flags, tStatus2& status);
  // Destroys the object, whatever the status holds.
  void finalize(tStatus2& status);

  // A view has neither a cache that could go stale nor changes to take back.
  void enableHCSChangeDetection(tStatus2& /*status*/) {}
  void revertConfiguration(tStatus2& /*status*/) {}

  const tDeviceConfiguration& getDeviceConfiguration() const { return devices_; }
  tCapabilityAccess getCapabilityAccess() { return tCapabilityAccess(*this); }
  // Empty on an error.
  tReference<iConfigurationStorage> getStorage(tStatus2& status) const;

 private:
  tDeviceConfiguration devices_;
};

// The storage that a device expert is given; empty, with kStatusDeviceNotFound, for a device that is not installed.
tStorageHandle openDeviceStorage(const tGUID& device, tStatus2& status);

}  // namespace nKVDCFG100
