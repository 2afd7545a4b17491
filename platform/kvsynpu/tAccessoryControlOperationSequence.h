#pragma once

#include "kvacqfu/experts/iControlProviderExpert.h"

namespace nKVSYNP100 {

// The places in a device's control lists at which an accessory's steps may stand.
enum class tAccessoryPhase {
  kTriggerRoutingCommit,
  kScanningCommit,
  kPreScanningStart,
  kScanningStart,
  kScanningStop,
  kPostScanningStop,
  kScanningUncommit,
  kTriggerRoutingUncommit,
};

// The accessory's side. It adds its steps after each verification, which clears them.
class iAccessoryControlOperationSequence : public virtual tObject {
  KV_INTERFACE(nKVSYNP100::iAccessoryControlOperationSequence, tObject);
  virtual void addOperation(tAccessoryPhase phase, const nKVRTL100::tControlOperation& operation, tStatus2& status) = 0;
};

class tAccessoryControlOperationSequence : public iAccessoryControlOperationSequence {
  KV_CLASS(nKVSYNP100::tAccessoryControlOperationSequence, iAccessoryControlOperationSequence);
  using iAdder = nKVEXL200::iControlOperationAdder;
  using enum tAccessoryPhase;

  void addOperation(tAccessoryPhase phase, const nKVRTL100::tControlOperation& operation, tStatus2& status) override;
  void clear(tStatus2& status);

  void addTriggerRoutingCommitOperations(iAdder& adder, tStatus2& status) const {
    list(kTriggerRoutingCommit, adder, status);
  }
  void addScanningCommitOperations(iAdder& adder, tStatus2& status) const { list(kScanningCommit, adder, status); }
  void addPreScanningStartOperations(iAdder& adder, tStatus2& status) const { list(kPreScanningStart, adder, status); }
  void addScanningStartOperations(iAdder& adder, tStatus2& status) const { list(kScanningStart, adder, status); }
  void addScanningStopOperations(iAdder& adder, tStatus2& status) const { list(kScanningStop, adder, status); }
  void addPostScanningStopOperations(iAdder& adder, tStatus2& status) const { list(kPostScanningStop, adder, status); }
  void addScanningUncommitOperations(iAdder& adder, tStatus2& status) const { list(kScanningUncommit, adder, status); }
  void addTriggerRoutingUncommitOperations(iAdder& adder, tStatus2& status) const {
    list(kTriggerRoutingUncommit, adder, status);
  }

 private:
  struct tStep {
    tAccessoryPhase phase;
    nKVRTL100::tControlOperation operation;
  };

  void list(tAccessoryPhase phase, iAdder& adder, tStatus2& status) const;

  tVector<tStep> steps_;
};

}  // namespace nKVSYNP100
