#pragma once

#include "kvdrvfu/iRuntime.h"
#include "kvsigr/support/primitiveNames.h"

namespace nKVSIGR100 {

// NOLINTBEGIN(misc-unused-using-decls)
using nKVRTL100::iControlParameterBlock;
using nKVRTL100::tFieldBlock;
// NOLINTEND(misc-unused-using-decls)

// Where the framework runs a primitive. The name is that of another host, and must outlive the call that takes it.
struct tPlacement {
  nKVRTL100::tEnvironmentID::tEnvironment kind;
  uint32_t index = 0;
  std::string_view hostName;
};

inline constexpr tPlacement kInKernelMode{nKVRTL100::tEnvironmentID::kKernelMode};
inline constexpr tPlacement kInUserMode{nKVRTL100::tEnvironmentID::kUserMode};
inline constexpr tPlacement kInNetworkProxy{nKVRTL100::tEnvironmentID::kUserMode, 10};

// Owns a framework runtime outside any task, with its change list and its primitive ids. One thread at a time.
//
//   runtime.open(status, [&] {
//     ddsID = runtime.identify(ddsSettings, kPrimitiveDDS831x, status);
//     runtime.addPrimitive(ddsSettings, kPrimitiveDDS831x.supervisor, kInKernelMode, status);
//   });
//   runtime.control({ddsID, kPrimitiveControlCommit}, status);
//
// Without a runtime, an operation that needs one raises kStatusMissingCollaborator. For a single primitive that is
// driven by commands, see tPrimitiveRuntime.
class tPrivateRuntime {
 public:
  // The empty name is the local host. No runtime is created yet.
  tPrivateRuntime(std::string_view hostName, const tGUID& device, tStatus2& status);
  // Closes, and drops the errors of doing so.
  ~tPrivateRuntime();
  tPrivateRuntime(const tPrivateRuntime&) = delete;
  tPrivateRuntime& operator=(const tPrivateRuntime&) = delete;

  const tString& getHostName() const { return hostName_; }
  const tGUID& getDevice() const { return device_; }
  bool isHeld() const { return runtime_ != nullptr; }
  // Answers like require.
  bool requireHeld(tStatus2& status, const tRaiseSite& site = {}) const;

  // Creates the runtime, lets `addPrimitives()` fill the change list, applies it, reserves and commits. Does nothing
  // while a runtime is held. An open that fails closes again.
  template <class AddPrimitives>
  void open(tStatus2& status, AddPrimitives&& addPrimitives) {
    if (status.isFatal() || isHeld()) return;
    create(status);
    if (status.isNotFatal()) addPrimitives();
    applyChanges(status);
    reserveAndCommit(status);
    if (status.isFatal()) close(status);
  }

  // Steps down, releases the ids in the order of their allocation, and destroys runtime and change list. Every step
  // runs whatever the status holds, and is merged into it.
  void close(tStatus2& status);

  // The steps of open and close, for an owner whose primitives come and go while the runtime stays.
  void create(tStatus2& status);
  void reserveAndCommit(tStatus2& status);
  // Uncommits and unreserves as far as the runtime's state calls for it, whatever the status holds.
  void stepDown(tStatus2& status);

  // Gives the record a new id, which close releases. kNoPrimitiveID on an error.
  uint32_t assignPrimitiveID(nKVRTL100::iPrimitiveSettings& settings, tStatus2& status);

  // The same, and makes the record name that primitive of the device.
  template <class Record>
  uint32_t identify(Record& settings, const tPrimitiveName& name, tStatus2& status) {
    const uint32_t id = assignPrimitiveID(settings, status);
    if (status.isNotFatal()) settings.identifier = nKVRTL100::tGeneralIdentifier(device_, name.primitive, 0, status);
    return id;
  }

  // These queue a copy of the record as it is now.
  void addPrimitive(const nKVRTL100::iPrimitiveSettings& settings, std::string_view supervisorClassName,
                    const tPlacement& placement, tStatus2& status);
  void changePrimitive(const nKVRTL100::iPrimitiveSettings& settings, const tPlacement& placement, uint32_t flag,
                       tStatus2& status);
  void removePrimitive(uint32_t primitiveID, const tPlacement& placement, tStatus2& status);
  // Applies the queued changes and forgets them. After an error they stay queued.
  void applyChanges(tStatus2& status);
  void clearChanges(tStatus2& status);

  void start(tStatus2& status);
  nKVRTL100::iPrimitiveSupervisor* getPrimitiveSupervisor(uint32_t primitiveID, tStatus2& status);
  void control(const nKVRTL100::tControlOperation& operation, const iControlParameterBlock* input,
               iControlParameterBlock* output, tStatus2& status);
  void control(const nKVRTL100::tControlOperation& operation, tStatus2& status) {
    control(operation, nullptr, nullptr, status);
  }

 private:
  uint32_t readState(tStatus2& status) const;
  void stepDownFrom(uint32_t state, tStatus2& status);
  void releasePrimitiveIDs(tStatus2& status);
  void destroy(tStatus2& status);

  tGUID device_;
  tString hostName_;
  // Both or neither.
  nKVRTL110::iRuntime* runtime_ = nullptr;
  nKVRTL100::iRuntimeSpecificationChangeList* changeList_ = nullptr;
  tVector<uint32_t> primitiveIDs_;
};

// Keeps the runtime of any manager open for a scope. The close runs on every path and is merged into the status,
// which must outlive the guard.
template <class Manager>
class [[nodiscard]] tOpenRuntime {
 public:
  tOpenRuntime(Manager& manager, tStatus2& status) : manager_(manager), status_(status) {
    manager_.openRuntime(status_);
  }
  ~tOpenRuntime() {
    onFreshStatus(status_, [&](tStatus2& local) { manager_.closeRuntime(local); });
  }
  tOpenRuntime(const tOpenRuntime&) = delete;
  tOpenRuntime& operator=(const tOpenRuntime&) = delete;

  Manager* operator->() const { return &manager_; }

 private:
  Manager& manager_;
  tStatus2& status_;
};

}  // namespace nKVSIGR100
