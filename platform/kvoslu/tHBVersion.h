#pragma once

#include <compare>
#include <cstdint>
#include <cstdio>

// From the top: 8 bits of major version, 4 of minor, 4 of update, and 16 that name the build.
struct tHBVersion {
  uint32_t word;

  // For example "18.6.0.C000"; 16 characters always suffice.
  void toString(char* buffer, size_t size) const {
    std::snprintf(buffer, size, "%u.%u.%u.%04X", word >> 24, (word >> 20) & 0xF, (word >> 16) & 0xF, word & 0xFFFF);
  }

  auto operator<=>(const tHBVersion&) const = default;
};
