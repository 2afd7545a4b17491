#include "kvsigr/support/os/operatingSystem.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <string_view>

namespace nKVSIGR100::nOS {
namespace {

std::recursive_mutex& mutexIn(std::byte* storage) {
  return *std::launder(reinterpret_cast<std::recursive_mutex*>(storage));
}

// The environment variable of a registry value, or null. Value names are ASCII.
template <class Char>
const char* findVariable(std::basic_string_view<Char> valueName) {
  constexpr std::string_view kPrefix = "KVSIGRU";
  std::array<char, 256> variable{};
  if (kPrefix.size() + 2 * valueName.size() >= variable.size()) return nullptr;

  size_t length = kPrefix.copy(variable.data(), kPrefix.size());
  for (const Char letter : valueName) {
    if (letter >= 'A' && letter <= 'Z') variable[length++] = '_';
    variable[length++] = static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
  }
  return std::getenv(variable.data());
}

}  // namespace

tCriticalSection::tCriticalSection() {
  static_assert(sizeof(std::recursive_mutex) <= sizeof storage_);
  ::new (storage_) std::recursive_mutex;
}

tCriticalSection::~tCriticalSection() { mutexIn(storage_).~recursive_mutex(); }

void tCriticalSection::lock() { mutexIn(storage_).lock(); }

void tCriticalSection::unlock() { mutexIn(storage_).unlock(); }

tRegistryKey::tRegistryKey(const char*) {}

tRegistryKey::tRegistryKey(const char16_t*) {}

tRegistryKey::~tRegistryKey() = default;

tRegistryResult tRegistryKey::query(const char* name, char* buffer, uint32_t& byteCount) const {
  const char* value = findVariable<char>(name);
  if (!value) return tRegistryResult::kAbsent;
  const std::string_view text = value;
  if (buffer && byteCount < text.size()) return tRegistryResult::kFailure;
  if (buffer) text.copy(buffer, text.size());
  byteCount = static_cast<uint32_t>(text.size());
  return tRegistryResult::kSuccess;
}

tRegistryResult tRegistryKey::query(const char16_t* name, char16_t* buffer, uint32_t& byteCount) const {
  const char* value = findVariable<char16_t>(name);
  if (!value) return tRegistryResult::kAbsent;
  const uint32_t capacity = buffer ? byteCount / sizeof(char16_t) : 0;
  const uint32_t length = convertText(kActiveCodePage, value, buffer, capacity);
  byteCount = length * sizeof(char16_t);
  return length == 0 || (buffer && length > capacity) ? tRegistryResult::kFailure : tRegistryResult::kSuccess;
}

void outputDebugString(const char* text) { std::fputs(text, stderr); }

uint32_t currentThreadID() { return static_cast<uint32_t>(gettid()); }

}  // namespace nKVSIGR100::nOS
