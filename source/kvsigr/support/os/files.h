#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

// What reading a file needs beyond the portable part of the C library: wide paths and 64-bit positions.
namespace nKVSIGR100::nOS {

struct tFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

using tFile = std::unique_ptr<std::FILE, tFileCloser>;

// For reading raw bytes. Null when the file does not open, or is a folder, a pipe or a device.
tFile openRegularFile(const char* path);
tFile openRegularFile(const char16_t* path);

// To SEEK_SET or SEEK_END; false on a failure.
bool seekTo(const tFile& file, int origin);
// -1 on a failure.
int64_t positionOf(const tFile& file);

}  // namespace nKVSIGR100::nOS
