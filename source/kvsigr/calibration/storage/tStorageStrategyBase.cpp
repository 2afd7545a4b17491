#include "kvsigr/calibration/storage/tStorageStrategyBase.h"

#include <optional>

#include "kvsigr/eeprom/stringField.h"
#include "kvsigr/eeprom/t831xCalibrationTemperature.h"
#include "kvsigr/runtime/tFPGAUpdator831xRuntimeManager.h"
#include "kvsigr/support/numericConversions.h"

namespace nKVSIGR100 {
namespace {

using namespace nKVVALL100;

struct tItemMarker {
  tAttributeID entry;
  int32_t selector;
};

// The first one that a context holds decides. The area does not follow from the marker: it is the selected one.
constexpr tItemMarker kItemMarkers[] = {
    {kContextExternalCalibrationDate, kItemSelectorDate},
    {kContextSelfCalibrationDate, kItemSelectorDate},
    {kContextReferenceValues, kItemSelectorReferenceValues},
    {kContextSelfCalibrationTemperature, kItemSelectorTemperature},
    {kContextExternalCalibrationTemperature, kItemSelectorTemperature},
};

std::optional<int32_t> selectCalibrationItemKind(const tCalibrationContext& item, tStatus2& status) {
  for (const tItemMarker& marker : kItemMarkers) {
    if (item.hasValue(static_cast<int32_t>(marker.entry), status)) return marker.selector;
  }
  return std::nullopt;
}

bool isLoad(tAccessKind kind) { return kind == kAccessLoad || kind == kAccessLoadKind2; }
bool isStore(tAccessKind kind) { return kind == kAccessStoreWriteThrough || kind == kAccessStoreCached; }

std::optional<uint32_t> findStringField(const iEEPROMCalMap& map, int32_t selector) {
  switch (selector) {
    case kItemSelectorUserString: return map.getStringFieldAddress();
    case kItemSelectorVendorSignature: return map.getVendorSignatureAddress();
    case kItemSelectorPassword: return map.getPasswordAddress();
    default: return std::nullopt;
  }
}

// A failure to close the sensor's runtime does not spoil the reading, and is dropped.
double measureTemperature(const tPrimitiveRuntime& eepromRuntime, tStatus2& status) {
  tFPGAUpdator831xRuntimeManager updator(eepromRuntime.getHostName(), eepromRuntime.getDevice(), status);
  updator.openRuntime(status);
  return updator.readBoardTemperature(status);
}

}  // namespace

void tStorageStrategyBase::initialize(tEEPROMImageCache& cache, const tDeviceCaps& caps, iEEPROMCalMap& map,
                                      tStatus2& status) {
  const bool isCalibrated = caps.aiCaps && caps.calibrationDescriptor && caps.calibrationDescriptor->aiParameters;
  if (!require(isCalibrated, kStatusCalibrationDescriptorIncomplete, status)) return;
  cache_ = &cache;
  caps_ = &caps;
  map_ = &map;
  selectAreaOf(mode_);
}

void tStorageStrategyBase::release(tStatus2& status) {
  if (status.isFatal()) return;
  cache_ = nullptr;
  caps_ = nullptr;
  map_ = nullptr;
}

bool tStorageStrategyBase::requireInitialized(tStatus2& status) const {
  return require(cache_ && cache_->isOpen(), kStatusRuntimeNotOpen, status);
}

bool tStorageStrategyBase::requireStore(tAccessKind kind, tStatus2& status, const tRaiseSite& site) {
  return require(isStore(kind), kStatusUnexpectedSelector, status, site);
}

void tStorageStrategyBase::setCalibrationMode(uint32_t mode, tStatus2& status) {
  if (status.isFatal()) return;
  mode_ = mode;
  if (map_) selectAreaOf(mode);
}

void tStorageStrategyBase::selectAreaOf(uint32_t mode) const {
  const bool isExternal = mode == kCalibrationModeExternal || mode == kCalibrationModeFurtherExternal;
  map_->selectArea(isExternal ? kAreaExternalCalibration : kAreaSelfCalibration);
}

void tStorageStrategyBase::accessValue(const tCalibrationContext& item, iValue& value, tAccessKind kind,
                                       tStatus2& status) {
  // A context that lost an entry could pass for another item.
  if (!requireInitialized(status) || !checkAllocation(item, status)) return;

  const auto selector = selectCalibrationItemKind(item, status);
  if (selector == kItemSelectorDate) {
    accessDate(value, kind, status);
  } else if (selector == kItemSelectorTemperature) {
    accessTemperature(value, kind, status);
  } else if (selector == kItemSelectorReferenceValues) {
    if (require(isLoad(kind), kStatusUnexpectedSelector, status)) loadReferenceValues(value, status);
  } else if (item.hasValue(kContextStringSelector, status)) {
    accessStringProperty(value, item.getI32Value(kContextStringSelector, status), kind, status);
  } else {
    accessConstant(item, value, kind, status);
  }
}

void tStorageStrategyBase::storeField(uint32_t address, std::span<const uint8_t> bytes, tAccessKind kind,
                                      tStatus2& status) {
  const uint32_t toDevice = kind == kAccessStoreWriteThrough ? kEEPROMWriteThrough : kEEPROMStaged;
  cache_->writeBytes(address, static_cast<uint32_t>(bytes.size()), bytes.data(), toDevice, status);
  cache_->updateChecksum(toDevice, status);
}

void tStorageStrategyBase::accessDate(iValue& value, tAccessKind kind, tStatus2& status) {
  const uint32_t address = map_->getCalibrationDateAddress();
  if (isLoad(kind)) {
    const auto seconds = static_cast<int64_t>(cache_->getWord(address, sizeof(int64_t), status));
    assignValue(value, tHBTimeAbsolute{.seconds = seconds}, status);
  } else if (requireStore(kind, status)) {
    const int64_t seconds = toWholeSeconds(valueAs<tHBTimeAbsolute>(value, status));
    storeField(address, tFieldBlock(seconds).bytes(), kind, status);
  }
}

void tStorageStrategyBase::accessTemperature(iValue& value, tAccessKind kind, tStatus2& status) {
  const uint32_t address = map_->getCalibrationTemperatureAddress();
  if (isLoad(kind)) {
    const auto word = static_cast<uint32_t>(cache_->getWord(address, sizeof(uint32_t), status));
    assignValue<double>(value, t831xCalibrationTemperature::decodeTemperatureBCD(word), status);
  } else if (requireStore(kind, status)) {
    const double degrees = measureTemperature(cache_->getRuntime(), status);
    const uint32_t word = t831xCalibrationTemperature::encodeTemperatureBCD(degrees, status);
    storeField(address, tFieldBlock(word).bytes(), kind, status);
  }
}

void tStorageStrategyBase::accessStringProperty(iValue& value, int32_t selector, tAccessKind kind, tStatus2& status) {
  const auto address = findStringField(*map_, selector);
  if (!address) return raise(status, kStatusUnexpectedSelector);
  if (isLoad(kind)) {
    tStringField field{};
    cache_->readBytes(*address, kStringFieldBytes, field.data(), kEEPROMNoRefresh, status);
    assignValue(value, tCaseInsensitiveBasicString(decodeStringField(field, status)), status);
  } else if (requireStore(kind, status)) {
    storeField(*address, encodeStringField(valueAs<tCaseInsensitiveBasicString>(value, status)), kind, status);
  }
}

// Only the 8347 layout has headers. Its external one is the longer by the reference values, which exist only there.
void tStorageStrategyBase::restoreExternalCalibration(tStatus2& status) {
  if (!requireInitialized(status)) return;
  const uint32_t source = cache_->property(kLayoutExternalAreaBase);
  const uint32_t target = cache_->property(kLayoutSelfAreaBase);
  const uint32_t header = cache_->property(kLayoutSelfAreaHeaderLength);
  cache_->copyBytes(source, target, header, status);
  cache_->copyBytes(source + cache_->property(kLayoutExternalAreaHeaderLength), target + header,
                    cache_->property(kLayoutAreaLength) - header, status);
  cache_->commitImage(status);
}

}  // namespace nKVSIGR100
