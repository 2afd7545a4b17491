#pragma once

#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <vector>

// Turns the fuzzer's bytes into choices, from the front. Beyond their end every byte is 0.
class tInput {
 public:
  explicit tInput(std::span<const uint8_t> bytes) : rest_(bytes) {}

  bool isUsedUp() const { return rest_.empty(); }

  // Up to `count` bytes.
  std::span<const uint8_t> bytes(size_t count);

  // Any bit pattern.
  template <class T>
  T raw() {
    T value{};
    const auto taken = bytes(sizeof value);
    if (!taken.empty()) std::memcpy(&value, taken.data(), taken.size());
    return value;
  }

  uint32_t below(size_t limit) { return (limit <= 256 ? raw<uint8_t>() : raw<uint16_t>()) % limit; }
  bool oneIn(uint32_t count) { return below(count) == count - 1; }

  template <class Items>
  decltype(auto) anyOf(Items&& items) {
    return items[below(std::size(items))];
  }
  template <class T>
  T anyOf(std::initializer_list<T> items) {
    return items.begin()[below(items.size())];
  }

  // These favour the values at which something changes, and can give any other.
  uint32_t word();
  double number();

  // Without NULs.
  std::string text(size_t maximumLength);

 private:
  std::span<const uint8_t> rest_;
};
