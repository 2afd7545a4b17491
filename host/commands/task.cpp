/*
 * Turns the arguments of the task command into a configured task on an emulated board, runs it and
 * prints the attributes asked for. Settings are written before the task is verified, the queried
 * attributes are looked up between verification and start, and their values are read while the
 * task runs. One status goes through all these steps: once fatal it silences the printing, but the
 * final uncommit is still called. Arguments that cannot be used leave as a tUsageError instead.
 */
#include <cstdio>

#include "emulator/tPluggedBoard.h"
#include "host/attributeText.h"
#include "host/modelArgument.h"
#include "host/tCommand.h"
#include "kvacqfu/task/tTask.h"
#include "kvdrvfu/describeValues.h"

namespace nHost {
namespace {

using nKVEXL200::tAttributeBase;
using nKVEXL200::tControlList;
using nKVEXL200::tTask;

// The arguments are evaluated before the call and the status is a reference, so an error raised
// while computing the value already suppresses its line.
void printLine(const std::string& name, const std::string& value, const tStatus2& status) {
  if (status.isNotFatal()) std::printf("%s = %s\n", name.c_str(), value.c_str());
}

// Cuts at the first equals sign: ai0:0x1344=48000 gives the address ai0:0x1344 and the value text
// 48000, and a value may itself contain an equals sign.
void applySetting(tTask& task, std::string_view setting, tStatus2& status) {
  const size_t equals = setting.find('=');
  if (equals == setting.npos) throw tUsageError("Not of the form [CHANNEL:]ID=VALUE: " + std::string(setting));
  const tAttributeAddress address(setting.substr(0, equals));
  if (tAttributeBase* attribute = task.getAttribute(address.channel, address.id, status)) {
    // The attribute was looked up for its type, which the variant alternative of its default value
    // tells parseValue. The write itself goes by channel and id.
    task.write(address.channel, address.id, parseValue(setting.substr(equals + 1), readDefaultValue(*attribute)),
               status);
  }
}

void printRecords(tTask& task, tStatus2& status) {
  nKVEXL200::tTaskBroker& broker = task.getBroker();
  for (const auto& held : broker.heldSettings()) {
    printLine("record " + broker.describePrimitive(held.primitiveID), describeValues(*held.record, status), status);
  }
  for (const auto* route : broker.getRouteTable().activeRoutes()) printLine("route", route->toString(), status);

  constexpr std::pair<const char*, tControlList> kLists[] = {{"commit", tControlList::kCommit},
                                                             {"start", tControlList::kStart},
                                                             {"stop", tControlList::kStop},
                                                             {"uncommit", tControlList::kUncommit}};
  for (const auto& [name, list] : kLists) printLine(name, broker.describe(task.listOperations(list, status)), status);
}

void runTask(const tLoadedLibrary&, const tArguments& arguments, tStatus2& status) {
  const std::string& model = getModelName(arguments);
  const std::vector<std::string> channels = splitList(arguments.positional("CHANNELS"));
  if (channels.empty()) throw tUsageError("A task needs a channel");
  const std::vector<std::string>& queries = arguments.option("--get");
  // Entry i belongs to queries[i]; the loops below rely on the two lists having the same length
  // and order.
  const std::vector<tAttributeAddress> addresses(queries.begin(), queries.end());

  // Declared before the task, so that it is destroyed after it.
  const nKVEMU100::tPluggedBoard board("Dev1", model, status);
  // The next line dereferences the board, so a fatal status has to end the command here.
  if (status.isFatal()) return;
  tTask task(board->guid(), "", status);
  for (const std::string& channel : channels) task.addChannel(widenBytes(channel), status);
  for (const std::string& setting : arguments.option("--set")) applySetting(task, setting, status);
  task.verify(status);

  // Looking an attribute up may rewrite it, which a committed task refuses; faults are known only while it runs.
  std::vector<tAttributeBase*> attributes;
  attributes.reserve(addresses.size());
  for (const auto& address : addresses) attributes.push_back(task.getAttribute(address.channel, address.id, status));
  task.start(status);
  // The status is tested before each dereference, so once it is fatal no further pointer from the
  // lookup is touched.
  for (size_t i = 0; i < queries.size() && status.isNotFatal(); ++i) {
    printLine(queries[i], formatValue(readAttribute(*attributes[i], status)), status);
  }
  if (arguments.flag("--records")) printRecords(task, status);
  task.uncommit(status);
}

using enum tParameter::tKind;

const tCommandRegistration registration(
    {.name = "task",
     .help = "Configures, verifies, commits, starts and stops a task on an emulated board",
     .parameters = {kModelParameter,
                    {kPositional, "CHANNELS", "Inputs or outputs in ascending order, like ai0,ai1"},
                    {kRepeatedOption, "--set",
                     "[CHANNEL:]ID=VALUE, where ID is like 0x1344 or sampleRate; without CHANNEL every channel"},
                    {kRepeatedOption, "--get",
                     "[CHANNEL:]ID: prints the actual value; without CHANNEL the first channel's"},
                    {kFlag, "--records", "Prints the settings records, the routes and the four control lists"}},
     .run = runTask});

}  // namespace
}  // namespace nHost
