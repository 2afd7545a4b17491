#pragma once

#include <optional>
#include <string>

// Gives one of the library's settings a value (UTF-8), or none, for a scope and for this process alone:
//   const tScopedSetting installFolder("Path", folder + "/");
// Scopes nest, on one thread. On Windows the value is in the real registry, under a key that stands in for
// HKEY_LOCAL_MACHINE while any scope lasts.
class tScopedSetting {
 public:
  using tValue = std::optional<std::string>;

  tScopedSetting(std::string name, const tValue& value);
  ~tScopedSetting();
  tScopedSetting(const tScopedSetting&) = delete;
  tScopedSetting& operator=(const tScopedSetting&) = delete;

 private:
  std::string name_;
  tValue previous_;
};
