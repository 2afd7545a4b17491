/*
 * Offers each registered command as a subcommand and runs the one that the user names.
 * Registrations fill a shared map during static initialization; parseAndRun then declares their
 * parameters, lets the parser fill one tArguments, and hands it to run, which loads the library
 * and calls the command. The exit code is 0 for success, help or a mere warning, 1 for a fatal
 * status or an escaped exception, and 2 for bad usage.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "host/tCommand.h"
#include "kvdiagu/tStatus2Description.h"

namespace nHost {
namespace {

constexpr int kExitFailedStatus = 1;
constexpr int kExitBadUsage = 2;

// The map is a local static, built at the first call, so registrations in other source files may
// run in any order.
std::map<std::string, tCommand>& commands() {
  static std::map<std::string, tCommand> byName;
  return byName;
}

// Indexing creates the map entry, so the lookups in tArguments succeed even for an option that was
// not given. The parser keeps references to these entries, which std::map leaves in place as more
// are added.
void declare(CLI::App& parser, const tParameter& parameter, tArguments& arguments) {
  switch (parameter.kind) {
    case tParameter::tKind::kPositional:
      parser.add_option(parameter.name, arguments.positionals[parameter.name], parameter.help)->required();
      break;
    case tParameter::tKind::kRepeatedOption:
      // Each occurrence takes one value; without this, a repeated option would also swallow the
      // positional words after it.
      parser.add_option(parameter.name, arguments.options[parameter.name], parameter.help)->allow_extra_args(false);
      break;
    case tParameter::tKind::kFlag:
      parser.add_flag(parameter.name, arguments.flags[parameter.name], parameter.help);
      break;
  }
}

void print(const tStatus2& status) {
  std::cout << "status = " << status.getCode() << ' ' << statusCodeName(status.getCode()) << '\n';
  if (const auto* description = status.getDescription()) std::cout << "report = " << description->toString() << '\n';
}

int run(const tCommand& command, const tArguments& arguments) {
  // Declared first, so the library stays loaded until the status is destroyed. A failed load
  // throws past this function to main.
  const tLoadedLibrary library;
  tStatus2 status;
  try {
    command.run(library, arguments, status);
  } catch (const tUsageError& error) {
    std::cerr << error.what() << "\nRun with --help for more information.\n";
    return kExitBadUsage;
  }
  if (!status.isSuccess()) print(status);
  return status.isFatal() ? kExitFailedStatus : 0;
}

int parseAndRun(int count, char** words) {
  CLI::App parser("Loads kvsigru as the framework would, and drives it on emulated boards.", "kvsig-host");
  parser.require_subcommand(0, 1);
  tArguments arguments;
  for (const auto& [name, command] : commands()) {
    CLI::App* subcommand = parser.add_subcommand(name, command.help);
    for (const tParameter& parameter : command.parameters) declare(*subcommand, parameter, arguments);
  }
  try {
    parser.parse(count, words);
    // The parser accepts zero subcommands, so a missing command is raised here and shares the
    // handler below.
    if (parser.get_subcommands().empty()) throw CLI::RequiredError("A command");
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, with exit code 0; the parser's other codes
    // all become 2.
    return parser.exit(error) == 0 ? 0 : kExitBadUsage;
  }
  return run(commands().at(parser.get_subcommands().front()->get_name()), arguments);
}

}  // namespace

// emplace keeps the first command of a name and drops a later one.
tCommandRegistration::tCommandRegistration(tCommand command) { commands().emplace(command.name, std::move(command)); }

}  // namespace nHost

int main(int count, char** words) {
  try {
    return nHost::parseAndRun(count, words);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return nHost::kExitFailedStatus;
  }
}
