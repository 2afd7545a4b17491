#pragma once

#include "kvdrvfu/iPrimitiveSupervisor.h"
#include "kvsigr/arbitration/iSupervisorStateTracker.h"
#include "kvsigr/arbitration/sharedTimebase.h"

namespace nKVSIGR100 {

// Programs the DDS, sync pulse and divider of one task. The input and the output task of a device share its DDS: the
// first to arm sets the word, and the other adapts its divider or is refused with the rates that it could have.
//
// Control code Commit arms, Uncommit disarms, Start and Stop go to the sync pulse. A step out of turn raises
// kStatusStateTransitionNotAllowed; a missing peer, tracker or capability record kStatusMissingCollaborator.
class tAIAOTimingArbitrator831xPrimitiveSupervisor : public virtual nKVRTL100::iPrimitiveSupervisor {
  KV_CLASS(nKVSIGR100::tAIAOTimingArbitrator831xPrimitiveSupervisor, iPrimitiveSupervisor);

  void initialize(const nKVRTL100::iPrimitiveSettings* settings, const nKVRTL100::tPrimitiveContext* context,
                  tStatus2& status) override;
  void setSettings(const nKVRTL100::iPrimitiveSettings* settings, tStatus2& status) override;
  void connect(nKVRTL100::iPrimitiveSupervisorFinder& runtime, tStatus2& status) override;
  void reserve(tStatus2& status) override;
  void commit(tStatus2& status) override;
  void uncommit(tStatus2& status) override;
  void unreserve(tStatus2& status) override;
  void disconnect(tStatus2& status) override;
  void control(uint32_t code, const nKVRTL100::iControlParameterBlock* input, nKVRTL100::iControlParameterBlock* output,
               tStatus2& status) override;
  // Disarms without telling the peers, which the runtime aborts itself.
  void abort(tStatus2& status) override;

 private:
  struct tPeers {
    iPrimitiveSupervisor* dds = nullptr;
    iPrimitiveSupervisor* divider = nullptr;
    iPrimitiveSupervisor* syncPulse = nullptr;
  };
  struct tDDSAnswer {
    uint8_t taken = 0;  // not 0: the DDS runs the requested word
    uint32_t runningWord = 0;
  };
  // Only passed on to the divider: whether either of the first two answers is set, and the third as it is.
  struct tSyncPulseAnswer {
    bool synchronized = false;
    uint8_t forDivider = 0;
  };

  bool hasTracker(tStatus2& status) const;
  bool hasDDS(tStatus2& status) const;
  bool usesDivider() const;
  bool usesSyncPulse() const;

  void arm(tStatus2& status);
  bool checkArmable(tStatus2& status);
  tDDSAnswer requestTimebase(tStatus2& status) const;
  tDividerChoice chooseDivider(const tDDSAnswer& dds, tStatus2& status) const;
  tSyncPulseAnswer programSyncPulse(const tDDSAnswer& dds, double sampleRate, tStatus2& status) const;
  void programDivider(const tDividerChoice& choice, const tDDSAnswer& dds, const tSyncPulseAnswer& syncPulse,
                      tStatus2& status) const;
  void forwardToSyncPulse(uint32_t code, tStatus2& status) const;
  void releasePeers(const nKVRTL100::iControlParameterBlock* input, nKVRTL100::iControlParameterBlock* output,
                    tStatus2& status) const;
  void leaveArmedState(tStatus2& status);

  tAIAOTimingArbitrator831xSettings settings_;
  tInstance<iSupervisorStateTracker> tracker_;
  const tDeviceCaps* caps_ = nullptr;  // set only with all the records that an input task needs
  tPeers peers_;
  int32_t direction_ = 0;         // as it was when the peers were found
  uint8_t externalTimebase_ = 0;  // as it was at arming
};

}  // namespace nKVSIGR100
