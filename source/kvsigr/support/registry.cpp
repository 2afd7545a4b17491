#include "kvsigr/support/registry.h"

#include "kvsigr/support/os/operatingSystem.h"
#include "kvsigr/support/statusBridge.h"

namespace nKVSIGR100 {
namespace {

using nOS::tRegistryResult;

#define KV_SETTINGS_KEY "SOFTWARE\\Wow6432Node\\Korvath\\KV-Measura\\CurrentVersion"
constexpr const char* kSettingsKeyA = KV_SETTINGS_KEY;
constexpr const char16_t* kSettingsKeyW = u"" KV_SETTINGS_KEY;
#undef KV_SETTINGS_KEY

template <class Char>
void readValue(const nOS::tRegistryKey& key, const Char* valueName, tBasicString<Char>& text, tStatus& status) {
  text = tBasicString<Char>();
  uint32_t byteCount = 0;
  if (key.query(valueName, nullptr, byteCount) != tRegistryResult::kSuccess) return raise(status, kStatusOpenFailed);

  // One more than the size, for the NUL that a stored text may lack.
  tVector<Char> buffer(++byteCount);
  if (buffer.allocationFailed()) return raise(status, kStatusOutOfMemory);
  if (key.query(valueName, buffer.data(), byteCount) != tRegistryResult::kSuccess) {
    return raise(status, kStatusOpenFailed);
  }

  while (!buffer.empty() && buffer.back() == 0) buffer.pop_back();
  text = std::basic_string_view(buffer.data(), buffer.size());
  if (text.allocationFailed()) raise(status, kStatusOutOfMemory);
}

template <class Char>
void readRegistryString(const Char* keyPath, const Char* valueName, tBasicString<Char>& text, tStatus& status) {
  if (status.code < 0) return;
  const nOS::tRegistryKey key(keyPath);
  if (key.openResult() != tRegistryResult::kSuccess) return raise(status, kStatusOpenFailed);
  readValue(key, valueName, text, status);
}

bool isAbsent(const tSetting& setting) {
  const nOS::tRegistryKey key(kSettingsKeyW);
  if (key.openResult() != tRegistryResult::kSuccess) return key.openResult() == tRegistryResult::kAbsent;
  uint32_t byteCount = 0;
  return key.query(setting.valueName, nullptr, byteCount) == tRegistryResult::kAbsent;
}

}  // namespace

void readRegistryStringA(const char* keyPath, const char* valueName, tString& text, tStatus& status) {
  readRegistryString(keyPath, valueName, text, status);
}

void readRegistryStringW(const char16_t* keyPath, const char16_t* valueName, tWString& text, tStatus& status) {
  readRegistryString(keyPath, valueName, text, status);
}

void readInstallFolder(tString& folder, tStatus2& status) {
  withStatusRecord(status, [&](tStatus& record) { readRegistryStringA(kSettingsKeyA, "Path", folder, record); });
  require(!folder.empty(), kStatusOpenFailed, status);
}

void readInstallFolder(tWString& folder, tStatus2& status) {
  withStatusRecord(status, [&](tStatus& record) { readRegistryStringW(kSettingsKeyW, u"Path", folder, record); });
  require(!folder.empty(), kStatusOpenFailed, status);
}

tWString readSetting(const tSetting& setting, tStatus2& status) {
  tWString value;
  if (status.isFatal()) return value;
  if (isAbsent(setting)) {
    value = setting.defaultValue;
    checkAllocation(value, status);
  } else {
    withStatusRecord(status,
                     [&](tStatus& record) { readRegistryStringW(kSettingsKeyW, setting.valueName, value, record); });
  }
  return value;
}

}  // namespace nKVSIGR100
