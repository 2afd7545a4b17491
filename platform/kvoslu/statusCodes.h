#pragma once

#include <cstdint>
#include <source_location>

inline constexpr int32_t kStatusSuccess = 0;

#define KV_STATUS(name, code) inline constexpr int32_t name = code;
#include "kvoslu/statusCodes.def"
#undef KV_STATUS

// The name of a code's constant, or an empty text for a code that has none.
const char* statusCodeName(int32_t code);

// The rule of every raise and merge: an error replaces success or a warning, a warning replaces only success.
constexpr bool statusTakes(int32_t current, int32_t code) {
  return code != 0 && (current == 0 || (current > 0 && code < 0));
}

// Raises into, or merges with, the bare code that object-model operations use as their status.
constexpr void raise(int32_t& status, int32_t code) {
  if (statusTakes(status, code)) status = code;
}

constexpr int32_t& bareCode(int32_t& status) { return status; }

#ifndef KV_COMPONENT
#define KV_COMPONENT ""
#endif

// Where a status was raised. As a defaulted parameter, `tRaiseSite site = {}`, it names the caller's statement.
struct tRaiseSite {
  constexpr tRaiseSite(std::source_location where = std::source_location::current())
      : component(KV_COMPONENT), file(where.file_name()), line(where.line()) {}
  constexpr tRaiseSite(const char* component, const char* file, uint32_t line)
      : component(component), file(file), line(line) {}

  const char* component;
  const char* file;
  uint32_t line;
};
