#pragma once

#include <cstdint>

// The platform's C status record. Raise into it through kvoslu/tStatusAdapter.h.
struct tStatus {
  static constexpr uint32_t kFullSize = 208;

  // A record that declares a smaller size ends after its code: the other fields are neither written nor read.
  bool hasLocation() const { return structSize >= kFullSize; }

  uint32_t structSize = kFullSize;
  int32_t code = 0;
  char component[10] = "";
  char file[102] = "";
  uint32_t line = 0;
  uint64_t stack[10] = {};  // return addresses, ended by a 0 entry when there are fewer than ten
};
static_assert(sizeof(tStatus) == tStatus::kFullSize);

// Stores a code under the raise rule and answers whether it did. The component keeps its first 9 characters; a path of
// more than 100 keeps its first and last 49 around "..".
bool setStatusWithLocation(tStatus& status, int32_t code, const char* component, const char* file, uint32_t line);

// Answers the characters written, or -1 when the text does not fit.
int32_t statusToString(const tStatus& status, char* buffer, uint32_t size);
