#pragma once

#include "kvdrvfu/changeList.h"
#include "kvdrvfu/iPrimitiveSupervisor.h"

namespace nKVRTL110 {

// What getState answers. The stand-in is never seen between reserved and committed.
inline constexpr uint32_t kRuntimeStateUnreserved = 1;
inline constexpr uint32_t kRuntimeStateReserved = 2;
inline constexpr uint32_t kRuntimeStateCommitting = 3;
inline constexpr uint32_t kRuntimeStateCommitted = 4;
inline constexpr uint32_t kRuntimeStateUnknown = 0xFFFFFFFF;  // the status held an error

// A set of primitive supervisors that move through their states together, used by one thread at a time. An operation
// in the wrong state raises kStatusWrongRuntimeState. A step up that fails is undone; a step down tells every
// supervisor and takes effect whatever they report.
class iRuntime : public nKVRTL100::iPrimitiveSupervisorFinder {
 public:
  virtual ~iRuntime() = default;

  // In any state. All new supervisors exist before any is connected, and they are brought to the runtime's state.
  // After an error none of the list's new primitives remains.
  virtual void applyChangeList(const nKVRTL100::iRuntimeSpecificationChangeList& list, tStatus2& status) = 0;
  virtual void reserve(tStatus2& status) = 0;
  virtual void commit(tStatus2& status) = 0;
  virtual void uncommit(tStatus2& status) = 0;
  virtual void unreserve(tStatus2& status) = 0;
  // Only while committed. An id without a primitive gives kStatusUnknownPrimitive.
  virtual void control(const nKVRTL100::tControlOperation& operation, const nKVRTL100::iControlParameterBlock* input,
                       nKVRTL100::iControlParameterBlock* output, tStatus2& status) = 0;
  virtual uint32_t getState(tStatus2& status) const = 0;
  // Only while committed, any number of times. The primitives are started by their control codes.
  virtual void start(tStatus2& status) = 0;
  // Ids are never 0 and are not used twice in a process. kNoPrimitiveID on an error.
  virtual uint32_t allocatePrimitiveID(tStatus2& status) = 0;
  // An id that this runtime has not allocated gives kStatusUnknownPrimitive.
  virtual void releasePrimitiveID(uint32_t primitiveID, tStatus2& status) = 0;
};

// Runtimes and change lists come from the platform allocator, so a tOwned may hold them as well.
struct tRuntimeFactory {
  // The empty name is the local host.
  static iRuntime* createRuntime(std::string_view hostName, tStatus2& status);
  // Aborts and takes down what is left, and nulls the pointer. Does nothing while the status holds an error.
  static void destroyRuntime(iRuntime*& runtime, tStatus2& status);
};

// For the whole process. An id that was not released stays counted after its runtime is gone.
struct tRuntimeStatistics {
  uint32_t liveRuntimes = 0;
  uint32_t livePrimitiveIDs = 0;

  bool operator==(const tRuntimeStatistics&) const = default;
};

tRuntimeStatistics runtimeStatistics();

}  // namespace nKVRTL110
