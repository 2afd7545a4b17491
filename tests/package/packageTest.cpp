/*
 * Two parts of a package are tested: the entry object that turns process and thread notifications
 * into events, and the check of a wanted version range against the installed one. For the entry, a
 * handler and the event log write into one shared history string, so that a single comparison
 * covers which events ran and in which order. Handler and tests communicate through globals, which
 * have to be reset for each case.
 */
#include <cstring>

#include "kvdiagu/tTrace.h"
#include "package/tPackageEntry.h"
#include "package/version.h"
#include "tests/support/status.h"

namespace nKVSIGR100 {
namespace {

// With -1 no event is refused.
int32_t refusedEvent = -1;
std::string history;  // "L0" for a logged event, "H0" for a handled one
std::vector<std::string> messages;

void collectLog() {
  const tEventLog log = takeEventLog();
  for (const auto& logged : log.packageEvents) history += "L" + std::to_string(logged.event);
  messages.insert(messages.end(), log.messages.begin(), log.messages.end());
}

int32_t recordingHandler(int32_t event) {
  // Fetches the log before noting the event, so an "L" ahead of its "H" means that the event was
  // logged before it was handled.
  collectLog();
  history += "H" + std::to_string(event);
  return event == refusedEvent ? -7 : 0;
}

// strcpy returns a pointer that is not null, which converts to true.
bool knownFileName(std::span<char> name) { return std::strcpy(name.data(), "a.dll"); }
bool unknownFileName(std::span<char>) { return false; }

// Attaching runs events 0 and 2, and 4 for a thread; detaching runs 5, then 3 and 1. If 2 is
// refused, 1 still undoes 0, but 3 does not run. Refusing 3 changes nothing and gives no message,
// because undoing goes on regardless.
TEST(PackageEntry, UndoesOnlyTheEventsThatSucceeded) {
  const std::string process = R"(hbpkg32u: .\source\package\windows\tmplW32:84 - DllMain(DLL_PROCESS_ATTACH) of )";
  const std::string thread = R"(hbpkg32u: .\source\package\windows\tmplW32:94 - DllMain(DLL_THREAD_ATTACH) of )";
  const struct {
    int32_t refused;
    tPackageEntry::tFileNameQuery fileName;
    const char* history;
    std::vector<std::string> messages;
  } cases[] = {
      {-1, knownFileName, "L0H0L2H2H4H5H3L3H1L1", {}},
      {3, knownFileName, "L0H0L2H2H4H5H3L3H1L1", {}},
      {0, knownFileName, "L0H0", {process + "a.dll failed with status -7\n"}},
      {2, unknownFileName, "L0H0L2H2H1L1", {process + "Unknown failed with status -7\n"}},
      {4, knownFileName, "L0H0L2H2H4H3L3H1L1", {thread + "a.dll failed with status -7\n"}},
  };
  for (const auto& c : cases) {
    // Discards whatever was logged before this case.
    takeEventLog();
    history.clear();
    messages.clear();
    refusedEvent = c.refused;

    tPackageEntry entry(recordingHandler, c.fileName);
    if (entry.processAttach() && entry.threadAttach()) entry.threadDetach();
    // Called even after a failed attach, where it must not undo an event twice or undo one that
    // was refused.
    entry.processDetach();

    collectLog();
    EXPECT_EQ(history, c.history);
    EXPECT_EQ(messages, c.messages);
  }
}

// The installed range runs from 0x02204014 to 0x1260C000, and touching it at either end is enough.
// 0x90000000 would be negative as a signed number and fall below the range. A warning such as 5 is
// replaced by an error, but an error already present stays.
TEST(Version, ComparesTheWantedRangeAsUnsignedWords) {
  const struct {
    uint32_t newest, oldest;
    int32_t before, after;
  } cases[] = {
      {0x1260C000, 0x02204014, 0, 0},
      {0x02204014, 0, 5, 5},
      {0x90000000, 0x1260C000, 0, 0},
      {0x02204013, 0, 5, -50253},
      {0x90000000, 0x1260C001, 0, -50252},
      {0x03000000, 0x04000000, 0, -50000},
      {0x02204013, 0, -1, -1},
  };
  auto& trace = nKVDIAG100::tTrace::getInstance();
  for (const auto& c : cases) {
    trace.takeLines();
    int32_t status = c.before;
    compareVersion({c.newest}, {c.oldest}, status, nullptr);
    EXPECT_EQ(status, c.after) << c.newest;
    // A line is traced exactly when the status changed.
    EXPECT_EQ(trace.takeLines().empty(), c.after == c.before) << c.newest;
  }
}

TEST(Version, TracesAFailureUnlessChecksAreOff) {
  auto& trace = nKVDIAG100::tTrace::getInstance();
  const auto traceOf = [&](const char* component) {
    int32_t status = 0;
    compareVersion({0x02100000}, {0x01000000}, status, component);
    // Keeps the last line and cuts it after "] ", since the prefix is not part of the comparison.
    const auto lines = trace.takeLines();
    return lines.empty() ? "" : lines.back().substr(lines.back().find("] ") + 2);
  };
  const std::string ranges =
      " desires the range 1.0.0.0000 - 2.1.0.0000 however the installed range is 2.2.0.4014 - 18.6.0.C000";
  EXPECT_EQ(traceOf("app"), "version check failed with status = -50253. Component 'app'" + ranges);
  EXPECT_EQ(traceOf(nullptr), "version check failed with status = -50253. The calling component" + ranges);
  trace.enableChecks(false);
  EXPECT_EQ(traceOf("app"), "");
  // The trace is a single shared instance, so checks are turned on again for the tests that
  // follow.
  trace.enableChecks(true);
}

}  // namespace
}  // namespace nKVSIGR100
