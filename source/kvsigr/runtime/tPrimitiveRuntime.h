#pragma once

#include "kvsigr/runtime/tPrivateRuntime.h"

namespace nKVSIGR100 {

// A private runtime with one kernel-mode primitive that is driven by commands alone.
class tPrimitiveRuntime {
 public:
  // A primitive, and the kind of record that names it.
  struct tKind {
    tPrimitiveName name;
    uint32_t (*add)(tPrivateRuntime& runtime, const tPrimitiveName& name, tStatus2& status);
  };

  template <class Record>
  static constexpr tKind kindOf(const tPrimitiveName& name) {
    return {name, &addRecord<Record>};
  }

  tPrimitiveRuntime(const tKind& kind, std::string_view hostName, const tGUID& device, tStatus2& status)
      : kind_(kind), runtime_(hostName, device, status) {}
  // Closes, and drops the errors of doing so.
  ~tPrimitiveRuntime();

  const tString& getHostName() const { return runtime_.getHostName(); }
  const tGUID& getDevice() const { return runtime_.getDevice(); }
  bool isOpen() const { return isOpen_; }
  // Raises kStatusRuntimeNotOpen, and answers like require.
  bool requireOpen(tStatus2& status, const tRaiseSite& site = {}) const;

  // Closes first when it is open. An open that fails leaves nothing behind.
  void open(tStatus2& status);
  // Runs whatever the status holds, and leaves the runtime closed whatever fails.
  void close(tStatus2& status);

  // While the runtime is closed, these raise kStatusRuntimeNotOpen at their caller's line and send nothing.
  void send(uint32_t command, const iControlParameterBlock* input, iControlParameterBlock* output, tStatus2& status,
            const tRaiseSite& site = {});
  void send(uint32_t command, tStatus2& status, const tRaiseSite& site = {}) {
    send(command, nullptr, nullptr, status, site);
  }
  // A command whose reply is one field. 0 on an error.
  template <class Reply>
  Reply query(uint32_t command, const iControlParameterBlock* input, tStatus2& status, const tRaiseSite& site = {}) {
    tFieldBlock<Reply> reply;
    send(command, input, &reply, status, site);
    return status.isFatal() ? Reply() : reply.get();
  }

 private:
  template <class Record>
  static uint32_t addRecord(tPrivateRuntime& runtime, const tPrimitiveName& name, tStatus2& status) {
    Record settings;
    const uint32_t id = runtime.identify(settings, name, status);
    runtime.addPrimitive(settings, name.supervisor, kInKernelMode, status);
    return id;
  }

  tKind kind_;
  tPrivateRuntime runtime_;
  uint32_t primitiveID_ = nKVRTL100::kNoPrimitiveID;
  bool isOpen_ = false;
};

}  // namespace nKVSIGR100
