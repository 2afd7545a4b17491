/*
 * Runs one fuzz input and turns a broken expectation into an abort that prints the steps noted so
 * far. The entry point empties the notes, starts a virtual clock and compares the allocator and
 * runtime counts from before and after `fuzz`.
 */
#include "fuzz/support/harness.h"

#include <cstdio>
#include <cstdlib>

#include "kvdrvfu/iRuntime.h"
#include "kvoslu/tVirtualClock.h"

namespace {

std::string steps;

}  // namespace

void expect(bool condition, std::string_view finding, std::source_location site) {
  if (condition) return;
  std::fprintf(stderr, "%s%s:%u: %s\n", steps.c_str(), site.file_name(), site.line(), std::string(finding).c_str());
  std::abort();
}

void expectOK(const tStatus2& status, std::source_location site) {
  if (status.isNotFatal()) return;
  char text[1024];
  status.toString(text, sizeof text);
  expect(false, text, site);
}

void note(std::string_view step) { steps.append(step).push_back('\n'); }

const nKVEMU100::tModel& anyModel(tInput& input) { return input.anyOf(nKVEMU100::allModels()); }

nKVEMU100::tPluggedBoard plugIn(const nKVEMU100::tModel& model, std::string_view deviceName) {
  // Noted before the board is made, so that a failure to plug it in already names the model.
  note(std::string(deviceName) + " is a " + std::string(model.name));
  tStatus2 status;
  nKVEMU100::tPluggedBoard board(deviceName, model.name, status);
  expectOK(status);
  board->stopLogging();
  return board;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  steps.clear();
  const tVirtualClock clock;
  // Compared with the count after the run rather than with zero, so blocks that were live before
  // it are not reported.
  const uint64_t blocks = allocatorStatistics().liveBlocks;
  const auto runtimes = nKVRTL110::runtimeStatistics();
  tInput input({data, size});
  fuzz(input);
  expect(allocatorStatistics().liveBlocks == blocks, "blocks were leaked");
  expect(nKVRTL110::runtimeStatistics() == runtimes, "a runtime or a primitive id was left behind");
  return 0;
}
