#pragma once

#include "emulator/tBoard.h"
#include "kvdrvfu/iPrimitiveSupervisor.h"

namespace nKVEMU100 {

// The supervisor of a primitive of an emulated board, which it finds through its record's device. As it stands it is
// the plain one: it takes the common control codes and shows its record to the board's parts (tBoard::committed). One
// with behaviour overrides serve, and takes its place in emulator/supervisors/registrations.cpp. Both hooks run under
// the board's lock.
class tEmulatedSupervisor : public nKVRTL100::iPrimitiveSupervisor {
  KV_CLASS(nKVEMU100::tEmulatedSupervisor, iPrimitiveSupervisor);
  void initialize(const nKVRTL100::iPrimitiveSettings* settings, const nKVRTL100::tPrimitiveContext* context,
                  tStatus2& status) final;
  void setSettings(const nKVRTL100::iPrimitiveSettings* settings, tStatus2& status) final;
  void connect(nKVRTL100::iPrimitiveSupervisorFinder& runtime, tStatus2& status) override;
  void reserve(tStatus2& status) final;
  void commit(tStatus2& status) final;
  void uncommit(tStatus2& status) final;
  void unreserve(tStatus2& status) final;
  void disconnect(tStatus2& status) override;
  void control(uint32_t code, const nKVRTL100::iControlParameterBlock* input, nKVRTL100::iControlParameterBlock* output,
               tStatus2& status) final;
  void abort(tStatus2& status) final;

 protected:
  // Serves one command. An override passes the codes that are not its own on to this one, which refuses all but the
  // common control codes.
  virtual void serve(tExchange& exchange, tStatus2& status);
  // Gives back whatever of the board the primitive holds, on every uncommit and abort.
  virtual void letGo() {}
  // The device that the first record names, or the zero GUID.
  virtual tGUID findDevice(const nKVRTL100::iPrimitiveSettings& settings) const;

  tBoard& board() const { return *board_; }
  // Null with kStatusInterfaceCastFailed when the record is of another class.
  template <class Record>
  const Record* settingsAs(tStatus2& status) const {
    return castTo<Record>(settings_.get(), status);
  }

 private:
  bool takeStep(tSupervisorStep step, tStatus2& status);

  nKVRTL100::tPrimitiveContext context_;
  std::shared_ptr<tBoard> board_;
  tOwned<nKVRTL100::iPrimitiveSettings> settings_;
  bool committed_ = false;
};

}  // namespace nKVEMU100
