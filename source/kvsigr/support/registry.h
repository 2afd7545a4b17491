#pragma once

#include "kvcore.h"
#include "kvoslu/tStatus.h"

// Nothing here does anything while the status holds an error.
namespace nKVSIGR100 {

// Reads a value under HKEY_LOCAL_MACHINE as a text without its trailing NULs, whatever its registry type.
// kStatusOpenFailed when the key does not open (the text is untouched) or the value cannot be read (the text is empty).
void readRegistryStringA(const char* keyPath, const char* valueName, tString& text, tStatus& status);
void readRegistryStringW(const char16_t* keyPath, const char16_t* valueName, tWString& text, tStatus& status);

// The setting "Path", which ends with a separator. kStatusOpenFailed when it is absent, or empty: that would mean the
// working directory.
void readInstallFolder(tString& folder, tStatus2& status);
void readInstallFolder(tWString& folder, tStatus2& status);

// A registry value beside "Path" that need not exist. The README lists each one.
struct tSetting {
  const char16_t* valueName;
  const char16_t* defaultValue;
};

// The default serves only when the value is absent. An empty value is the empty text; one that cannot be read gives
// kStatusOpenFailed and the empty text.
tWString readSetting(const tSetting& setting, tStatus2& status);

}  // namespace nKVSIGR100
