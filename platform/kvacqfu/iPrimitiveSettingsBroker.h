#pragma once

#include "kvcore.h"

namespace nKVRTL100 {
class iControlParameterBlock;
class iPrimitiveSettings;
class tEnvironmentID;
struct tControlOperation;
}  // namespace nKVRTL100

namespace nKVEXL200 {

// The task, as its experts see it. It outlives them, and is called on the thread that works on the task.
// castTo reaches iChannelTaskFacade, iPrimitiveSettingsManager and the routing platform's settings manager.
class iPrimitiveSettingsBroker : public virtual tObject {
  KV_INTERFACE(iPrimitiveSettingsBroker, tObject);

  // An id for one settings record and its control operations; 0xFFFFFFFF on an error.
  virtual uint32_t allocatePrimitiveID(tStatus2& status) = 0;
  virtual void releasePrimitiveID(uint32_t id, tStatus2& status) = 0;

  // Keeps a copy of the record under its runtime primitive id. The runtime will create the named supervisor for it.
  virtual void addSettings(const nKVRTL100::iPrimitiveSettings& record, std::string_view supervisorClassName,
                           const nKVRTL100::tEnvironmentID& environment, tStatus2& status) = 0;
  virtual void removeSettings(uint32_t id, const nKVRTL100::tEnvironmentID& environment, tStatus2& status) = 0;
  // Replaces the copy of a record that was added.
  virtual void updateSettings(const nKVRTL100::iPrimitiveSettings& record, const nKVRTL100::tEnvironmentID& environment,
                              uint32_t changeFlag, tStatus2& status) = 0;

  // Runs one command of a committed task at once. Either block may be null.
  virtual void sendPrimitiveCommand(const nKVRTL100::tControlOperation& command,
                                    const nKVRTL100::iControlParameterBlock* input,
                                    nKVRTL100::iControlParameterBlock* output, tStatus2& status) = 0;
  virtual bool isCommitted(tStatus2& status) = 0;
};

}  // namespace nKVEXL200

using nKVEXL200::iPrimitiveSettingsBroker;  // NOLINT(misc-unused-using-decls)
