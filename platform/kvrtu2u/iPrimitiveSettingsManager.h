#pragma once

#include "kvcore.h"
#include "kvrtu2u/tRouteTable.h"

namespace nKVRTU220 {

// What routing needs of a task. The settings broker serves it.
class iPrimitiveSettingsManager : public virtual tObject {
  KV_INTERFACE(nKVRTU220::iPrimitiveSettingsManager, tObject);

  // Non-zero when the task's terminals are on another host, the one that getHostName names.
  virtual uint32_t isRemoteHost(tStatus2& status) const = 0;
  virtual void getHostName(tCaseInsensitiveBasicString& hostName, tStatus2& status) const = 0;

  // The task's own table, the same for its whole life.
  virtual tRouteTable& getRouteTable() = 0;
};

}  // namespace nKVRTU220
