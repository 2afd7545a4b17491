#include <dlfcn.h>

#include <cstdio>

#include "package/tPackageEntry.h"

namespace nKVSIGR100 {
namespace {

bool queryFileName(std::span<char> name) {
  Dl_info module{};
  return dladdr(reinterpret_cast<void*>(&hbMain), &module) != 0 &&
         std::snprintf(name.data(), name.size(), "%s", module.dli_fname) > 0;
}

// This loader has no thread notifications, and a library cannot refuse to be loaded.
class tLoadedModule {
 public:
  tLoadedModule() { entry_.processAttach(); }
  ~tLoadedModule() { entry_.processDetach(); }

 private:
  tPackageEntry entry_{hbMain, queryFileName};
};

tLoadedModule loadedModule;

}  // namespace
}  // namespace nKVSIGR100
