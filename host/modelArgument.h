#pragma once

#include "emulator/models.h"
#include "host/tCommand.h"

namespace nHost {

inline constexpr tParameter kModelParameter{tParameter::tKind::kPositional, "MODEL", "The board, like PXI-8311"};

// Throws tUsageError for a model that the emulator does not have.
inline const std::string& getModelName(const tArguments& arguments) {
  const std::string& name = arguments.positional(kModelParameter.name);
  if (!nKVEMU100::findModel(name)) throw tUsageError("Unknown model: " + name);
  return name;
}

}  // namespace nHost
