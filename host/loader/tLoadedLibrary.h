#pragma once

#include <string>
#include <vector>

// The function of a public header, from the tLoadedLibrary named `library`.
#define FIND_EXPORT(name) library.find<decltype(name)>(#name)

namespace nHost {

// The running program's folder, ending with a separator.
std::string programFolder();

// The built library, loaded at run time as the framework would load it, and unloaded with this object.
class tLoadedLibrary {
 public:
  // Throws std::runtime_error with the system's reason.
  tLoadedLibrary();
  ~tLoadedLibrary();
  tLoadedLibrary(const tLoadedLibrary&) = delete;
  tLoadedLibrary& operator=(const tLoadedLibrary&) = delete;

  // The classes that the load registered, in order.
  const std::vector<std::string>& classNames() const { return classNames_; }

  // An exported function, or null.
  template <class Function>
  Function* find(const char* symbol) const {
    return reinterpret_cast<Function*>(findSymbol(symbol));
  }

 private:
  static void* load();
  void* findSymbol(const char* symbol) const;

  void* handle_;
  std::vector<std::string> classNames_;
};

}  // namespace nHost
