#pragma once

#include "kvsigr/eeprom/maps/iEEPROMCalMap.h"

namespace nKVSIGR100 {

// The 832x family: one 32-bit word for each input channel, whatever the direction and gain code. It raises nothing.
class tEEPROMCalMap832x final : public iEEPROMCalMap {
  KV_CLASS(nKVSIGR100::tEEPROMCalMap832x, iEEPROMCalMap);
  tEEPROMCalMap832x() = default;
  explicit tEEPROMCalMap832x(tStatus2& /*status*/) {}

  void setLayoutDescriptor(const tDeviceCaps* /*caps*/, tStatus2& /*status*/) override {}
  uint32_t selectArea(uint32_t area) override;
  void selectCoefficientBank(uint32_t /*bank*/, tStatus2& /*status*/) override {}
  // Every coefficient but the gain counts as the offset.
  uint32_t getCoefficientAddress(uint32_t direction, uint32_t coefficient, uint32_t channel, uint32_t gainCode,
                                 uint32_t mode, tStatus2& status) const override;
  // The family has no area word.
  uint32_t getAreaWordAddress() const override { return 0; }
  uint32_t getCalibrationDateAddress() const override;
  uint32_t getCalibrationTemperatureAddress() const override;
  uint32_t getPasswordAddress() const override;
  uint32_t getVendorSignatureAddress() const override;
  uint32_t getStringFieldAddress() const override;
  uint32_t getCoefficientBlockAddress() const override;
  uint32_t getReferenceAddressForRate(uint32_t mode, double sampleRate, int32_t flag) const override;
  uint32_t getReferenceAddress() const override;

 private:
  uint32_t area_ = kAreaSelfCalibration;
};

}  // namespace nKVSIGR100
