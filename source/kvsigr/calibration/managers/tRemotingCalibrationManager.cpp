/*
 * Forwards calibration requests to a manager on another host, through a supervisor placed there by
 * a private runtime. Each operation follows one path: withSupervisor reserves the supervisor, send
 * passes a command with its parameter blocks, and releaseSupervisor steps the runtime down and
 * removes the supervisor again. isPlaced_ carries over between operations and tells whether the
 * next one must add the supervisor or change one that was left behind. initialize has to succeed
 * before any of this can run.
 */
#include "kvsigr/calibration/managers/tRemotingCalibrationManager.h"

#include "kvsigcaps/readDeviceCaps.h"
#include "kvsigr/calibration/managers/remotingCommands.h"
#include "kvsigr/support/hostNames.h"

namespace nKVSIGR100 {
namespace {

using nKVRTL100::tFixedSizeControlParameterBlock;

// The answers when a query fails, so a caller has to look at the status before using the number.
constexpr double kUnknownTemperature = -1.0;
constexpr uint32_t kUnknownNumber = 0xFFFFFFFF;
constexpr uint32_t kSupervisorChangeFlag = 1;

// What a block holds besides the units of its text.
constexpr uint64_t kTextRequestExtraBytes = 4;
constexpr uint64_t kTextReplyExtraBytes = 8;

// Wide enough for any length, so that the block refuses a size beyond 32 bits instead of wrapping.
uint64_t textBlockSize(uint64_t length, uint64_t extraBytes) { return length * sizeof(char16_t) + extraBytes; }

// The high half is 64 bits wide because shifting a 32-bit value by 32 is undefined. Halves of 1
// and 2 give 4,294,967,298.
uint64_t joinHalves(uint64_t high, uint32_t low) { return high << 32 | low; }

}  // namespace

tRemotingCalibrationManager::~tRemotingCalibrationManager() {
  tStatus2 dropped;
  if (runtime_) releaseSupervisor(dropped);
}

void tRemotingCalibrationManager::initialize(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) {
  if (!require(!runtime_, kStatusStateTransitionNotAllowed, status)) return;
  const tDeviceCaps* caps = readDeviceCaps(proxy, status);
  auto runtime = create<tPrivateRuntime>(status, proxy.getHostName(), proxy.getDeviceGUID(), status);
  // Both caps and runtime may be null after an error, so this must come before they are used.
  if (status.isFatal()) return;
  settings_.productID = caps->productID;
  settings_.device = proxy.getDeviceGUID();
  runtime->create(status);
  primitiveID_ = runtime->assignPrimitiveID(settings_, status);
  // Stored last, because a filled runtime_ marks the manager as initialized. After a failure it
  // stays null and initialize may be called again.
  if (status.isNotFatal()) runtime_ = std::move(runtime);
}

void tRemotingCalibrationManager::setRemoteClassName(std::string_view className, tStatus2& status) {
  if (status.isFatal()) return;
  settings_.calibrationManagerClassName = className;
  // The copy of the name may run out of memory, which is reported through the status. The name
  // travels in settings_ when the supervisor is next added or changed.
  checkAllocation(settings_, status);
}

void tRemotingCalibrationManager::refuse(tStatus2& status, const tRaiseSite& site) const {
  if (requireBound(status)) raise(status, kStatusNotImplemented, site);
}

tPlacement tRemotingCalibrationManager::placement() const {
  return {.kind = nKVRTL100::tEnvironmentID::kUserMode, .hostName = runtime_->getHostName()};
}

bool tRemotingCalibrationManager::reserveSupervisor(tStatus2& status) {
  if (!requireBound(status)) return false;
  if (!require(!isHostLocal(runtime_->getHostName().c_str(), status), kStatusNotAvailable, status)) return false;

  runtime_->clearChanges(status);
  if (isPlaced_) {
    runtime_->changePrimitive(settings_, placement(), kSupervisorChangeFlag, status);
  } else {
    runtime_->addPrimitive(settings_, kRemotingCalibrationManagerSupervisorName, placement(), status);
  }
  runtime_->applyChanges(status);
  if (status.isFatal()) return false;
  // Set before the reservation, which may still fail: the supervisor is then in place, so the next
  // operation changes it and the destructor removes it.
  isPlaced_ = true;
  runtime_->reserveAndCommit(status);
  // The supervisor stays placed, but a runtime that stayed reserved would refuse the next operation.
  if (status.isFatal()) runtime_->stepDown(status);
  return status.isNotFatal();
}

void tRemotingCalibrationManager::releaseSupervisor(tStatus2& status) {
  runtime_->stepDown(status);
  // The removal gets a fresh status, so it is attempted even when the operation or the step down
  // failed.
  if (isPlaced_) onFreshStatus(status, [&](tStatus2& local) { removeSupervisor(local); });
}

void tRemotingCalibrationManager::removeSupervisor(tStatus2& status) {
  runtime_->clearChanges(status);
  runtime_->removePrimitive(primitiveID_, placement(), status);
  runtime_->applyChanges(status);
  // After an error only the runtime knows whether the next operation must add the supervisor or change it.
  tStatus2 dropped;
  // After a successful removal the first operand is false and the runtime is not asked.
  isPlaced_ = status.isFatal() && runtime_->getPrimitiveSupervisor(primitiveID_, dropped) != nullptr;
}

template <class Work>
void tRemotingCalibrationManager::withSupervisor(tStatus2& status, Work&& work) {
  if (!reserveSupervisor(status)) return;
  work();
  releaseSupervisor(status);
}

bool tRemotingCalibrationManager::send(uint32_t command, const iControlParameterBlock* input,
                                       iControlParameterBlock* output, tStatus2& status) {
  runtime_->control({primitiveID_, command}, input, output, status);
  return status.isNotFatal();
}

// For replies of a single value. The neutral value remains when the reservation or the command
// fails; if only the release fails, the reply is returned together with the error.
template <class Reply>
Reply tRemotingCalibrationManager::query(uint32_t command, const iControlParameterBlock* input, Reply neutral,
                                         tStatus2& status) {
  Reply result = neutral;
  withSupervisor(status, [&] {
    tFieldBlock<Reply> reply;
    if (send(command, input, &reply, status)) result = reply.get();
  });
  return result;
}

tHBTimeAbsolute tRemotingCalibrationManager::getCalibrationDate(uint32_t kind, tStatus2& status) {
  tHBTimeAbsolute date;
  withSupervisor(status, [&] {
    const tFieldBlock request(kind);
    tFieldBlock<uint32_t, uint32_t, uint32_t, uint32_t> reply;
    if (!send(kRemotingCommandManagerSlot2, &request, &reply, status)) return;
    // The reply carries each 64-bit number as two words, the high one first.
    const auto [secondsHigh, secondsLow, fractionHigh, fractionLow] = reply.values();
    date.seconds = static_cast<int64_t>(joinHalves(secondsHigh, secondsLow));
    date.fraction = joinHalves(fractionHigh, fractionLow);
  });
  return date;
}

double tRemotingCalibrationManager::getCalibrationTemperature(uint32_t kind, tStatus2& status) {
  const tFieldBlock request(kind);
  return query(kRemotingCommandManagerSlot3, &request, kUnknownTemperature, status);
}

tWString tRemotingCalibrationManager::getUserString(tStatus2& status) {
  tWString text;
  withSupervisor(status, [&] {
    tFieldBlock<uint32_t> maxLength;
    if (!send(kRemotingCommandReadU32A, nullptr, &maxLength, status)) return;
    // The length is asked for first because the block must be sized before the text arrives. A
    // length of 10 needs 10 x 2 + 8 = 28 bytes; one of 0xFFFFFFFF would need 8,589,934,598, which
    // the block refuses.
    tFixedSizeControlParameterBlock reply(textBlockSize(maxLength.get(), kTextReplyExtraBytes), status);
    if (send(kRemotingCommandReadString, nullptr, &reply, status)) text = reply.readWString(status);
  });
  return text;
}

void tRemotingCalibrationManager::setUserString(const nKVTRM100::tCodeUnits& text, tStatus2& status) {
  withSupervisor(status, [&] {
    checkAllocation(text, status);
    // Sized by the text itself and not by the remote maximum: 10 units take 10 x 2 + 4 = 24 bytes.
    tFixedSizeControlParameterBlock request(textBlockSize(text.size(), kTextRequestExtraBytes), status);
    request.writeWString({text.data(), text.size()}, status);
    send(kRemotingCommandWriteBytes, &request, nullptr, status);
  });
}

uint32_t tRemotingCalibrationManager::getUserStringMaxLength(tStatus2& status) {
  return query(kRemotingCommandReadU32A, nullptr, kUnknownNumber, status);
}

bool tRemotingCalibrationManager::isSelfCalibrationSupported(tStatus2& status) {
  return query(kRemotingCommandReadU32B, nullptr, uint32_t{0}, status) != 0;
}

void tRemotingCalibrationManager::selfCalibrate(tStatus2& status) {
  withSupervisor(status, [&] {
    send(kRemotingCommandManagerSlot9, nullptr, nullptr, status);
    // Callers get the code for an invalid reference in place of the remote one. The status is
    // cleared first, so that the new code replaces the old.
    if (status.getCode() == kStatusRemoteSelfCalFault) raise(status.clear(), kStatusSelfCalReferenceInvalid);
  });
}

uint32_t tRemotingCalibrationManager::getCalibrationInterval(tStatus2& status) {
  return query(kRemotingCommandReadU32C, nullptr, kUnknownNumber, status);
}

}  // namespace nKVSIGR100
