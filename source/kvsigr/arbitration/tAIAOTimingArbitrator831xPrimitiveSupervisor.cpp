/*
 * Arms a timing task by settling its clocks with up to three peer supervisors, through control
 * commands and field blocks. The life-cycle methods prepare this: initialize loads the settings
 * and the capability record, connect finds the peers, and a tracker admits one step at a time. The
 * peers are programmed from control(), where Commit asks the DDS for a word, picks a divider for
 * the word that runs, and passes each answer on to the next peer. Errors travel in the status, and
 * the tracker does not advance while it holds one.
 */
#include "kvsigr/arbitration/tAIAOTimingArbitrator831xPrimitiveSupervisor.h"

#include "kvsigcaps/tCapsList.h"
#include "kvsigr/arbitration/peerCommands.h"
#include "kvsigr/arbitration/tSupervisorStateTracker.h"
#include "kvsigr/support/tDHWConfigurationGuard.h"

namespace nKVSIGR100 {
namespace {

using namespace nKVRTL100;
using tArbitrator = tAIAOTimingArbitrator831xPrimitiveSupervisor;

// The sync pulse takes its rate as an integer, in units of 1e-12 S/s.
constexpr double kSyncPulseRateScale = 1e12;

// Looks the device up in the stored configuration by its GUID. Returns 0 when the configuration or
// its storage cannot be had.
uint32_t readProductID(const tGUID& device, tStatus2& status) {
  using namespace nKVDCFG100;
  const tDHWConfigurationGuard configuration(tDHWConfiguration::initialize(nullptr, status), status, /*revert=*/false);
  if (!configuration) return 0;

  const auto storage = configuration->getStorage(status);
  if (!require(storage.get() != nullptr, kStatusNullPointer, status)) return 0;
  tStorageHandle node;
  raiseStorageResult(storage->findDevice(device, node), status.code());
  return readStorageU32Property(node, kStoragePropertyProductID, status.code());
}

// Asked of output tasks as well. Once it holds, other code can follow timingCaps without a null
// check, as hasOutputTiming does.
bool hasInputTiming(const tDeviceCaps& caps) {
  return caps.aiCaps && caps.aiCaps->oversampling && caps.timingCaps && caps.timingCaps->aiTiming;
}

bool hasOutputTiming(const tDeviceCaps& caps) { return caps.aoCaps && caps.timingCaps->aoTiming; }

iPrimitiveSupervisor* findPeer(iPrimitiveSupervisorFinder& runtime, uint32_t primitiveID, tStatus2& status,
                               const tRaiseSite& site = {}) {
  if (status.isFatal()) return nullptr;
  iPrimitiveSupervisor* peer = runtime.getPrimitiveSupervisor(primitiveID, status);
  require(peer != nullptr, kStatusMissingCollaborator, status, site);
  return peer;
}

void tell(iPrimitiveSupervisor* peer, uint32_t code, const iControlParameterBlock* input,
          iControlParameterBlock* output, tStatus2& status, const tRaiseSite& site = {}) {
  if (require(peer != nullptr, kStatusMissingCollaborator, status, site)) peer->control(code, input, output, status);
}

// A stop result from the peer is dropped, or it would go along in the status to the next peer and
// to the state change.
void release(iPrimitiveSupervisor* peer, const iControlParameterBlock* input, iControlParameterBlock* output,
             tStatus2& status, const tRaiseSite& site = {}) {
  tell(peer, kPrimitiveControlUncommit, input, output, status, site);
  if (status.getCode() == kStatusPeerStopResult) status.clear();
}

}  // namespace

void tArbitrator::initialize(const iPrimitiveSettings* settings, const tPrimitiveContext* /*context*/,
                             tStatus2& status) {
  if (status.isFatal()) return;
  tracker_ = createSupervisorStateTracker(status);
  if (!hasTracker(status)) return;
  setSettings(settings, status);

  const uint32_t productID = readProductID(settings_.identifier.getDeviceGUID(), status);
  const tDeviceCaps* caps = getCapsByProductID(productID, status);
  if (!require(caps && hasInputTiming(*caps), kStatusMissingCollaborator, status)) return;
  caps_ = caps;
  tracker_->transitionToInitialized(status);
}

// Replaces the whole record, or keeps the old one when the cast gives null. The peers are not
// looked up again, so a change of direction after connect is refused at arming.
void tArbitrator::setSettings(const iPrimitiveSettings* settings, tStatus2& status) {
  const auto* record = castTo<tAIAOTimingArbitrator831xSettings>(settings, status);
  if (!record) return;
  settings_ = *record;
  checkAllocation(settings_, status);
}

void tArbitrator::connect(iPrimitiveSupervisorFinder& runtime, tStatus2& status) {
  if (!hasTracker(status) || !require(caps_ != nullptr, kStatusMissingCollaborator, status)) return;
  // Set before the peers are looked up, because usesDivider reads it.
  direction_ = settings_.direction;
  peers_.dds = findPeer(runtime, settings_.ddsPrimitiveID, status);
  if (usesDivider()) peers_.divider = findPeer(runtime, settings_.dividerPrimitiveID, status);
  if (usesSyncPulse()) peers_.syncPulse = findPeer(runtime, settings_.syncPulsePrimitiveID, status);
  tracker_->transitionToConnected(status);
}

void tArbitrator::reserve(tStatus2& status) {
  if (hasTracker(status)) tracker_->transitionToReserved(status);
}

// Only records the step. The peers are programmed by control() with the Commit code.
void tArbitrator::commit(tStatus2& status) {
  if (hasTracker(status)) tracker_->transitionToCommitted(status);
}

void tArbitrator::uncommit(tStatus2& status) {
  if (hasTracker(status)) tracker_->transitionBackToReserved(status);
}

void tArbitrator::unreserve(tStatus2& status) {
  if (hasTracker(status)) tracker_->transitionBackToConnected(status);
}

// The peers are borrowed pointers. With them gone, control() is refused until connect finds them
// again.
void tArbitrator::disconnect(tStatus2& status) {
  if (!hasTracker(status)) return;
  peers_ = {};
  tracker_->transitionBackToInitialized(status);
}

// Start and Stop leave the tracker where it is, so Armed is the highest state that this class
// reaches. Codes without a case are ignored.
void tArbitrator::control(uint32_t code, const iControlParameterBlock* input, iControlParameterBlock* output,
                          tStatus2& status) {
  if (!hasTracker(status) || !hasDDS(status)) return;
  switch (code) {
    case kPrimitiveControlCommit: return arm(status);
    case kPrimitiveControlStart:
    case kPrimitiveControlStop: return forwardToSyncPulse(code, status);
    // The peers go first, and an error that they leave in the status keeps the tracker from
    // stepping back.
    case kPrimitiveControlUncommit: releasePeers(input, output, status); return leaveArmedState(status);
    default: return;
  }
}

// An arbitrator that is not armed, or was never initialized, has nothing to undo and raises no
// error here.
void tArbitrator::abort(tStatus2& status) {
  if (tracker_ && tracker_->isAtLeastArmed() && hasDDS(status)) leaveArmedState(status);
}

// Also false when the status already holds an error, so callers stop there.
bool tArbitrator::hasTracker(tStatus2& status) const {
  return require(tracker_ != nullptr, kStatusMissingCollaborator, status);
}

bool tArbitrator::hasDDS(tStatus2& status) const {
  return require(peers_.dds != nullptr, kStatusMissingCollaborator, status);
}

// For an output any output record counts, because the interpolation filter is told where there is
// no divider.
bool tArbitrator::usesDivider() const {
  if (direction_ == kDirectionAnalogInput) return caps_->aiCaps->supervisorNames->divider.supervisor != nullptr;
  return direction_ == kDirectionAnalogOutput && caps_->aoCaps;
}

bool tArbitrator::usesSyncPulse() const { return caps_->timingCaps->supervisorNames->syncPulse.supervisor != nullptr; }

// The order follows the data: the DDS's answer decides the divider, the rate which that divider
// makes goes to the sync pulse, and the pulse's answer goes to the divider. An error on the way
// keeps the state from becoming Armed.
void tArbitrator::arm(tStatus2& status) {
  if (!checkArmable(status)) return;
  const tDDSAnswer dds = requestTimebase(status);
  const tDividerChoice choice = chooseDivider(dds, status);
  const tSyncPulseAnswer syncPulse =
      usesSyncPulse() ? programSyncPulse(dds, choice.sampleRate, status) : tSyncPulseAnswer{};
  if (usesDivider()) programDivider(choice, dds, syncPulse, status);
  tracker_->transitionToArmed(status);
}

// The settings may have been replaced since connect, while the peers still belong to the old
// direction. The timebase flag is copied so that later steps see its value at arming until
// leaveArmedState clears it.
bool tArbitrator::checkArmable(tStatus2& status) {
  if (!require(settings_.direction == direction_, kStatusInvalidInternalArgument, status)) return false;
  externalTimebase_ = settings_.externalTimebase;
  // Devices stay in step only on a common timebase or a common reference clock.
  const bool sharesClock = externalTimebase_ || settings_.referenceClockKind == kReferenceClockPXIClk10;
  // initialize checks only the input records, so those of an output task are checked here.
  return require(!settings_.syncPulseSourceUserSet || sharesClock, kStatusArbitrationModeConflict, status) &&
         require(direction_ != kDirectionAnalogOutput || hasOutputTiming(*caps_), kStatusMissingCollaborator, status);
}

tArbitrator::tDDSAnswer tArbitrator::requestTimebase(tStatus2& status) const {
  // The block's types come from the settings fields, so changing the type of a field changes what
  // the DDS receives.
  const tFieldBlock request(settings_.tuningWord, externalTimebase_, settings_.referenceClockKind,
                            settings_.ticksPer1250ns, settings_.ticksPerMicrosecond);
  tFieldBlock<uint8_t, uint32_t> reply;
  tell(peers_.dds, kDDSCommandRequestWord, &request, &reply, status);
  const auto [taken, runningWord] = reply.values();
  return {taken, runningWord};
}

tDividerChoice tArbitrator::chooseDivider(const tDDSAnswer& dds, tStatus2& status) const {
  if (dds.taken) return dividerForOwnWord(*caps_, settings_);
  // With an external timebase the planned divider is kept, whatever word the DDS runs.
  if (externalTimebase_) return {.divider = settings_.clockDivider, .sampleRate = settings_.sampleRate};
  return dividerForRunningWord(*caps_, settings_, dds.runningWord, status);
}

tArbitrator::tSyncPulseAnswer tArbitrator::programSyncPulse(const tDDSAnswer& dds, double sampleRate,
                                                            tStatus2& status) const {
  // 1000 S/s becomes 1e15. The bound of 2^64 admits rates up to about 18.4 million S/s; beyond it,
  // or for a NaN, the conversion to an integer would be undefined.
  const double scaledRate = sampleRate * kSyncPulseRateScale;
  if (!require(scaledRate >= 0 && scaledRate < 0x1p64, kStatusInvalidInternalArgument, status)) return {};

  const bool isInput = direction_ == kDirectionAnalogInput;
  const tFieldBlock request(dds.taken, settings_.referenceClockKind, static_cast<uint64_t>(scaledRate),
                            isInput ? settings_.decimationFactor : settings_.interpolationFactor, uint8_t{isInput},
                            settings_.syncPulseSourceUserSet, externalTimebase_);
  tFieldBlock<uint8_t, uint8_t, uint8_t> reply;
  tell(peers_.syncPulse, kSyncPulseCommandProgram, &request, &reply, status);
  const auto [first, second, third] = reply.values();
  return {.synchronized = first || second, .forDivider = third};
}

void tArbitrator::programDivider(const tDividerChoice& choice, const tDDSAnswer& dds, const tSyncPulseAnswer& syncPulse,
                                 tStatus2& status) const {
  using tRequest = tFieldBlock<uint32_t, uint8_t, uint8_t, uint8_t>;
  const bool synchronized = syncPulse.synchronized || settings_.syncPulseSourceUserSet;
  // The second field differs by family: on the 830x it marks a halved word or a doubled divider,
  // elsewhere it says whether the DDS took this task's word.
  const tRequest request = caps_->family == kFamily830x
                               ? tRequest(choice.divider, choice.halvedWord || choice.doubledDivider, 0, 0)
                               : tRequest(choice.divider, dds.taken != 0, synchronized, syncPulse.forDivider);
  tell(peers_.divider, kDividerCommandProgram, &request, nullptr, status);
}

// A task that follows another device's pulse or timebase does not drive the pulse.
void tArbitrator::forwardToSyncPulse(uint32_t code, tStatus2& status) const {
  if (settings_.syncPulseSourceUserSet || externalTimebase_ || !usesSyncPulse()) return;
  tell(peers_.syncPulse, code, nullptr, nullptr, status);
}

// Goes in the opposite order to arming, so the DDS is released last.
void tArbitrator::releasePeers(const iControlParameterBlock* input, iControlParameterBlock* output,
                               tStatus2& status) const {
  // An interpolation filter that serves as the divider has an uncommit step of its own.
  const bool ownsDivider = direction_ == kDirectionAnalogOutput ? hasOutputDivider(*caps_) : usesDivider();
  if (ownsDivider) release(peers_.divider, input, output, status);
  if (usesSyncPulse()) release(peers_.syncPulse, nullptr, nullptr, status);
  release(peers_.dds, input, output, status);
}

void tArbitrator::leaveArmedState(tStatus2& status) {
  // The flag belongs to one arming; the next one reads it afresh from the settings.
  externalTimebase_ = 0;
  tracker_->transitionBackToCommitted(status);
}

}  // namespace nKVSIGR100
