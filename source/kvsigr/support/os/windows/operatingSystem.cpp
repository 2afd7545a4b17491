#include "kvsigr/support/os/operatingSystem.h"

#include <windows.h>

#include <new>

namespace nKVSIGR100::nOS {
namespace {

static_assert(sizeof(WCHAR) == sizeof(char16_t));

const WCHAR* native(const char16_t* text) { return reinterpret_cast<const WCHAR*>(text); }

CRITICAL_SECTION* sectionIn(std::byte* storage) { return std::launder(reinterpret_cast<CRITICAL_SECTION*>(storage)); }

tRegistryResult toResult(LSTATUS error) {
  if (error == ERROR_SUCCESS) return tRegistryResult::kSuccess;
  return error == ERROR_FILE_NOT_FOUND ? tRegistryResult::kAbsent : tRegistryResult::kFailure;
}

template <class Open, class Char>
tRegistryResult openKey(Open open, const Char* path, void*& handle) {
  HKEY key = nullptr;
  const LSTATUS error = open(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key);
  if (error == ERROR_SUCCESS) handle = key;
  return toResult(error);
}

template <class Query, class Char>
tRegistryResult queryValue(Query query, void* handle, const Char* name, void* buffer, uint32_t& byteCount) {
  DWORD size = byteCount;
  const LSTATUS error = query(static_cast<HKEY>(handle), name, nullptr, nullptr, static_cast<BYTE*>(buffer), &size);
  byteCount = size;
  return toResult(error);
}

}  // namespace

tCriticalSection::tCriticalSection() {
  static_assert(sizeof(CRITICAL_SECTION) <= sizeof storage_);
  InitializeCriticalSection(::new (storage_) CRITICAL_SECTION);
}

tCriticalSection::~tCriticalSection() { DeleteCriticalSection(sectionIn(storage_)); }

void tCriticalSection::lock() { EnterCriticalSection(sectionIn(storage_)); }

void tCriticalSection::unlock() { LeaveCriticalSection(sectionIn(storage_)); }

tRegistryKey::tRegistryKey(const char* path) : openResult_(openKey(RegOpenKeyExA, path, handle_)) {}

tRegistryKey::tRegistryKey(const char16_t* path) : openResult_(openKey(RegOpenKeyExW, native(path), handle_)) {}

tRegistryKey::~tRegistryKey() {
  if (handle_) RegCloseKey(static_cast<HKEY>(handle_));
}

tRegistryResult tRegistryKey::query(const char* name, char* buffer, uint32_t& byteCount) const {
  return queryValue(RegQueryValueExA, handle_, name, buffer, byteCount);
}

tRegistryResult tRegistryKey::query(const char16_t* name, char16_t* buffer, uint32_t& byteCount) const {
  return queryValue(RegQueryValueExW, handle_, native(name), buffer, byteCount);
}

uint32_t convertText(uint32_t codePage, const char* text, char16_t* buffer, uint32_t capacity) {
  return MultiByteToWideChar(codePage, 0, text, -1, reinterpret_cast<WCHAR*>(buffer), static_cast<int>(capacity));
}

uint32_t convertText(uint32_t codePage, const char16_t* text, char* buffer, uint32_t capacity) {
  return WideCharToMultiByte(codePage, 0, native(text), -1, buffer, static_cast<int>(capacity), nullptr, nullptr);
}

void outputDebugString(const char* text) { OutputDebugStringA(text); }

uint32_t currentThreadID() { return GetCurrentThreadId(); }

}  // namespace nKVSIGR100::nOS
