#pragma once

namespace nKVSIGR100 {

// A signal range in volts, or a band of rates in samples per second.
struct tInterval {
  double minimum = 0.0;
  double maximum = 0.0;

  // With both ends. NaN lies outside.
  constexpr bool contains(double value) const { return value >= minimum && value <= maximum; }

  // Exact, without any tolerance.
  constexpr bool operator==(const tInterval&) const = default;
};

}  // namespace nKVSIGR100
