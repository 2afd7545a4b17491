#pragma once

#include "kvsigr/calibration/managers/tBaseSIGCalibrationManager.h"
#include "kvsigr/calibration/managers/tSessionToken.h"
#include "kvsigr/eeprom/maps/iEEPROMCalMap.h"
#include "kvsigr/eeprom/tEEPROMRuntimeManager.h"
#include "kvsigr/runtime/tAIRuntimeManager.h"

namespace nKVSIGR100 {

// What the managers of the 831x and 832x boards share: the rules of the session, the password, the user string and the
// dates. A family supplies its runtimes (the runtime managers and the calibrator), which exist only during a
// self-calibration and from the opening of a session to its end. A self-calibration destroys those of a session,
// which can then only be closed.
//
// Until initialize has succeeded, every operation gives kStatusMissingCollaborator and its neutral result.
class tBoardCalibrationManager : public tBaseSIGCalibrationManager {
 public:
  // The handle must not be 0 on entry. An open that fails leaves it alone, opens nothing and disturbs no session.
  void openExternalCalibration(const tWString& password, uint32_t& sessionHandle, tStatus2& status) final;
  // Given the session's handle, it ends the session whatever fails. Nothing is stored when the last adjustment failed.
  void closeExternalCalibration(int32_t action, uint32_t& sessionHandle, tStatus2& status) final;
  tHBTimeAbsolute getCalibrationDate(uint32_t kind, tStatus2& status) override;
  void changePassword(const tWString& oldPassword, const nKVTRM100::tCodeUnits& newPassword, tStatus2& status) final;
  tWString getUserString(tStatus2& status) final;
  void setUserString(const nKVTRM100::tCodeUnits& text, tStatus2& status) final;
  void selfCalibrate(tStatus2& status) final;

  // These three answer even when the status holds an error.
  uint32_t getUserStringMaxLength(tStatus2& status) override;
  bool isSelfCalibrationSupported(tStatus2& status) final;
  uint32_t getCalibrationInterval(tStatus2& status) final;

 protected:
  virtual tOwned<iEEPROMCalMap> createMap(const tDeviceCaps& caps, tStatus2& status) const = 0;
  // The EEPROM manager, created when there is none. It stays until destroyRuntimes. Null on an error.
  virtual tEEPROMRuntimeManager* provideEEPROM(tStatus2& status) = 0;
  // Called only while there are none, though there may be an EEPROM manager. After an error destroyRuntimes follows.
  virtual void createRuntimes(tStartMode startMode, tStatus2& status) = 0;
  virtual void destroyRuntimes() = 0;

  // These are called with the runtimes created and without an error. For prepareSession the EEPROM runtime is open.
  virtual void runSelfCalibration(tStatus2& status) = 0;
  virtual void prepareSession(tStatus2& /*status*/) {}
  virtual void finishSession(bool commit, tStatus2& status) = 0;
  // Makes the board forget the words that a calibration wrote but did not store. Gets a fresh status.
  virtual void dropStagedWords(tStatus2& /*status*/) {}

  bool isBound() const { return caps_ != nullptr; }
  // Answers like require.
  bool requireBound(tStatus2& status) const { return require(isBound(), kStatusMissingCollaborator, status); }
  // Only while the manager is bound.
  const tDeviceCaps& caps() const { return *caps_; }
  const nKVRTL120::tDriverProxy& proxy() const { return *proxy_; }
  iEEPROMCalMap& map() const { return *map_; }

  bool isInSession() const { return sessionHasRuntimes_; }
  // Every adjustment asks first: kStatusInvalidInternalArgument unless a session is open and has its runtimes.
  bool requireSession(tStatus2& status) const;
  // And reports last how its work ended, before it closes its runtimes.
  void noteAdjustment(const tStatus2& status) { lastAdjustmentFailed_ = status.isFatal(); }

  // A runtime manager for this device, in `slot` unless that holds one. Null on an error.
  template <class Manager, class... Arguments>
  Manager* provide(tOwned<Manager>& slot, tStatus2& status, const Arguments&... arguments) const {
    if (!requireBound(status)) return nullptr;
    if (slot) return slot.get();
    slot = create<Manager>(status, proxy_->getHostName(), proxy_->getDeviceGUID(), arguments..., status);
    if (status.isFatal()) slot.reset();
    return slot.get();
  }

  // The board calibrator that the model's descriptor names. Null on an error.
  template <class Calibrator>
  tInstance<Calibrator> createCalibrator(tStatus2& status) const {
    const char* className = caps_->calibrationDescriptor->boardCalibratorClassName;
    if (!require(className != nullptr, kStatusInvalidInternalArgument, status)) return nullptr;
    return newInstanceAs<Calibrator>(className, status);
  }

  // Runs `work(tEEPROMRuntimeManager&)` with the EEPROM's runtime open, unless the status holds an error by then.
  template <class Work>
  void withEEPROM(tStatus2& status, Work&& work) {
    tEEPROMRuntimeManager* eeprom = provideEEPROM(status);
    if (!eeprom) return;
    const tOpenRuntime open(*eeprom, status);
    if (status.isNotFatal()) work(*eeprom);
  }

  // Copies date, temperature word, the area word if the family has one, and the coefficients (through `coefficients`,
  // which has their size) from the external area to the one in use. Leaves the checksum to the caller.
  void copyExternalArea(tEEPROMRuntimeManager& eeprom, bool hasAreaWord, std::span<uint8_t> coefficients,
                        tStatus2& status) const;

  void selectAreaOfKind(uint32_t kind) const;
  // Whole seconds since 1904.
  static uint64_t currentCalibrationDate();

 private:
  void bindDevice(const tGUID& device, const tDeviceCaps* caps, const nKVRTL120::tDriverProxy& proxy,
                  tStatus2& status) final;
  bool checkPassword(tEEPROMRuntimeManager& eeprom, const tWString& password, tStatus2& status) const;
  void storeString(tEEPROMRuntimeManager& eeprom, uint32_t address, const nKVTRM100::tCodeUnits& text,
                   tStatus2& status) const;
  void beginSession(const tWString& password, tStatus2& status);
  void abandonStagedWords(tStatus2& status);

  const tDeviceCaps* caps_ = nullptr;
  tOwned<nKVRTL120::tDriverProxy> proxy_;
  tOwned<iEEPROMCalMap> map_;
  tSessionToken token_;
  bool sessionHasRuntimes_ = false;
  bool lastAdjustmentFailed_ = false;
};

// For runtimes that are not closed in the reverse order of their opening, or that a model may lack: each of these
// passes over a null pointer. Every close runs whatever the status holds, and is merged into it.
template <class... Managers>
void openRuntimes(tStatus2& status, const tOwned<Managers>&... managers) {
  (..., (managers ? managers->openRuntime(status) : void()));
}

template <class... Managers>
void closeRuntimes(tStatus2& status, const tOwned<Managers>&... managers) {
  (..., onFreshStatus(status, [&](tStatus2& local) {
     if (managers) managers->closeRuntime(local);
   }));
}

}  // namespace nKVSIGR100
