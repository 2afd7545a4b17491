/*
 * Keeps the library's settings in a private registry tree that takes the place of
 * HKEY_LOCAL_MACHINE for this process. The first open scope creates the tree and the last one
 * removes it; each scope stores its value and puts the previous one back, so nested scopes must
 * end in reverse order.
 */
#include "tests/support/tScopedSetting.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

std::wstring widen(const std::string& text) {
  // UTF-16 needs no more units than UTF-8 has bytes, so the buffer is large enough; two bytes for
  // one accented letter shrink to one unit.
  std::wstring wide(text.size(), L'\0');
  const int length = static_cast<int>(text.size());
  wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), length));
  return wide;
}

HKEY createVolatileKey(HKEY parent, const std::wstring& path) {
  HKEY key = nullptr;
  EXPECT_EQ(
      RegCreateKeyExW(parent, path.c_str(), 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr),
      ERROR_SUCCESS);
  return key;
}

// Test programs run side by side on one registry, so each has an HKEY_LOCAL_MACHINE of its own.
class tPrivateMachineKey {
 public:
  tPrivateMachineKey() {
    RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());  // of a crashed program that had the same id
    root_ = createVolatileKey(HKEY_CURRENT_USER, path_);
    // A volatile key accepts only volatile subkeys, so this one must be volatile as well.
    settings_ = createVolatileKey(root_, L"SOFTWARE\\Wow6432Node\\Korvath\\KV-Measura\\CurrentVersion");
    EXPECT_EQ(RegOverridePredefKey(HKEY_LOCAL_MACHINE, root_), ERROR_SUCCESS);
  }

  ~tPrivateMachineKey() {
    // The redirection ends before its target is closed and deleted.
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegCloseKey(settings_);
    RegCloseKey(root_);
    RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
  }

  // Answers the value before.
  tScopedSetting::tValue store(const std::string& name, const tScopedSetting::tValue& value) {
    if (value) {
      const std::wstring text = widen(*value);
      // The size of a REG_SZ value counts the final null: "ab" takes 6 bytes.
      const auto byteCount = static_cast<DWORD>((text.size() + 1) * sizeof(WCHAR));
      EXPECT_EQ(RegSetKeyValueW(settings_, nullptr, widen(name).c_str(), REG_SZ, text.c_str(), byteCount),
                ERROR_SUCCESS);
    } else {
      RegDeleteValueW(settings_, widen(name).c_str());
    }
    // A name stored for the first time answers no value, so restoring it later deletes the entry.
    return std::exchange(values_[name], value);
  }

 private:
  std::wstring path_ = L"Software\\kvsigru-test-" + std::to_wstring(GetCurrentProcessId());
  HKEY root_;
  HKEY settings_;
  std::map<std::string, tScopedSetting::tValue> values_;
};

std::optional<tPrivateMachineKey> machineKey;
int openScopes = 0;

}  // namespace

tScopedSetting::tScopedSetting(std::string name, const tValue& value) : name_(std::move(name)) {
  if (openScopes++ == 0) machineKey.emplace();
  previous_ = machineKey->store(name_, value);
}

tScopedSetting::~tScopedSetting() {
  machineKey->store(name_, previous_);
  if (--openScopes == 0) machineKey.reset();
}
