#pragma once

#include <filesystem>

#include "emulator/tExchange.h"
#include "tests/support/tScopedSetting.h"

// For the length of a scope the library is installed in a temporary folder, with a small FPGA image for every model
// that takes one.
class tInstallFolder {
 public:
  tInstallFolder();
  ~tInstallFolder();

  std::filesystem::path pathOf(std::string_view model) const;
  static nKVEMU100::tBytes imageOf(std::string_view model);

  const std::filesystem::path folder;

 private:
  const tScopedSetting setting_;
};
