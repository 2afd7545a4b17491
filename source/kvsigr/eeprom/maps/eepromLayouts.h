#pragma once

#include <cstdint>

#include "kvcore.h"

namespace nKVSIGR100 {

struct tDeviceCaps;

// The properties that describe an EEPROM layout, in bytes unless they say otherwise. An address counts from the start
// of the EEPROM, an offset from the base of a calibration area. The ids without a name are not read.
enum tLayoutProperty : uint32_t {
  kLayoutImageSize = 1,
  kLayoutSelfAreaBase = 4,
  kLayoutExternalAreaBase = 5,
  kLayoutAreaLength = 6,
  kLayoutUserStringAddress = 7,
  kLayoutUserStringSize = 8,
  kLayoutUserStringCharacters = 9,
  kLayoutPasswordAddress = 10,
  kLayoutPasswordSize = 11,
  kLayoutPasswordCharacters = 12,
  kLayoutVendorCodeAddress = 13,
  kLayoutVendorCodeSize = 14,
  kLayoutVendorCodeCharacters = 15,
  kLayoutDateOffset = 16,
  kLayoutTemperatureOffset = 17,
  kLayoutTemperatureSize = 18,
  kLayoutAreaWordOffset = 19,
  kLayoutAreaWordSize = 20,
  kLayoutFirstReferenceAddress = 21,   // channels 0 to 7 of a Tessera board
  kLayoutSecondReferenceAddress = 22,  // its channels from 8 on
  kLayoutReferenceSize = 23,
  kLayoutAIGainWordsOffset = 24,
  kLayoutAIOffsetWordsOffset = 25,
  kLayoutAOGainWordsOffset = 28,
  kLayoutAOOffsetWordsOffset = 29,
  kLayoutReferenceOffset = 32,
  kLayoutDateSize = 34,
  kLayoutAIChannelStride = 39,
  kLayoutAOChannelStride = 40,

  // The 8347 group: an area is a header and two blocks of two banks each.
  kLayoutSelfAreaHeaderLength = 41,
  kLayoutExternalAreaHeaderLength = 42,
  kLayoutACBlockOffset = 43,          // behind the header
  kLayoutDCBlockOffset = 44,          // behind the header
  kLayoutHighRateBankOffset = 45,     // within a block
  kLayoutHighRateReferenceStep = 46,  // This and the next three add up to a reference's place among the eight.
  kLayoutDCReferenceStep = 47,
  kLayoutACReferenceStep = 48,
  kLayoutSecondGroupReferenceStep = 49,

  kLayoutFlagByteAddress = 50,  // Lumabox
};

enum class tEEPROMLayout { k831x, kTessera, k8347, kLumabox };

// The layout of an 831x or 834x board. Every other family also answers kTessera: a Lumabox needs no record.
tEEPROMLayout getEEPROMLayout(const tDeviceCaps& caps);

// Each of these answers 0 for an id that the layout lacks.
uint32_t getEEPROMLayoutProperty(tEEPROMLayout layout, uint32_t id);
// Also 0 while the status holds an error, or without a record. Raises nothing.
uint32_t getEEPROMLayoutProperty(const tDeviceCaps* caps, uint32_t id, const tStatus2& status);
uint32_t getLumaboxEEPROMLayoutProperty(uint32_t id);

}  // namespace nKVSIGR100
