#pragma once

#include "emulator/tPluggedBoard.h"
#include "kvdrvfu/iRuntime.h"
#include "kvdrvfu/tDriverBroker.h"
#include "tests/support/status.h"

// An emulated board for the length of a scope, which logs its requests; `->` reaches the tBoard. Boards that exist
// together need their own names.
class tTestBoard : public nKVEMU100::tPluggedBoard {
 public:
  explicit tTestBoard(std::string_view modelName, std::string_view deviceName = "Dev1");

  const tGUID& guid() const { return (*this)->guid(); }
  // Both go through the board's host.
  nKVRTL120::tDriverProxy proxy() const;
  tInstance<nKVRTL120::iDriverClient> attachClient(tStatus2& status) const;

  // The log since it was last taken, or only the codes in it.
  std::vector<nKVEMU100::tRequest> takeLog() const;
  std::vector<uint32_t> takeCodes() const;
};

// Fails the test when a runtime or a primitive id outlives the scope.
class tRuntimeCheck {
 public:
  ~tRuntimeCheck();

 private:
  nKVRTL110::tRuntimeStatistics before_ = nKVRTL110::runtimeStatistics();
};

// Runs `job(status)` with the board's 1st, 2nd, ... request failing, until it sends no more. No run may leave memory, a
// runtime or a primitive id behind, and the last one must succeed.
template <class Job, class Next = tEveryFailure>
void sweepRequestFailures(const tTestBoard& board, Job job, Next next = {}) {
  for (uint64_t n = 1; !testing::Test::HasFailure(); n = next(n)) {
    SCOPED_TRACE("failing request " + std::to_string(n));
    const tLeakCheck leakCheck;
    const tRuntimeCheck runtimeCheck;
    tStatus2 status;
    board->failRequest(n);
    job(status);
    if (!board->cancelFailure()) continue;
    EXPECT_OK(status);
    return;
  }
}
