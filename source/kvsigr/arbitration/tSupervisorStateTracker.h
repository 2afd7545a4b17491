/*
 * Keeps the life cycle of one supervisor as a single enum value and turns the many named
 * operations of the interface into a few shared ones. Transitions go through move(), forced ones
 * through forceMove() and questions about a step through allows(), so the rule for a legal step
 * exists once. The level queries compare the value directly. A new tracker starts in Created, and
 * its first possible step is to Initialized.
 */
#pragma once

#include "kvsigr/arbitration/iSupervisorStateTracker.h"

namespace nKVSIGR100 {

class tSupervisorStateTracker : public iSupervisorStateTracker {
  KV_CLASS(nKVSIGR100::tSupervisorStateTracker, iSupervisorStateTracker);

  // From Armed (5), transitionToCommitted lands in 4 just as transitionBackToCommitted does. From
  // Connected (2) both are refused, since 4 is two steps away.
  void transitionToInitialized(tStatus2& status) override { move(kSupervisorStateInitialized, status); }
  void transitionToConnected(tStatus2& status) override { move(kSupervisorStateConnected, status); }
  void transitionToReserved(tStatus2& status) override { move(kSupervisorStateReserved, status); }
  void transitionToCommitted(tStatus2& status) override { move(kSupervisorStateCommitted, status); }
  void transitionToArmed(tStatus2& status) override { move(kSupervisorStateArmed, status); }
  void transitionToRunning(tStatus2& status) override { move(kSupervisorStateRunning, status); }
  void transitionBackToArmed(tStatus2& status) override { move(kSupervisorStateArmed, status); }
  void transitionBackToCommitted(tStatus2& status) override { move(kSupervisorStateCommitted, status); }
  void transitionBackToReserved(tStatus2& status) override { move(kSupervisorStateReserved, status); }
  void transitionBackToConnected(tStatus2& status) override { move(kSupervisorStateConnected, status); }
  void transitionBackToInitialized(tStatus2& status) override { move(kSupervisorStateInitialized, status); }

  // Force overrides an error in the status, not the one-step rule: from Connected (2) a forced
  // move to Armed (5) is still refused.
  void forceTransitionToInitialized(tStatus2& status) override { forceMove(kSupervisorStateInitialized, status); }
  void forceTransitionToConnected(tStatus2& status) override { forceMove(kSupervisorStateConnected, status); }
  void forceTransitionToReserved(tStatus2& status) override { forceMove(kSupervisorStateReserved, status); }
  void forceTransitionToCommitted(tStatus2& status) override { forceMove(kSupervisorStateCommitted, status); }
  void forceTransitionToArmed(tStatus2& status) override { forceMove(kSupervisorStateArmed, status); }
  void forceTransitionToRunning(tStatus2& status) override { forceMove(kSupervisorStateRunning, status); }
  void forceTransitionBackToArmed(tStatus2& status) override { forceMove(kSupervisorStateArmed, status); }
  void forceTransitionBackToCommitted(tStatus2& status) override { forceMove(kSupervisorStateCommitted, status); }
  void forceTransitionBackToReserved(tStatus2& status) override { forceMove(kSupervisorStateReserved, status); }
  void forceTransitionBackToConnected(tStatus2& status) override { forceMove(kSupervisorStateConnected, status); }
  void forceTransitionBackToInitialized(tStatus2& status) override { forceMove(kSupervisorStateInitialized, status); }

  // These look at the state alone. A true answer does not promise that the plain transition will
  // happen, since that also needs a status without an error.
  bool canTransitionToInitialized() const override { return allows(kSupervisorStateInitialized); }
  bool canTransitionToConnected() const override { return allows(kSupervisorStateConnected); }
  bool canTransitionToReserved() const override { return allows(kSupervisorStateReserved); }
  bool canTransitionToCommitted() const override { return allows(kSupervisorStateCommitted); }
  bool canTransitionToArmed() const override { return allows(kSupervisorStateArmed); }
  bool canTransitionToRunning() const override { return allows(kSupervisorStateRunning); }
  // Same answer as the forward twin: canTransitionBackToArmed is also true in Committed, so it
  // does not tell that the supervisor was running.
  bool canTransitionBackToArmed() const override { return allows(kSupervisorStateArmed); }
  bool canTransitionBackToCommitted() const override { return allows(kSupervisorStateCommitted); }
  bool canTransitionBackToReserved() const override { return allows(kSupervisorStateReserved); }
  bool canTransitionBackToConnected() const override { return allows(kSupervisorStateConnected); }
  bool canTransitionBackToInitialized() const override { return allows(kSupervisorStateInitialized); }

  // Compared as numbers, so the enum values must rise in life-cycle order, and without gaps,
  // because allows() looks for a difference of 1.
  bool isAtLeastInitialized() const override { return state_ >= kSupervisorStateInitialized; }
  bool isAtLeastConnected() const override { return state_ >= kSupervisorStateConnected; }
  bool isAtLeastReserved() const override { return state_ >= kSupervisorStateReserved; }
  bool isAtLeastCommitted() const override { return state_ >= kSupervisorStateCommitted; }
  bool isAtLeastArmed() const override { return state_ >= kSupervisorStateArmed; }
  bool isAtLeastRunning() const override { return state_ >= kSupervisorStateRunning; }
  // Each is the negation of its twin, so exactly one of the two holds in any state.
  bool isBelowRunning() const override { return !isAtLeastRunning(); }
  bool isBelowArmed() const override { return !isAtLeastArmed(); }
  bool isBelowCommitted() const override { return !isAtLeastCommitted(); }
  bool isBelowReserved() const override { return !isAtLeastReserved(); }
  bool isBelowConnected() const override { return !isAtLeastConnected(); }

 private:
  bool allows(tSupervisorState target) const;
  // A refused move leaves the state as it was.
  void move(tSupervisorState target, tStatus2& status);
  void forceMove(tSupervisorState target, tStatus2& status);

  // Written only by move(), which keeps the one-step rule in force for forced moves too.
  tSupervisorState state_ = kSupervisorStateCreated;
};

// Through the class registry. Null on an error.
tInstance<tSupervisorStateTracker> createSupervisorStateTracker(tStatus2& status);

}  // namespace nKVSIGR100
