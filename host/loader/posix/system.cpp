/*
 * Loads the library with dlopen from the lib folder next to the program's own folder, and closes
 * it with the object.
 */
#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

#include "host/loader/tLoadedLibrary.h"

namespace nHost {

// For /opt/x/bin/host this gives /opt/x/bin/, since remove_filename keeps the separator.
std::string programFolder() { return std::filesystem::read_symlink("/proc/self/exe").remove_filename(); }

void* tLoadedLibrary::load() {
  // RTLD_NOW makes an unresolved function fail here rather than at its first call.
  void* handle = dlopen((programFolder() + "../lib/libkvsigru.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw std::runtime_error(dlerror());
  return handle;
}

tLoadedLibrary::~tLoadedLibrary() { dlclose(handle_); }

void* tLoadedLibrary::findSymbol(const char* symbol) const { return dlsym(handle_, symbol); }

}  // namespace nHost
