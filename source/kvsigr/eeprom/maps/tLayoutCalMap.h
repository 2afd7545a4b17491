#pragma once

#include <span>

#include "kvsigr/eeprom/maps/eepromLayouts.h"
#include "kvsigr/eeprom/maps/iEEPROMCalMap.h"

namespace nKVSIGR100 {

// Where the word of a gain code lies among a channel's gain words, and among its offset words.
struct tGainCodeSlot {
  uint32_t gainCode;
  uint32_t offset;
};

// The gain codes that have coefficient words in a layout.
struct tGainCodeSlots {
  std::span<const tGainCodeSlot> input;
  std::span<const tGainCodeSlot> output;
};

// What the maps share whose addresses follow from layout properties.
class tLayoutCalMap : public iEEPROMCalMap {
 public:
  void setLayoutDescriptor(const tDeviceCaps* caps, tStatus2& status) override;
  uint32_t selectArea(uint32_t area) override;
  void selectCoefficientBank(uint32_t /*bank*/, tStatus2& /*status*/) override {}
  uint32_t getAreaWordAddress() const override { return inArea(kLayoutAreaWordOffset); }
  uint32_t getCalibrationDateAddress() const override { return inArea(kLayoutDateOffset); }
  uint32_t getCalibrationTemperatureAddress() const override { return inArea(kLayoutTemperatureOffset); }
  uint32_t getPasswordAddress() const override { return property(kLayoutPasswordAddress); }
  uint32_t getVendorSignatureAddress() const override { return property(kLayoutVendorCodeAddress); }
  uint32_t getStringFieldAddress() const override { return property(kLayoutUserStringAddress); }
  uint32_t getCoefficientBlockAddress() const override { return inArea(kLayoutAIGainWordsOffset); }
  uint32_t getReferenceAddressForRate(uint32_t /*mode*/, double /*sampleRate*/, int32_t /*flag*/) const override {
    return getReferenceAddress();
  }
  uint32_t getReferenceAddress() const override { return inArea(kLayoutReferenceOffset); }

 protected:
  // The layout serves until a capability record names another.
  explicit tLayoutCalMap(tEEPROMLayout layout) : layout_(layout) {}

  uint32_t property(tLayoutProperty id) const { return getEEPROMLayoutProperty(layout_, id); }
  uint32_t areaBase() const { return property(externalArea_ ? kLayoutExternalAreaBase : kLayoutSelfAreaBase); }
  bool isExternalAreaSelected() const { return externalArea_; }
  bool requireRecord(tStatus2& status) const { return require(hasRecord_, kStatusMissingCollaborator, status); }

  // The address of a word whose layout has its words directly at their offsets in the area; 0 on any error.
  uint32_t findWord(const tGainCodeSlots& slots, uint32_t direction, uint32_t coefficient, uint32_t channel,
                    uint32_t gainCode, tStatus2& status) const;

 private:
  uint32_t inArea(tLayoutProperty offset) const { return areaBase() + property(offset); }

  tEEPROMLayout layout_;
  bool hasRecord_ = false;
  bool externalArea_ = false;
};

}  // namespace nKVSIGR100
