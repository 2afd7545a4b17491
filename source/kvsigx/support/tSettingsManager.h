#pragma once

#include "kvdrvfu/tEnvironmentID.h"
#include "kvdrvfu/tPrimitiveSettings.h"
#include "kvsigx/support/tDeviceContext.h"

namespace nKVSIGX100 {

// The registration of one settings record with the task's broker; see tSettingsManager. Until it is initialised every
// operation does nothing, so that an expert need not ask whether its model has the primitive.
class tSettingsRegistration {
 public:
  tSettingsRegistration(const tSettingsRegistration&) = delete;
  tSettingsRegistration& operator=(const tSettingsRegistration&) = delete;

  // Once. Allocates the primitive id and gives it to the record.
  void initialize(iPrimitiveSettingsBroker* broker, const nKVRTL100::tEnvironmentID& environment,
                  std::string_view supervisorClassName, tStatus2& status);

  // Hands the broker the record as it is now: added the first time, updated afterwards.
  void submit(tStatus2& status);
  // Withdraws the record, so that the next submission adds it again.
  void remove(tStatus2& status);

  // Appends {id, code} while the broker holds the record.
  void addOperation(iControlOperationAdder& adder, uint32_t code, tStatus2& status) const;

  // kNoPrimitiveID until initialised.
  uint32_t getSettingsID() const { return settingsID_; }
  bool isAdded() const { return added_; }

 protected:
  tSettingsRegistration() = default;
  // Gives the id back, but does not withdraw the record.
  ~tSettingsRegistration();

 private:
  virtual nKVRTL100::iPrimitiveSettings& record() = 0;

  iPrimitiveSettingsBroker* broker_ = nullptr;
  nKVRTL100::tEnvironmentID environment_;
  uint32_t settingsID_ = kNoPrimitiveID;
  tString supervisorClassName_;
  bool added_ = false;
};

// One settings record of an expert, which writes its fields directly before each submission.
template <class Settings>
class tSettingsManager final : public tSettingsRegistration {
 public:
  // Initialises the manager for one primitive of the device and names it in the record. Does nothing when the model
  // lacks the primitive.
  void bind(const tDeviceContext& context, const nKVRTL100::tEnvironmentID& environment, const tPrimitiveName& name,
            tStatus2& status) {
    if (status.isFatal() || !name.isPresent()) return;
    initialize(context.broker, environment, name.supervisor, status);
    settings.identifier = nKVRTL100::tGeneralIdentifier(context.deviceGUID, name.primitive, 0, status);
    checkAllocation(settings.identifier, status);
  }

  Settings settings;

 private:
  nKVRTL100::iPrimitiveSettings& record() override { return settings; }
};

}  // namespace nKVSIGX100
