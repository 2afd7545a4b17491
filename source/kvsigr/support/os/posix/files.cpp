#include "kvsigr/support/os/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "kvsigr/support/os/operatingSystem.h"

namespace nKVSIGR100::nOS {

tFile openRegularFile(const char* path) {
  // Without O_NONBLOCK, opening a pipe would wait for its writer.
  const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat facts {};
  tFile file(fstat(descriptor, &facts) == 0 && S_ISREG(facts.st_mode) ? fdopen(descriptor, "rb") : nullptr);
  if (!file) close(descriptor);
  return file;
}

tFile openRegularFile(const char16_t* path) {
  char narrow[PATH_MAX];
  return convertText(kActiveCodePage, path, narrow, sizeof narrow) != 0 ? openRegularFile(narrow) : nullptr;
}

bool seekTo(const tFile& file, int origin) { return fseeko(file.get(), 0, origin) == 0; }

int64_t positionOf(const tFile& file) { return ftello(file.get()); }

}  // namespace nKVSIGR100::nOS
