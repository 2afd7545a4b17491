#include "kvoslu/strings.h"

tWString widenBytes(std::string_view text) {
  tWString wide;
  if (wide.resize(text.size())) {
    for (size_t i = 0; i < text.size(); ++i) wide.data()[i] = static_cast<unsigned char>(text[i]);
  }
  return wide;
}

std::string narrowASCII(std::u16string_view text) {
  std::string narrow;
  for (const char16_t unit : text) narrow += unit < 0x80 ? static_cast<char>(unit) : '?';
  return narrow;
}
