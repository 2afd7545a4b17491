/*
 * Checks which host names count as local, and how a call wrapper carries a status code between a
 * caller's integer and the status its body works on.
 */
#include "kvsigr/support/exportedCall.h"
#include "kvsigr/support/hostNames.h"
#include "tests/support/status.h"

namespace nKVSIGR100 {
namespace {

TEST(HostNames, OnlyTheExactLoopbackNamesAreLocal) {
  tStatus2 status;
  for (const char* name : std::initializer_list<const char*>{nullptr, "", "localhost", "127.0.0.1"}) {
    EXPECT_TRUE(isHostLocal(name, status)) << name;
  }
  for (const char* name : {"LOCALHOST", "localhost.", "127.0.0.2", "127.0.0.10", "bench"}) {
    EXPECT_FALSE(isHostLocal(name, status)) << name;
  }
  // With an error already in status, even the empty name is not local.
  raise(status, kStatusGenericFailure);
  EXPECT_FALSE(isHostLocal("", status));
}

TEST(ExportedCall, TakesOverTheCallersCodeAndWritesTheFinalOneBack) {
  // An error replaces a warning (3, then -5), but a second warning does not (3, then 4). An error
  // on entry gives 0 instead of the body's 7.
  const struct {
    int32_t onEntry, raised, result, onExit;
  } cases[] = {{0, 0, 7, 0}, {0, -5, 7, -5}, {3, 0, 7, 3}, {3, 4, 7, 3}, {3, -5, 7, -5}, {-1, -5, 0, -1}};
  for (const auto& c : cases) {
    int32_t code = c.onEntry;
    const auto body = [&](tStatus2& status) {
      raise(status, c.raised);
      return 7;
    };
    EXPECT_EQ(runExportedCall(&code, body), c.result);
    EXPECT_EQ(code, c.onExit);
    EXPECT_EQ(runExportedCall(nullptr, body), 7);
  }
}

}  // namespace
}  // namespace nKVSIGR100
