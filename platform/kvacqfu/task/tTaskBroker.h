#pragma once

#include <string>
#include <vector>

#include "kvacqfu/experts/iChannelExpert.h"
#include "kvacqfu/experts/iPrimitiveSettingsManager.h"
#include "kvdrvfu/iRuntime.h"
#include "kvrtu2u/iPrimitiveSettingsManager.h"

namespace nKVEXL200 {

// A record as the broker holds it.
struct tHeldSettings {
  uint32_t primitiveID = nKVRTL100::kNoPrimitiveID;
  tOwned<nKVRTL100::iPrimitiveSettings> record;
  std::string supervisorClassName;
  nKVRTL100::tEnvironmentID environment;
  uint32_t updateCount = 0;
};

// The side of a task that its experts see: copies of their records, their routes, and the runtime that runs both. It
// must outlive the experts.
class tTaskBroker final : public iPrimitiveSettingsBroker,
                          public iChannelTaskFacade,
                          public nKVEXL200::iPrimitiveSettingsManager,
                          public nKVRTU220::iPrimitiveSettingsManager {
  KV_CLASS(nKVEXL200::tTaskBroker, iPrimitiveSettingsBroker, iChannelTaskFacade, nKVEXL200::iPrimitiveSettingsManager,
           nKVRTU220::iPrimitiveSettingsManager);
  // The empty name is the local host. After an error the broker refuses ids and commits with kStatusRuntimeNotOpen.
  tTaskBroker(std::string_view hostName, tStatus2& status);

  // A second add of one id gives kStatusDuplicatePrimitive; updating or removing what is not held, or naming another
  // environment than at the add, kStatusUnknownPrimitive. Releasing an id drops its record.
  uint32_t allocatePrimitiveID(tStatus2& status) override;
  void releasePrimitiveID(uint32_t id, tStatus2& status) override;
  void addSettings(const nKVRTL100::iPrimitiveSettings& record, std::string_view supervisorClassName,
                   const nKVRTL100::tEnvironmentID& environment, tStatus2& status) override;
  void removeSettings(uint32_t id, const nKVRTL100::tEnvironmentID& environment, tStatus2& status) override;
  void updateSettings(const nKVRTL100::iPrimitiveSettings& record, const nKVRTL100::tEnvironmentID& environment,
                      uint32_t changeFlag, tStatus2& status) override;
  // Also runs the control operations of the routes.
  void sendPrimitiveCommand(const nKVRTL100::tControlOperation& command, const nKVRTL100::iControlParameterBlock* input,
                            nKVRTL100::iControlParameterBlock* output, tStatus2& status) override;
  bool isCommitted(tStatus2& status) override;

  iChannelExpert* getChannelExpert(std::u16string_view channelName, tStatus2& status) override;
  // Borrows the channel's outermost expert; null forgets the channel.
  void setChannelExpert(std::u16string_view channelName, iChannelExpert* expert);

  bool isRemoteSession(tStatus2& status) override { return isRemoteHost(status) != 0; }
  tWString getURL(tStatus2& status) override;
  uint32_t isRemoteHost(tStatus2& status) const override;
  void getHostName(tCaseInsensitiveBasicString& hostName, tStatus2& status) const override;
  nKVRTU220::tRouteTable& getRouteTable() override { return routes_; }

  // Gives the runtime a new supervisor for each record, and reserves and commits it. No control operation is run.
  void commit(tStatus2& status);
  // Takes the runtime down again, whatever the status holds.
  void uncommit(tStatus2& status);
  // Null when construction failed.
  nKVRTL110::iRuntime* getRuntime() const { return runtime_.get(); }

  // In the order of addition.
  const std::vector<tHeldSettings>& heldSettings() const { return held_; }
  const tHeldSettings* findSettings(uint32_t primitiveID) const;
  // The first record of a class; null when there is none. It is valid until its next update.
  template <class Record>
  const Record* findRecord() const {
    for (const tHeldSettings& held : held_) {
      if (const auto* record = castTo<Record>(held.record.get())) return record;
    }
    return nullptr;
  }

  // A record's class without namespace, "t" and "Settings", or ">" and a route's first destination.
  std::string describePrimitive(uint32_t primitiveID) const;
  // Like ">ai/StartTrigger:1 ADCConfig831x:1 AIController:4100".
  std::string describe(std::span<const nKVRTL100::tControlOperation> operations) const;

 private:
  bool hasRuntime(tStatus2& status) const { return require(runtime_ != nullptr, kStatusRuntimeNotOpen, status); }
  tHeldSettings* findOrRaise(uint32_t id, const nKVRTL100::tEnvironmentID& environment, tStatus2& status);
  void forget(uint32_t id);
  void replacePrimitives(tStatus2& status);

  std::string hostName_;
  nKVRTU220::tRouteTable routes_;
  std::vector<std::pair<std::u16string, iChannelExpert*>> channels_;
  std::vector<tHeldSettings> held_;
  std::vector<uint32_t> idsGivenToRuntime_;
  tOwned<nKVRTL110::iRuntime> runtime_;
  bool committed_ = false;
};

}  // namespace nKVEXL200
