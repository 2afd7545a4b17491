/*
 * Drives a state tracker from each state with each operation and checks where it lands. States are
 * numbered 0 to 6, from untouched to running: trackerIn brings a new tracker to one, afterMove
 * applies a single move, and stateOf reads the number back from the tracker's yes-or-no questions.
 * The test compares the outcome with a list of allowed steps.
 */
#include <set>

#include "kvsigr/arbitration/tSupervisorStateTracker.h"
#include "tests/support/status.h"

namespace nKVSIGR100 {
namespace {

using T = iSupervisorStateTracker;
using tMove = void (T::*)(tStatus2&);
using tQuestion = bool (T::*)() const;

struct tOperations {
  int target;
  tMove plain;
  tMove forced;
  tQuestion can;
};

// The first six rows must stay the forward steps in order, because trackerIn replays the leading
// rows: for state 3 it runs initialize, connect and reserve.
constexpr tOperations kOperations[] = {
    {1, &T::transitionToInitialized, &T::forceTransitionToInitialized, &T::canTransitionToInitialized},
    {2, &T::transitionToConnected, &T::forceTransitionToConnected, &T::canTransitionToConnected},
    {3, &T::transitionToReserved, &T::forceTransitionToReserved, &T::canTransitionToReserved},
    {4, &T::transitionToCommitted, &T::forceTransitionToCommitted, &T::canTransitionToCommitted},
    {5, &T::transitionToArmed, &T::forceTransitionToArmed, &T::canTransitionToArmed},
    {6, &T::transitionToRunning, &T::forceTransitionToRunning, &T::canTransitionToRunning},
    {5, &T::transitionBackToArmed, &T::forceTransitionBackToArmed, &T::canTransitionBackToArmed},
    {4, &T::transitionBackToCommitted, &T::forceTransitionBackToCommitted, &T::canTransitionBackToCommitted},
    {3, &T::transitionBackToReserved, &T::forceTransitionBackToReserved, &T::canTransitionBackToReserved},
    {2, &T::transitionBackToConnected, &T::forceTransitionBackToConnected, &T::canTransitionBackToConnected},
    {1, &T::transitionBackToInitialized, &T::forceTransitionBackToInitialized, &T::canTransitionBackToInitialized},
};

tInstance<T> trackerIn(int state) {
  tStatus2 status;
  auto tracker = newInstanceAs<T>("nKVSIGR100::tSupervisorStateTracker", status);
  for (const tOperations& step : std::span(kOperations).first(state)) (*tracker.*step.plain)(status);
  EXPECT_OK(status);
  return tracker;
}

int stateOf(const T& t) {
  // Adds up the questions answered with yes, so a reserved tracker gives 3. The isBelow questions
  // must be their exact opposites: at 3, those for committed, armed and running hold.
  const int state = t.isAtLeastInitialized() + t.isAtLeastConnected() + t.isAtLeastReserved() + t.isAtLeastCommitted() +
                    t.isAtLeastArmed() + t.isAtLeastRunning();
  EXPECT_EQ((std::array{t.isBelowConnected(), t.isBelowReserved(), t.isBelowCommitted(), t.isBelowArmed(),
                        t.isBelowRunning()}),
            (std::array{state < 2, state < 3, state < 4, state < 5, state < 6}));
  return state;
}

// The state and the status code after a move.
std::pair<int, int32_t> afterMove(int from, tMove move, int32_t codeOnEntry) {
  const auto tracker = trackerIn(from);
  tStatus2 status;
  raise(status, codeOnEntry);
  (*tracker.*move)(status);
  return {stateOf(*tracker), status.getCode()};
}

TEST(StateTracker, AllowsExactlyTheElevenSteps) {
  const std::set<std::pair<int, int>> steps = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6},
                                               {6, 5}, {5, 4}, {4, 3}, {3, 2}, {2, 1}};
  for (int from = 0; from <= 6; ++from) {
    for (const auto& [target, plain, forced, can] : kOperations) {
      SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(target));
      // The target counts, not the direction in the operation's name: transitionToArmed is
      // expected to work from running as well as from committed.
      const bool allowed = steps.contains({from, target});
      const int to = allowed ? target : from;
      EXPECT_EQ((*trackerIn(from).*can)(), allowed);
      // A plain move does nothing once the status holds an error. A forced one still moves and
      // keeps that error, but it cannot take a step that the list lacks. The warning 7 survives an
      // allowed move and gives way to -223005 after a refused one.
      EXPECT_EQ(afterMove(from, plain, 0), std::pair(to, allowed ? 0 : -223005));
      EXPECT_EQ(afterMove(from, plain, -1), std::pair(from, -1));
      EXPECT_EQ(afterMove(from, forced, 7), std::pair(to, allowed ? 7 : -223005));
      EXPECT_EQ(afterMove(from, forced, -1), std::pair(to, -1));
    }
  }
}

}  // namespace
}  // namespace nKVSIGR100
