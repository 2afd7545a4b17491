#include "kvoslu/printHook.h"

#include <atomic>
#include <cstdio>

namespace {

int32_t printBounded(char* buffer, size_t size, const char* format, va_list arguments) {
  const int length = std::vsnprintf(buffer, size, format, arguments);
  return length >= 0 && static_cast<size_t>(length) < size ? length : -1;
}

// MinGW's va_list carries an attribute, which a template argument would lose.
struct tHook {
  tPrintHook print;
};

constinit std::atomic<tHook> printHook = tHook{printBounded};

}  // namespace

tPrintHook setPrintHook(tPrintHook hook) { return printHook.exchange({hook}).print; }

int32_t printThroughHook(char* buffer, size_t size, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int32_t length = printHook.load().print(buffer, size, format, arguments);
  va_end(arguments);
  return length;
}
