#include "kvsigr/support/os/files.h"

#include <sys/stat.h>

namespace nKVSIGR100::nOS {
namespace {

tFile keepIfRegular(std::FILE* opened) {
  tFile file(opened);
  struct _stat64 facts {};
  const bool regular = file && _fstat64(_fileno(file.get()), &facts) == 0 && (facts.st_mode & _S_IFMT) == _S_IFREG;
  return regular ? std::move(file) : nullptr;
}

}  // namespace

tFile openRegularFile(const char* path) { return keepIfRegular(std::fopen(path, "rb")); }

tFile openRegularFile(const char16_t* path) {
  return keepIfRegular(_wfopen(reinterpret_cast<const wchar_t*>(path), L"rb"));
}

bool seekTo(const tFile& file, int origin) { return _fseeki64(file.get(), 0, origin) == 0; }

int64_t positionOf(const tFile& file) { return _ftelli64(file.get()); }

}  // namespace nKVSIGR100::nOS
