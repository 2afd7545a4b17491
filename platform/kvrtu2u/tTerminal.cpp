/*
 * Reads terminal names as users write them and stores them as a device id with a narrow local
 * name. Both entry points first split the text into device and local part; parseTerminal then
 * escapes the local part for storage, while qualifyTerminal puts the installed device's name in
 * front. Devices are looked up on each call, so results follow what is installed at that moment.
 */
#include "kvrtu2u/tTerminal.h"

#include <cstdio>

#include "kvdcfgu/installedDevices.h"

namespace nKVRTU220 {
namespace {

using nKVDCFG100::findInstalledDevice;

constexpr char16_t kSeparator = u'/';

struct tSplitName {
  tGUID device;
  std::u16string_view localName;
};

tSplitName splitName(std::u16string_view text, const tGUID& defaultDevice, tStatus2& status) {
  const bool qualified = text.starts_with(kSeparator);
  if (qualified) text.remove_prefix(1);
  const size_t separator = text.find(kSeparator);
  if (separator != text.npos) {
    // Without a leading slash, a first part that names no device belongs to the local name:
    // "ai/StartTrigger" stays whole on the default device, while "Dev1/PFI0" is split if Dev1 is
    // installed.
    if (const auto device = findInstalledDevice(text.substr(0, separator))) {
      return {device->guid, text.substr(separator + 1)};
    }
  }
  // A leading slash promises a device, so "/PFI0" fails as well. A value is returned even then,
  // and callers have to look at the status.
  if (qualified) raise(status, kStatusDeviceNotFound);
  return {defaultDevice, text};
}

// Channel names are the user's own, and two that differ must still differ when narrow.
std::string narrowEscaped(std::u16string_view text) {
  std::string narrow;
  for (const char16_t unit : text) {
    char escape[sizeof "\\uFFFF"] = {static_cast<char>(unit)};
    if (unit == 0 || unit > 0x7F) std::snprintf(escape, sizeof escape, "\\u%04X", unsigned{unit});
    narrow += escape;
  }
  return narrow;
}

std::u16string widen(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

bool tTerminal::operator==(const tTerminal& other) const {
  return device == other.device && compareNoCase(widen(name), widen(other.name)) == 0;
}

std::string tTerminal::toString() const {
  // The stored id outlives the device's installation; a device that is gone shows as "?".
  const auto installed = findInstalledDevice(tGUID(device));
  return "/" + (installed ? narrowASCII(installed->name) : "?") + "/" + name;
}

tTerminal parseTerminal(std::u16string_view text, const tGUID& defaultDevice, tStatus2& status) {
  const tSplitName split = splitName(text, defaultDevice, status);
  // Any spelling of "None" is stored as one, so later code can compare it exactly.
  const bool isNone = compareNoCase(split.localName, u"None") == 0;
  return {split.device.words(), isNone ? "None" : narrowEscaped(split.localName)};
}

std::u16string qualifyTerminal(std::u16string_view text, const tGUID& defaultDevice, tStatus2& status) {
  if (text.empty()) return {};
  const tSplitName split = splitName(text, defaultDevice, status);
  // The split yields only an id, and the default device was never looked up, so it may turn out
  // not to be installed.
  const auto device = findInstalledDevice(split.device);
  if (!require(device.has_value(), kStatusDeviceNotFound, status)) return {};
  return kSeparator + device->name + kSeparator + std::u16string(split.localName);
}

}  // namespace nKVRTU220
