/*
 * Keeps one settings record registered with the broker under an allocated id. initialize obtains
 * the id and writes it into the record, submit adds or updates the record, and remove withdraws
 * it. The id and the added flag carry the state between these calls, and addOperation consults the
 * flag before it queues anything.
 */
#include "kvsigx/support/tSettingsManager.h"

namespace nKVSIGX100 {
namespace {

constexpr uint32_t kUpdateChangeFlag = 1;

}  // namespace

tSettingsRegistration::~tSettingsRegistration() {
  tStatus2 dropped;
  if (settingsID_ != kNoPrimitiveID) broker_->releasePrimitiveID(settingsID_, dropped);
}

void tSettingsRegistration::initialize(iPrimitiveSettingsBroker* broker, const nKVRTL100::tEnvironmentID& environment,
                                       std::string_view supervisorClassName, tStatus2& status) {
  if (!require(broker != nullptr, kStatusNullPointer, status)) return;
  environment_ = environment;
  supervisorClassName_ = supervisorClassName;
  if (!checkAllocation(supervisorClassName_, status)) return;
  broker_ = broker;
  const uint32_t id = broker_->allocatePrimitiveID(status);
  if (status.isFatal()) return;
  // Stored only after a successful allocation, so the destructor does not release an id that was
  // never given.
  settingsID_ = id;
  record().setRuntimePrimitiveID(id, status);
}

void tSettingsRegistration::submit(tStatus2& status) {
  if (status.isFatal() || settingsID_ == kNoPrimitiveID) return;
  if (added_) return broker_->updateSettings(record(), environment_, kUpdateChangeFlag, status);
  broker_->addSettings(record(), supervisorClassName_, environment_, status);
  added_ = status.isNotFatal();
}

void tSettingsRegistration::remove(tStatus2& status) {
  if (status.isFatal() || !added_) return;
  broker_->removeSettings(settingsID_, environment_, status);
  // A failed removal keeps the flag set, so a later remove tries again and submit still updates.
  added_ = status.isFatal();
}

void tSettingsRegistration::addOperation(iControlOperationAdder& adder, uint32_t code, tStatus2& status) const {
  if (status.isNotFatal() && added_) adder.add({settingsID_, code}, status);
}

}  // namespace nKVSIGX100
