#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kvcore.h"

// Fails the test unless the status holds `code`, and shows where its own code was raised.
#define EXPECT_STATUS(status, code) EXPECT_EQ((status).getCode(), (code)) << ::describe(status)
#define ASSERT_STATUS(status, code) ASSERT_EQ((status).getCode(), (code)) << ::describe(status)
#define EXPECT_OK(status) EXPECT_STATUS(status, 0)
#define ASSERT_OK(status) ASSERT_STATUS(status, 0)

std::string describe(const tStatus2& status);

// The report items in the form of tStatus2Description::toString; empty without any.
std::string reportOf(const tStatus2& status);

// Fails the test when blocks of the platform allocator outlive the scope.
class tLeakCheck {
 public:
  ~tLeakCheck() { EXPECT_EQ(allocatorStatistics().liveBlocks, before_) << "blocks were leaked"; }

 private:
  uint64_t before_ = allocatorStatistics().liveBlocks;
};

// Which failure a sweep provokes after the n-th.
struct tEveryFailure {
  uint64_t operator()(uint64_t n) const { return n + 1; }
};

// Runs `job(status)` with its 1st, 2nd, ... allocation failing, until it needs no more. No run may leak, and the last
// one must succeed.
template <class Job, class Next = tEveryFailure>
void sweepAllocationFailures(Job job, Next next = {}) {
  for (uint64_t n = 1; !testing::Test::HasFailure(); n = next(n)) {
    SCOPED_TRACE("failing allocation " + std::to_string(n));
    const tLeakCheck leakCheck;
    tStatus2 status;
    const tFailingAllocation failure(n);
    job(status);
    if (failure.happened()) continue;
    EXPECT_OK(status);
    return;
  }
}
