#pragma once

#include "kvcore.h"

namespace nKVEXL200 {

// Served by the settings broker: where the task's devices are.
class iPrimitiveSettingsManager : public virtual tObject {
  KV_INTERFACE(nKVEXL200::iPrimitiveSettingsManager, tObject);
  virtual bool isRemoteSession(tStatus2& status) = 0;
  // The name of the devices' host; empty for the local one.
  virtual tWString getURL(tStatus2& status) = 0;
};

}  // namespace nKVEXL200
