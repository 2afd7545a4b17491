#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

// Prints into a buffer, which always ends with a NUL. Answers the characters written, or -1 when the text was cut.
using tPrintHook = int32_t (*)(char* buffer, size_t size, const char* format, va_list arguments);

// Answers the hook that served until now; at first that is the C runtime's bounded print.
tPrintHook setPrintHook(tPrintHook hook);

int32_t printThroughHook(char* buffer, size_t size, const char* format, ...);
