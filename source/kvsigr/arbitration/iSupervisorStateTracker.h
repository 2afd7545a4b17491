#pragma once

#include "kvcore.h"

namespace nKVSIGR100 {

enum tSupervisorState : int32_t {
  kSupervisorStateCreated = 0,
  kSupervisorStateInitialized = 1,
  kSupervisorStateConnected = 2,
  kSupervisorStateReserved = 3,
  kSupervisorStateCommitted = 4,
  kSupervisorStateArmed = 5,
  kSupervisorStateRunning = 6,
};

// The life cycle of one primitive supervisor: one step up or down at a time, and never back to Created.
class iSupervisorStateTracker : public tObject {
  KV_INTERFACE(nKVSIGR100::iSupervisorStateTracker, tObject);

  // A move that is not one step raises kStatusStateTransitionNotAllowed. Nothing happens while the status holds an
  // error. "Back" only documents the caller's intent: the target alone decides.
  virtual void transitionToInitialized(tStatus2& status) = 0;
  virtual void transitionToConnected(tStatus2& status) = 0;
  virtual void transitionToReserved(tStatus2& status) = 0;
  virtual void transitionToCommitted(tStatus2& status) = 0;
  virtual void transitionToArmed(tStatus2& status) = 0;
  virtual void transitionToRunning(tStatus2& status) = 0;
  virtual void transitionBackToArmed(tStatus2& status) = 0;
  virtual void transitionBackToCommitted(tStatus2& status) = 0;
  virtual void transitionBackToReserved(tStatus2& status) = 0;
  virtual void transitionBackToConnected(tStatus2& status) = 0;
  virtual void transitionBackToInitialized(tStatus2& status) = 0;

  // The same moves, made whatever the status holds; a refusal is merged into it.
  virtual void forceTransitionToInitialized(tStatus2& status) = 0;
  virtual void forceTransitionToConnected(tStatus2& status) = 0;
  virtual void forceTransitionToReserved(tStatus2& status) = 0;
  virtual void forceTransitionToCommitted(tStatus2& status) = 0;
  virtual void forceTransitionToArmed(tStatus2& status) = 0;
  virtual void forceTransitionToRunning(tStatus2& status) = 0;
  virtual void forceTransitionBackToArmed(tStatus2& status) = 0;
  virtual void forceTransitionBackToCommitted(tStatus2& status) = 0;
  virtual void forceTransitionBackToReserved(tStatus2& status) = 0;
  virtual void forceTransitionBackToConnected(tStatus2& status) = 0;
  virtual void forceTransitionBackToInitialized(tStatus2& status) = 0;

  virtual bool canTransitionToInitialized() const = 0;
  virtual bool canTransitionToConnected() const = 0;
  virtual bool canTransitionToReserved() const = 0;
  virtual bool canTransitionToCommitted() const = 0;
  virtual bool canTransitionToArmed() const = 0;
  virtual bool canTransitionToRunning() const = 0;
  virtual bool canTransitionBackToArmed() const = 0;
  virtual bool canTransitionBackToCommitted() const = 0;
  virtual bool canTransitionBackToReserved() const = 0;
  virtual bool canTransitionBackToConnected() const = 0;
  virtual bool canTransitionBackToInitialized() const = 0;

  virtual bool isAtLeastInitialized() const = 0;
  virtual bool isAtLeastConnected() const = 0;
  virtual bool isAtLeastReserved() const = 0;
  virtual bool isAtLeastCommitted() const = 0;
  virtual bool isAtLeastArmed() const = 0;
  virtual bool isAtLeastRunning() const = 0;
  virtual bool isBelowRunning() const = 0;
  virtual bool isBelowArmed() const = 0;
  virtual bool isBelowCommitted() const = 0;
  virtual bool isBelowReserved() const = 0;
  virtual bool isBelowConnected() const = 0;
};

}  // namespace nKVSIGR100
