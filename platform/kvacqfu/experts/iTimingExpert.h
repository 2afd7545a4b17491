#pragma once

#include "kvacqfu/attributeIDs.h"
#include "kvacqfu/experts/iItemAdder.h"

namespace nKVEXL200 {

class tAttributeBase;

// The timing and trigger attributes of one device in a task.
class iTimingExpert : public virtual tObject {
  KV_INTERFACE(nKVEXL200::iTimingExpert, tObject);
  virtual tObject* unsupportedOperation0(void* first, void* second, tStatus2& status) = 0;
  virtual tObject* unsupportedOperation1(void* first, void* second, tStatus2& status) = 0;
  // Null, without an error, for an id that is not served.
  virtual tAttributeBase* getAttribute(tAttributeID id, tStatus2& status) = 0;
  virtual tObject* unsupportedOperation3(void* argument, tStatus2& status) = 0;
  virtual tObject* unsupportedOperation4(void* argument, tStatus2& status) = 0;
  virtual void exportAttributes(nKVOBM100::iObjectWriter& writer, tStatus2& status) = 0;
};

class iSupportedSyncStrategies : public virtual tObject {
  KV_INTERFACE(nKVEXL200::iSupportedSyncStrategies, tObject);
  // The class names of the ways in which the framework may synchronise the device with others.
  virtual void addSupportedSyncStrategies(iItemAdder<tString>& strategies, tStatus2& status) = 0;
};

inline constexpr const char* kSampleTimebaseSyncStrategy = "nKVZAM100::tSIGSampleTimebaseSyncStrategy";
inline constexpr const char* kRefClockSyncStrategy = "nKVZAM100::tSIGRefClockSyncStrategy";
inline constexpr const char* kPXIeSyncStrategy = "nKVCFX100::tSIG_PXIe_SCSyncStrategy";
inline constexpr const char* kResamplingSyncStrategy = "nKVCFX100::tResamplingSIGSyncStrategy";

}  // namespace nKVEXL200
