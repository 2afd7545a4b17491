#pragma once

#include <optional>

#include "kvacqfu/calibration/iCalibrationStorage.h"
#include "kvdrvfu/tDriverProxy.h"
#include "kvsigr/calibration/storage/iStorageStrategy.h"
#include "kvsigr/eeprom/tEEPROMImageCache.h"

namespace nKVSIGR100 {

// A device's EEPROM as a cached image: calibration items for the framework's procedure, blocks for the sessions.
//
// A closed manager gives kStatusRuntimeNotOpen and touches nothing, but keeps a mode that is set meanwhile. One that
// has no device, because the registry made it or its construction failed, gives kStatusMissingCollaborator.
class tCachedEEPROMRuntimeManager : public nKVTRM110::iCalibrationStorage, public iDirectEEPROMAccessor {
 public:
  tCachedEEPROMRuntimeManager(const tCachedEEPROMRuntimeManager&) = delete;
  tCachedEEPROMRuntimeManager& operator=(const tCachedEEPROMRuntimeManager&) = delete;

  // Closes first when it is open, then reads the image. An open that fails leaves the manager closed.
  void openRuntime(tStatus2& status);
  // Runs whatever the status holds, and leaves the manager closed whatever fails.
  void closeRuntime(tStatus2& status);

  void open(tStatus2& status) final { openRuntime(status); }
  void setCalibrationMode(uint32_t mode, tStatus2& status) final;
  uint32_t getCalibrationMode() const final;
  bool isOpen(tStatus2& status) const final;
  void enableWrites(tStatus2& status) final;
  void commit(tStatus2& status) final;
  void restoreExternalCalibration(tStatus2& status) final;
  void storeValueWriteThrough(const tCalibrationContext& item, nKVVALL100::iValue& value, tStatus2& status) final {
    accessValue(item, value, kAccessStoreWriteThrough, status);
  }
  void storeValueCached(const tCalibrationContext& item, nKVVALL100::iValue& value, tStatus2& status) final {
    accessValue(item, value, kAccessStoreCached, status);
  }
  void loadValue(const tCalibrationContext& item, nKVVALL100::iValue& value, tStatus2& status) final {
    accessValue(item, value, kAccessLoad, status);
  }
  void loadValueKind2(const tCalibrationContext& item, nKVVALL100::iValue& value, tStatus2& status) final {
    accessValue(item, value, kAccessLoadKind2, status);
  }

  void readBlock(uint32_t address, uint32_t count, uint8_t* buffer, tStatus2& status, uint32_t refresh) final;
  void writeBlock(uint32_t address, uint32_t count, const uint8_t* data, tStatus2& status, uint32_t writeThrough) final;
  void writeChecksum(uint32_t toDevice, tStatus2& status) final;

 protected:
  tCachedEEPROMRuntimeManager() = default;

  // The last step of a construction that succeeds. Map and strategy stay the family's, which may destroy them first:
  // the manager's own destruction only closes the runtime.
  void attachDevice(const nKVRTL120::tDriverProxy& proxy, const tDeviceCaps& caps, tEEPROMLayout layout,
                    iEEPROMCalMap& map, iStorageStrategy& strategy, tStatus2& status);

  // Answers like require; the two below need a yes.
  bool requireDevice(tStatus2& status, const tRaiseSite& site = {}) const;
  tEEPROMImageCache& cache() { return *cache_; }
  const tDeviceCaps& caps() const { return *caps_; }

 private:
  void accessValue(const tCalibrationContext& item, nKVVALL100::iValue& value, tAccessKind kind, tStatus2& status);
  void selectAreaOfMode();

  // All or none.
  std::optional<tEEPROMImageCache> cache_;
  const tDeviceCaps* caps_ = nullptr;
  iEEPROMCalMap* map_ = nullptr;
  iStorageStrategy* strategy_ = nullptr;
};

}  // namespace nKVSIGR100
