#pragma once

#include <cstdint>

#include "kvcore.h"

namespace nKVSIGR100 {

struct tDeviceCaps;

// The two calibration areas of every EEPROM. Any value but the external one selects the first.
inline constexpr uint32_t kAreaSelfCalibration = 0;
inline constexpr uint32_t kAreaExternalCalibration = 1;

// Only the 8347 group has two banks of coefficients: one for rates up to kHighestLowBankRate, one for those above.
inline constexpr uint32_t kCoefficientBankLowRates = 1;
inline constexpr uint32_t kCoefficientBankHighRates = 2;
inline constexpr double kHighestLowBankRate = 102400.0;

// The arguments of getCoefficientAddress.
inline constexpr uint32_t kCoefficientDirectionAI = 0;
inline constexpr uint32_t kCoefficientDirectionAO = 1;
inline constexpr uint32_t kCoefficientGain = 0;
inline constexpr uint32_t kCoefficientOffset = 1;
// The alternate words, measured with AC coupling, where a layout has them.
inline constexpr uint32_t kCoefficientModeAC = 37;
// The ordinary words. Every unknown mode counts as this one.
inline constexpr uint32_t kCoefficientModeDC = 38;

// Where a family keeps its calibration items, as byte addresses. A map never touches the EEPROM, and belongs to one
// user at a time. It starts in the self-calibration area and the low-rate bank; both stay as they were last selected.
class iEEPROMCalMap : public virtual tObject {
  KV_INTERFACE(nKVSIGR100::iEEPROMCalMap, tObject);
  // Tells a map that was created by name which model it serves. The record is borrowed.
  virtual void setLayoutDescriptor(const tDeviceCaps* caps, tStatus2& status) = 0;
  // Answers the base of the area.
  virtual uint32_t selectArea(uint32_t area) = 0;
  virtual void selectCoefficientBank(uint32_t bank, tStatus2& status) = 0;
  // 0 on any error: kStatusInvalidInternalArgument for a direction, coefficient or gain code that has no word,
  // kStatusMissingCollaborator while the map lacks the record that it needs. The channel is not checked.
  virtual uint32_t getCoefficientAddress(uint32_t direction, uint32_t coefficient, uint32_t channel, uint32_t gainCode,
                                         uint32_t mode, tStatus2& status) const = 0;
  // Of the selected area: 4, 8 and 4 bytes.
  virtual uint32_t getAreaWordAddress() const = 0;
  virtual uint32_t getCalibrationDateAddress() const = 0;
  virtual uint32_t getCalibrationTemperatureAddress() const = 0;
  // Once per board, 10 bytes each: up to four UTF-16LE units, then zeros.
  virtual uint32_t getPasswordAddress() const = 0;
  virtual uint32_t getVendorSignatureAddress() const = 0;
  virtual uint32_t getStringFieldAddress() const = 0;
  // Where the coefficient words of the selected area begin.
  virtual uint32_t getCoefficientBlockAddress() const = 0;
  // The 4-byte reference value for a coefficient mode and a rate in S/s; a non-zero flag asks for the one of the second
  // group of channels. Only the 8347 group keeps them apart.
  virtual uint32_t getReferenceAddressForRate(uint32_t mode, double sampleRate, int32_t flag) const = 0;
  virtual uint32_t getReferenceAddress() const = 0;
};

}  // namespace nKVSIGR100
