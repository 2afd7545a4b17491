#pragma once

#include "kvsigcaps/tDeviceCaps.h"
#include "kvsigr/calibration/storage/iStorageStrategy.h"
#include "kvsigr/eeprom/tEEPROMImageCache.h"

namespace nKVSIGR100 {

// What every model with a cached image stores alike: which item a context names, the date, the temperature, the strings
// and the restore. A model adds its calibration constants and reference values.
class tStorageStrategyBase : public iStorageStrategy {
 public:
  void initialize(tEEPROMImageCache& cache, const tDeviceCaps& caps, iEEPROMCalMap& map, tStatus2& status) final;
  void release(tStatus2& status) final;
  void accessValue(const tCalibrationContext& item, nKVVALL100::iValue& value, tAccessKind kind,
                   tStatus2& status) final;
  void setCalibrationMode(uint32_t mode, tStatus2& status) final;
  uint32_t getCalibrationMode() const final { return mode_; }
  void restoreExternalCalibration(tStatus2& status) final;

 protected:
  // These are called only while the strategy is initialized.
  // A store measures the board now, and does not look at the value.
  virtual void accessTemperature(nKVVALL100::iValue& value, tAccessKind kind, tStatus2& status);
  virtual void loadReferenceValues(nKVVALL100::iValue& receiver, tStatus2& status) = 0;
  virtual void accessConstant(const tCalibrationContext& item, const nKVVALL100::iValue& value, tAccessKind kind,
                              tStatus2& status) = 0;

  // A single constant cannot be loaded: kStatusUnexpectedSelector. Answers like require.
  static bool requireStore(tAccessKind kind, tStatus2& status, const tRaiseSite& site = {});
  void selectAreaOf(uint32_t mode) const;

  tEEPROMImageCache& cache() const { return *cache_; }
  iEEPROMCalMap& map() const { return *map_; }
  const tDeviceCaps& caps() const { return *caps_; }
  const tAIChannelCaps& inputs() const { return *caps_->aiCaps->channels; }
  const tAICalibrationParameters& aiParameters() const { return *caps_->calibrationDescriptor->aiParameters; }

 private:
  bool requireInitialized(tStatus2& status) const;
  void accessDate(nKVVALL100::iValue& value, tAccessKind kind, tStatus2& status);
  void accessStringProperty(nKVVALL100::iValue& value, int32_t selector, tAccessKind kind, tStatus2& status);
  void storeField(uint32_t address, std::span<const uint8_t> bytes, tAccessKind kind, tStatus2& status);

  // All or none.
  tEEPROMImageCache* cache_ = nullptr;
  const tDeviceCaps* caps_ = nullptr;
  iEEPROMCalMap* map_ = nullptr;
  uint32_t mode_ = kCalibrationModeSelf;
};

}  // namespace nKVSIGR100
