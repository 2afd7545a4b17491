/*
 * Loads the DLL from the program's own folder, looks up its exports by name and frees it with the
 * object.
 */
#include <windows.h>

#include <stdexcept>

#include "host/loader/tLoadedLibrary.h"

namespace nHost {

std::string programFolder() {
  char name[MAX_PATH] = "";
  const std::string path(name, GetModuleFileNameA(nullptr, name, MAX_PATH));
  return path.substr(0, path.rfind('\\') + 1);
}

void* tLoadedLibrary::load() {
  void* handle = LoadLibraryA((programFolder() + "kvsigru.dll").c_str());
  if (!handle) throw std::runtime_error("cannot load kvsigru.dll: error " + std::to_string(GetLastError()));
  return handle;
}

tLoadedLibrary::~tLoadedLibrary() { FreeLibrary(static_cast<HMODULE>(handle_)); }

void* tLoadedLibrary::findSymbol(const char* symbol) const {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), symbol));
}

}  // namespace nHost
