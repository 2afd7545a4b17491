/*
 * Takes a framework runtime through its life: create it, queue primitives in the change list,
 * apply them, reserve and commit, and on close undo this in reverse. The forward steps share the
 * caller's status, while each teardown step gets a fresh one, so that an earlier error cannot keep
 * it from running. primitiveIDs_ remembers what was allocated until close hands it back.
 */
#include "kvsigr/runtime/tPrivateRuntime.h"

namespace nKVSIGR100 {
namespace {

using namespace nKVRTL100;
using namespace nKVRTL110;

// A host name takes precedence over the index. kInNetworkProxy has no host name, so it is placed
// by its kind and index 10.
tEnvironmentID environmentOf(const tPlacement& placement, tStatus2& status) {
  if (placement.hostName.empty()) return {placement.kind, placement.index, status};
  return {placement.kind, placement.hostName, status};
}

}  // namespace

tPrivateRuntime::tPrivateRuntime(std::string_view hostName, const tGUID& device, tStatus2& status)
    : device_(device), hostName_(hostName) {
  checkAllocation(hostName_, status);
}

tPrivateRuntime::~tPrivateRuntime() {
  tStatus2 dropped;
  close(dropped);
}

bool tPrivateRuntime::requireHeld(tStatus2& status, const tRaiseSite& site) const {
  return require(isHeld(), kStatusMissingCollaborator, status, site);
}

void tPrivateRuntime::create(tStatus2& status) {
  // A name that was lost would mean the local host.
  if (isHeld() || !checkAllocation(hostName_, status)) return;
  runtime_ = tRuntimeFactory::createRuntime(hostName_, status);
  changeList_ = tRuntimeSpecificationChangeListFactory::createChangeList(status);
  // When only one of the two could be made, destroy gives that one back, which keeps the rule that
  // both are held or neither.
  if (!require(runtime_ && changeList_, kStatusMissingCollaborator, status)) destroy(status);
}

void tPrivateRuntime::reserveAndCommit(tStatus2& status) {
  if (!requireHeld(status)) return;
  runtime_->reserve(status);
  runtime_->commit(status);
}

// Keeps the runtime, its ids and its change list, so the owner can change primitives and then call
// reserveAndCommit again.
void tPrivateRuntime::stepDown(tStatus2& status) {
  if (!isHeld()) return;
  const uint32_t state = readState(status);
  // stepDownFrom does nothing for the committing state, so it is passed on as committed and gets
  // both the uncommit and the unreserve.
  stepDownFrom(state == kRuntimeStateCommitting ? kRuntimeStateCommitted : state, status);
}

void tPrivateRuntime::close(tStatus2& status) {
  if (!isHeld()) return;
  stepDownFrom(readState(status), status);
  // Needs the runtime that allocated the ids, and the list that destroy empties, so it cannot move
  // below destroy.
  releasePrimitiveIDs(status);
  destroy(status);
}

uint32_t tPrivateRuntime::assignPrimitiveID(iPrimitiveSettings& settings, tStatus2& status) {
  // The room comes first, so that every id that is allocated is also released.
  if (!requireHeld(status) || !require(primitiveIDs_.push_back(kNoPrimitiveID), kStatusOutOfMemory, status)) {
    return kNoPrimitiveID;
  }
  // Overwrites the placeholder pushed above. An entry that still holds kNoPrimitiveID is skipped
  // on release.
  const uint32_t id = primitiveIDs_.back() = runtime_->allocatePrimitiveID(status);
  settings.setRuntimePrimitiveID(id, status);
  return id;
}

void tPrivateRuntime::addPrimitive(const iPrimitiveSettings& settings, std::string_view supervisorClassName,
                                   const tPlacement& placement, tStatus2& status) {
  if (requireHeld(status)) {
    changeList_->addPrimitive(settings, supervisorClassName, environmentOf(placement, status), status);
  }
}

void tPrivateRuntime::changePrimitive(const iPrimitiveSettings& settings, const tPlacement& placement, uint32_t flag,
                                      tStatus2& status) {
  if (requireHeld(status)) changeList_->changePrimitive(settings, environmentOf(placement, status), flag, status);
}

void tPrivateRuntime::removePrimitive(uint32_t primitiveID, const tPlacement& placement, tStatus2& status) {
  if (requireHeld(status)) changeList_->removePrimitive(primitiveID, environmentOf(placement, status), status);
}

void tPrivateRuntime::applyChanges(tStatus2& status) {
  if (requireHeld(status)) runtime_->applyChangeList(*changeList_, status);
  // Uses the same status as the apply, not a fresh one, which is how the changes stay queued after
  // an error.
  clearChanges(status);
}

void tPrivateRuntime::clearChanges(tStatus2& status) {
  if (requireHeld(status)) changeList_->clear(status);
}

void tPrivateRuntime::start(tStatus2& status) {
  if (requireHeld(status)) runtime_->start(status);
}

iPrimitiveSupervisor* tPrivateRuntime::getPrimitiveSupervisor(uint32_t primitiveID, tStatus2& status) {
  return requireHeld(status) ? runtime_->getPrimitiveSupervisor(primitiveID, status) : nullptr;
}

void tPrivateRuntime::control(const tControlOperation& operation, const iControlParameterBlock* input,
                              iControlParameterBlock* output, tStatus2& status) {
  if (requireHeld(status)) runtime_->control(operation, input, output, status);
}

// Reads on a fresh status, so that a teardown after an error still learns how far the runtime had
// got.
uint32_t tPrivateRuntime::readState(tStatus2& status) const {
  uint32_t state = kRuntimeStateUnknown;
  onFreshStatus(status, [&](tStatus2& local) { state = runtime_->getState(local); });
  return state;
}

// Committed leads to uncommit and then unreserve, reserved to unreserve alone. Unknown also gets
// the unreserve, since a reservation may exist that could not be read. Other states need neither.
void tPrivateRuntime::stepDownFrom(uint32_t state, tStatus2& status) {
  const bool committed = state == kRuntimeStateCommitted;
  const bool mayBeReserved = committed || state == kRuntimeStateReserved || state == kRuntimeStateUnknown;
  if (committed) onFreshStatus(status, [&](tStatus2& local) { runtime_->uncommit(local); });
  if (mayBeReserved) onFreshStatus(status, [&](tStatus2& local) { runtime_->unreserve(local); });
}

void tPrivateRuntime::releasePrimitiveIDs(tStatus2& status) {
  for (const uint32_t id : primitiveIDs_) {
    // Each release has its own status, so one that fails does not keep the remaining ids from
    // being released.
    if (id != kNoPrimitiveID) onFreshStatus(status, [&](tStatus2& local) { runtime_->releasePrimitiveID(id, local); });
  }
}

void tPrivateRuntime::destroy(tStatus2& status) {
  // The two pointers are tested separately because create may come here with just one of them set.
  if (runtime_) onFreshStatus(status, [&](tStatus2& local) { tRuntimeFactory::destroyRuntime(runtime_, local); });
  if (changeList_) {
    onFreshStatus(status, [&](tStatus2& local) {
      tRuntimeSpecificationChangeListFactory::destroyChangeList(changeList_, local);
    });
  }
  // Otherwise a later close would release these ids on a new runtime that never allocated them.
  primitiveIDs_ = {};
}

}  // namespace nKVSIGR100
