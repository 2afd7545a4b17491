#pragma once

#include "kvdrvfu/parameterBlocks.h"
#include "kvdrvfu/tPrimitiveSettings.h"

namespace nKVRTL100 {

class iPrimitiveSupervisor;

// What a supervisor sees of its runtime.
class iPrimitiveSupervisorFinder {
 public:
  // Null, without an error, for an id that has no primitive. The supervisor stays valid until the asking one is
  // disconnected, or for other callers until the runtime's next change list.
  virtual iPrimitiveSupervisor* getPrimitiveSupervisor(uint32_t primitiveID, tStatus2& status) = 0;

 protected:
  ~iPrimitiveSupervisorFinder() = default;
};

// Under which name and on which host a supervisor was created. The texts outlive the supervisor.
struct tPrimitiveContext {
  std::string_view supervisorClassName;
  std::string_view hostName;
};

// Drives one hardware primitive. A runtime creates it by name and calls it from one thread at a time: initialize,
// connect, reserve, commit, and back. It copies the settings, which are valid only during the call.
class iPrimitiveSupervisor : public virtual tObject {
  KV_INTERFACE(nKVRTL100::iPrimitiveSupervisor, tObject);
  virtual void initialize(const iPrimitiveSettings* settings, const tPrimitiveContext* context, tStatus2& status) = 0;
  virtual void setSettings(const iPrimitiveSettings* settings, tStatus2& status) = 0;
  virtual void connect(iPrimitiveSupervisorFinder& runtime, tStatus2& status) = 0;
  virtual void reserve(tStatus2& status) = 0;
  virtual void commit(tStatus2& status) = 0;
  virtual void uncommit(tStatus2& status) = 0;
  virtual void unreserve(tStatus2& status) = 0;
  virtual void disconnect(tStatus2& status) = 0;
  virtual void control(uint32_t code, const iControlParameterBlock* input, iControlParameterBlock* output,
                       tStatus2& status) = 0;
  // Gives up whatever control codes have started, so that the supervisor can be uncommitted.
  virtual void abort(tStatus2& status) = 0;
};

}  // namespace nKVRTL100
