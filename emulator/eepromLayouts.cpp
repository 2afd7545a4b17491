/*
 * Derives a model's EEPROM layout from its family, and the EEPROM's size in bytes from the layout;
 * an unlisted family gets kNone and size 0.
 */
#include "emulator/eepromLayouts.h"

namespace nKVEMU100 {
namespace {

constexpr std::string_view k8347Group[] = {"PXIe-8342", "PXIe-8347", "PXIe-8349"};

}  // namespace

tEEPROMLayout eepromLayoutOf(const tModel& model) {
  switch (model.family) {
    case tFamily::k831x: return tEEPROMLayout::k831x;
    case tFamily::k832x: return tEEPROMLayout::k832x;
    case tFamily::k834x:
      // The name must match exactly; an 834x model outside the group gets the kTessera layout.
      return std::ranges::count(k8347Group, model.name) ? tEEPROMLayout::k8347 : tEEPROMLayout::kTessera;
    case tFamily::k830x: return tEEPROMLayout::kLumabox;
    default: return tEEPROMLayout::kNone;
  }
}

uint32_t eepromSizeOf(tEEPROMLayout layout) {
  switch (layout) {
    case tEEPROMLayout::k831x:
    case tEEPROMLayout::k832x: return 512;
    case tEEPROMLayout::kTessera:
    case tEEPROMLayout::kLumabox: return 2048;
    case tEEPROMLayout::k8347: return 4096;
    default: return 0;
  }
}

}  // namespace nKVEMU100
