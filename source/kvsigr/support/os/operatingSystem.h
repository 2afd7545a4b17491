#pragma once

#include <cstddef>
#include <cstdint>

// All that the library asks of the operating system, in the manner of Windows. posix/ gives the same on Linux.
namespace nKVSIGR100::nOS {

// A lock that its holder may enter again; it suits std::scoped_lock.
class tCriticalSection {
 public:
  tCriticalSection();
  ~tCriticalSection();
  tCriticalSection(const tCriticalSection&) = delete;
  tCriticalSection& operator=(const tCriticalSection&) = delete;

  void lock();
  void unlock();

 private:
  // Room for the system's own object, so that this header needs none of the system's.
  alignas(std::max_align_t) std::byte storage_[64];
};

enum class tRegistryResult { kSuccess, kAbsent, kFailure };

// A key under HKEY_LOCAL_MACHINE, opened for reading. On Linux every key opens, and its values are environment
// variables: "DefaultPassword" is KVSIGRU_DEFAULT_PASSWORD.
class tRegistryKey {
 public:
  explicit tRegistryKey(const char* path);
  explicit tRegistryKey(const char16_t* path);
  ~tRegistryKey();  // NOLINT(performance-trivially-destructible): not on Windows
  tRegistryKey(const tRegistryKey&) = delete;
  tRegistryKey& operator=(const tRegistryKey&) = delete;

  tRegistryResult openResult() const { return openResult_; }

  // Copies a value of any type into a buffer of `byteCount` bytes, and leaves the value's size in `byteCount`. A null
  // buffer asks for the size alone.
  tRegistryResult query(const char* name, char* buffer, uint32_t& byteCount) const;
  tRegistryResult query(const char16_t* name, char16_t* buffer, uint32_t& byteCount) const;

 private:
  [[maybe_unused]] void* handle_ = nullptr;
  tRegistryResult openResult_ = tRegistryResult::kSuccess;
};

// On Linux this is UTF-8, and no other code page converts.
inline constexpr uint32_t kActiveCodePage = 0;

// Converts a text with its NUL into a buffer of `capacity` units, and answers the units written: 0 on a failure. A
// capacity of 0 asks for the count alone.
uint32_t convertText(uint32_t codePage, const char* text, char16_t* buffer, uint32_t capacity);
uint32_t convertText(uint32_t codePage, const char16_t* text, char* buffer, uint32_t capacity);

// To the debugger; on Linux to the standard error stream.
void outputDebugString(const char* text);

uint32_t currentThreadID();

}  // namespace nKVSIGR100::nOS
