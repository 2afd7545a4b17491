#pragma once

#include <cstdint>

// Constant descriptions of the values an attribute allows. An attribute points to its description,
// which therefore has to outlive it.
namespace nKVEXL200 {

// Both ends belong to the range.
template <class T>
struct tContinuousRangeFlyweight {
  T minimum;
  T maximum;
};

// The values may stand in any order. A string attribute lists them as `const char16_t*`.
template <class T>
struct tDiscreteRangeFlyweight {
  const T* values;
  uint64_t count;
};

}  // namespace nKVEXL200
