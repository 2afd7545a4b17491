#pragma once

#include <compare>

namespace nKVSIGR100 {

// A value that compares as equal to whatever lies strictly less than its absolute tolerance away, and otherwise as a
// plain double. Between two tolerant doubles the smaller tolerance counts. With a NaN on either side only != holds.
struct tTolerantDouble {
  double value = 0.0;
  double tolerance = 0.0;

  constexpr std::partial_ordering operator<=>(double other) const {
    const double distance = value < other ? other - value : value - other;
    return distance < tolerance ? std::partial_ordering::equivalent : value <=> other;
  }

  constexpr std::partial_ordering operator<=>(const tTolerantDouble& other) const {
    return tTolerantDouble{value, other.tolerance < tolerance ? other.tolerance : tolerance} <=> other.value;
  }

  constexpr bool operator==(double other) const { return std::is_eq(*this <=> other); }
  constexpr bool operator==(const tTolerantDouble& other) const { return std::is_eq(*this <=> other); }
};

}  // namespace nKVSIGR100
