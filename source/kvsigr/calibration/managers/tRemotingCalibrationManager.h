#pragma once

#include "kvacqfu/calibration/iCalibrationManager.h"
#include "kvsigr/runtime/tPrivateRuntime.h"
#include "kvsigr/settings/tRemotingCalibrationManagerSettings.h"

namespace nKVSIGR100 {

// Stands for the manager of an 831x or 832x board on another host. For each operation it places the framework's
// remoting supervisor in a runtime on that host, sends it a command, and takes it out again. A device on the local host
// gives kStatusNotAvailable.
//
// An operation that fails answers the zero date, -1.0, the empty text, false or 0xFFFFFFFF. Until initialize has
// succeeded, each gives kStatusMissingCollaborator.
class tRemotingCalibrationManager final : public nKVTRM110::iCalibrationManager {
  KV_CLASS(nKVSIGR100::tRemotingCalibrationManager, nKVTRM110::iCalibrationManager);
  ~tRemotingCalibrationManager() override;

  void initialize(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) override;
  tObject* getInterface(const tClass& /*requested*/, tStatus2& /*status*/) override { return nullptr; }
  // The registered name of the manager that the device's host is to use.
  void setRemoteClassName(std::string_view className, tStatus2& status);

  tHBTimeAbsolute getCalibrationDate(uint32_t kind, tStatus2& status) override;
  double getCalibrationTemperature(uint32_t kind, tStatus2& status) override;
  tWString getUserString(tStatus2& status) override;
  void setUserString(const nKVTRM100::tCodeUnits& text, tStatus2& status) override;
  uint32_t getUserStringMaxLength(tStatus2& status) override;
  bool isSelfCalibrationSupported(tStatus2& status) override;
  void selfCalibrate(tStatus2& status) override;
  uint32_t getCalibrationInterval(tStatus2& status) override;

  // These give kStatusNotImplemented and send nothing, so no password leaves the host.
  void openExternalCalibration(const tWString&, uint32_t&, tStatus2& status) override { refuse(status); }
  void closeExternalCalibration(int32_t, uint32_t&, tStatus2& status) override { refuse(status); }
  void changePassword(const tWString&, const nKVTRM100::tCodeUnits&, tStatus2& status) override { refuse(status); }
  void restoreExternalCalibration(tStatus2& status) override { refuse(status); }

 private:
  bool requireBound(tStatus2& status) const { return require(runtime_ != nullptr, kStatusMissingCollaborator, status); }
  void refuse(tStatus2& status, const tRaiseSite& site = {}) const;

  // Runs `work()` while the supervisor is ready for commands, unless that cannot be reached.
  template <class Work>
  void withSupervisor(tStatus2& status, Work&& work);
  // One whole operation whose reply is one field.
  template <class Reply>
  Reply query(uint32_t command, const iControlParameterBlock* input, Reply neutral, tStatus2& status);
  // Answers like require.
  bool send(uint32_t command, const iControlParameterBlock* input, iControlParameterBlock* output, tStatus2& status);

  bool reserveSupervisor(tStatus2& status);
  void releaseSupervisor(tStatus2& status);
  void removeSupervisor(tStatus2& status);
  tPlacement placement() const;

  tRemotingCalibrationManagerSettings settings_;
  tOwned<tPrivateRuntime> runtime_;
  uint32_t primitiveID_ = nKVRTL100::kNoPrimitiveID;
  bool isPlaced_ = false;
};

}  // namespace nKVSIGR100
