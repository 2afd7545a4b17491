#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "kvoslu/memory.h"
#include "kvoslu/tMarkedContainer.h"

// Orders two UTF-16 texts by their case foldings: -1, 0 or 1. Only Latin letters and their compatibility forms fold.
int32_t compareNoCase(const char16_t* first1, const char16_t* last1, const char16_t* first2, const char16_t* last2);

inline int32_t compareNoCase(std::u16string_view a, std::u16string_view b) {
  return compareNoCase(a.data(), a.data() + a.size(), b.data(), b.data() + b.size());
}

enum class tLetterCase { kSignificant, kIgnored };

// Converts to a view of itself, which is what functions that only read a text take.
template <class Char, tLetterCase letterCase = tLetterCase::kSignificant>
class tBasicString : public tMarkedContainer<std::basic_string<Char, std::char_traits<Char>, tAllocator<Char>>> {
 public:
  using value_type = Char;
  using tView = std::basic_string_view<Char>;

  tBasicString() = default;
  tBasicString(const Char* text) { *this = text; }
  explicit tBasicString(tView text) { *this = text; }
  template <tLetterCase otherCase>
  explicit tBasicString(const tBasicString<Char, otherCase>& other) : tBasicString(other.view()) {
    this->failed_ = this->failed_ || other.allocationFailed();
  }

  // A null text counts as empty.
  tBasicString& operator=(const Char* text) { return *this = text ? tView(text) : tView(); }
  tBasicString& operator=(tView text) {
    this->replace([&] { this->items_.assign(text); });
    return *this;
  }

  bool allocationFailed() const { return this->failed_; }

  tView view() const { return this->items_; }
  operator tView() const { return view(); }
  const Char* c_str() const { return this->items_.c_str(); }
  Char* data() { return this->items_.data(); }
  const Char* data() const { return this->items_.data(); }
  const Char* begin() const { return data(); }
  const Char* end() const { return data() + this->size(); }
  Char operator[](size_t index) const { return this->items_[index]; }

  bool resize(size_t length) {
    return this->attempt([&] { this->items_.resize(length); });
  }
  tBasicString& operator+=(tView text) {
    this->attempt([&] { this->items_.append(text); });
    return *this;
  }
  tBasicString& operator+=(Char unit) { return *this += tView(&unit, 1); }
  template <tLetterCase otherCase>
  tBasicString& operator+=(const tBasicString<Char, otherCase>& text) {
    this->failed_ = this->failed_ || text.allocationFailed();
    return *this += text.view();
  }

  int32_t compare(tView other) const {
    if constexpr (letterCase == tLetterCase::kIgnored) {
      return compareNoCase(view(), other);
    } else {
      return view().compare(other);
    }
  }
  bool operator==(const tBasicString& other) const { return compare(other) == 0; }
  bool operator==(tView other) const { return compare(other) == 0; }
  bool operator==(const Char* other) const { return compare(other) == 0; }
  std::weak_ordering operator<=>(const tBasicString& other) const { return compare(other) <=> 0; }
  std::weak_ordering operator<=>(tView other) const { return compare(other) <=> 0; }
  std::weak_ordering operator<=>(const Char* other) const { return compare(other) <=> 0; }
};

using tString = tBasicString<char>;
using tWString = tBasicString<char16_t>;
using tCaseInsensitiveBasicString = tBasicString<char16_t, tLetterCase::kIgnored>;

// One byte to one 16-bit unit, without a code page.
tWString widenBytes(std::string_view text);

// For the stand-in's and the host's own output; a unit beyond ASCII becomes '?'.
std::string narrowASCII(std::u16string_view text);
