#include "kvdcfgu/tDHWConfiguration.h"

#include <atomic>

#include "kvdcfgu/installedDevices.h"

namespace nKVDCFG100 {
namespace {

constexpr std::string_view kPhysicalChannelSupplier = "nKVSIGX100::tSIGPhysicalChannelSupplier";
constexpr uint32_t kDeviceClassGUIDPrefix = 0x4B56434C;  // "KVCL"

// Storage objects come from the platform allocator, so that a reference which is never released shows as a leak.
template <class Interface>
class tCounted : public Interface {
 public:
  virtual ~tCounted() = default;
  void addReference() override { ++references_; }
  void release() override {
    if (--references_ == 0) tDeleter()(this);
  }

 private:
  std::atomic<uint32_t> references_ = 0;
};

// A storage object's properties are those of the moment when it was opened.
class tPropertyStorage : public tCounted<iPropertyStorage> {
 public:
  tPropertyStorage(const tGUID& guid, tStorageProperties properties)
      : guid_(guid), properties_(std::move(properties)) {}

  static int32_t open(const tGUID& guid, tStorageProperties properties, tStorageHandle& handle) {
    int32_t result = 0;
    handle = tStorageHandle(create<tPropertyStorage>(result, guid, std::move(properties)).release());
    return result;
  }

  int32_t getGUID(tGUID& guid) const override {
    guid = guid_;
    return 0;
  }

  int32_t getRelatedObject(tStorageHandle& related) const override {
    uint32_t productID = 0;
    const int32_t result = readU32Property(kStoragePropertyProductID, productID);
    return result < 0 ? result : open(tGUID({kDeviceClassGUIDPrefix, productID, 0, 0}), {}, related);
  }

  int32_t readU32Property(uint32_t propertyID, uint32_t& value) const override {
    const auto found = properties_.find(propertyID);
    if (found == properties_.end()) return kStorageResultPropertyNotPresent;
    value = found->second;
    return 0;
  }

 private:
  tGUID guid_;
  tStorageProperties properties_;
};

class tConfigurationStorage : public tCounted<iConfigurationStorage> {
 public:
  int32_t findDevice(const tGUID& device, tStorageHandle& node) const override {
    node = {};
    const auto installed = findInstalledDevice(device);
    return installed ? tPropertyStorage::open(device, installed->properties, node) : 0;
  }
};

bool isInstalled(const std::optional<tInstalledDevice>& device, tStatus2& status) {
  return require(device.has_value(), kStatusDeviceNotFound, status);
}

}  // namespace

void tDeviceConfiguration::getDeviceGuidByDeviceIdentifier(std::u16string_view name, tGUID& device,
                                                           tStatus2& status) const {
  const auto installed = findInstalledDevice(name);
  if (isInstalled(installed, status)) device = installed->guid;
}

void tDeviceConfiguration::getProductNumber(const tGUID& device, uint32_t& productID, tStatus2& status) const {
  const auto installed = findInstalledDevice(device);
  if (isInstalled(installed, status)) productID = installed->properties.at(kStoragePropertyProductID);
}

void tCapabilityAccess::getDevicePhysicalChannels(const tGUID& device, tVector<tPhysicalChannelInfo>& channels,
                                                  tStatus2& status) const {
  const auto supplier = newInstanceAs<iPhysicalChannelSupplier>(kPhysicalChannelSupplier, status);
  if (supplier) supplier->getPhysicalChannels(device, channels, configuration_, status);
}

tDHWConfiguration* tDHWConfiguration::initialize(const void*, tStatus2& status) {
  return create<tDHWConfiguration>(status).release();
}

tDHWConfiguration* tDHWConfiguration::initialize(const char16_t*, uint32_t, tStatus2& status) {
  return initialize(nullptr, status);
}

tDHWConfiguration* tDHWConfiguration::initialize4(std::u16string_view, uint32_t, tStatus2& status) {
  return initialize(nullptr, status);
}

void tDHWConfiguration::finalize(tStatus2&) { tDeleter()(this); }

tReference<iConfigurationStorage> tDHWConfiguration::getStorage(tStatus2& status) const {
  return tReference<iConfigurationStorage>(create<tConfigurationStorage>(status).release());
}

tStorageHandle openDeviceStorage(const tGUID& device, tStatus2& status) {
  tStorageHandle handle;
  if (status.isNotFatal()) raiseStorageResult(tConfigurationStorage().findDevice(device, handle), status.code());
  require(static_cast<bool>(handle), kStatusDeviceNotFound, status);
  return handle;
}

}  // namespace nKVDCFG100
