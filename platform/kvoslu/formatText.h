#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

// For the platform's logs, which cut a message after 1023 characters.
inline std::string formatText(const char* format, va_list arguments) {
  char text[1024];
  std::vsnprintf(text, sizeof text, format, arguments);
  return text;
}
