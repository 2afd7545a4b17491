#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/loader/tLoadedLibrary.h"
#include "kvcore.h"

namespace nHost {

// Thrown by a command for an argument that it cannot use; the host prints the message and exits with 2.
struct tUsageError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct tParameter {
  enum class tKind { kPositional, kRepeatedOption, kFlag };

  tKind kind;
  const char* name;  // "MODEL" or "--set"
  const char* help;
};

// What the user gave, by parameter name.
struct tArguments {
  const std::string& positional(const char* name) const { return positionals.at(name); }
  const std::vector<std::string>& option(const char* name) const { return options.at(name); }
  bool flag(const char* name) const { return flags.at(name); }

  std::map<std::string, std::string> positionals;
  std::map<std::string, std::vector<std::string>> options;
  std::map<std::string, bool> flags;
};

// A command prints its results as "name = value" lines. The host prints an error left in the status and exits with 1.
struct tCommand {
  const char* name;
  const char* help;
  std::vector<tParameter> parameters;
  void (*run)(const tLoadedLibrary& library, const tArguments& arguments, tStatus2& status);
};

// A static object of this type adds a command to the host.
struct tCommandRegistration {
  explicit tCommandRegistration(tCommand command);
};

}  // namespace nHost
